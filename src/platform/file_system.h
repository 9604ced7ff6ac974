// FileSystem: the reads, synced writes, renames and listings the save store asks of files.
#pragma once
// What the save store needs of files. The real one is POSIX; a memory-held one keeps saves of throwaway games (the
// balance simulator, tests) off the disk while they still go through every step a real save takes.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dd {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::filesystem::path& path) const = 0;
    // At most `limit` bytes of the file; absent when it cannot be opened or read.
    virtual std::optional<std::string> read(const std::filesystem::path& path, std::size_t limit) const = 0;
    std::optional<std::string> read_all(const std::filesystem::path& path) const { return read(path, std::string::npos); }
    // The text as the whole file, put on the disk before this returns; false when any step failed.
    virtual bool write_synced(const std::filesystem::path& path, const std::string& content) = 0;
    // Replaces `to` with `from` and puts the rename on the disk; false when `from` cannot be moved.
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual void remove(const std::filesystem::path& path) = 0;
    virtual void create_directories(const std::filesystem::path& path) = 0;
    // The names of the regular files directly inside the folder; empty when there is none or it cannot be read.
    virtual std::vector<std::string> file_names(const std::filesystem::path& folder) const = 0;
};

}  // namespace dd
