// Files in memory for tests that watch the writes: every operation goes to a memory-held disk, and a test
// overrides only `write_synced` to see (or hold) each text before it lands.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_file_system.h"

namespace dd::testing {

class WatchedMemoryFiles : public FileSystem {
public:
    bool exists(const std::filesystem::path& path) const override { return files_.exists(path); }
    std::optional<std::string> read(const std::filesystem::path& path, std::size_t limit) const override {
        return files_.read(path, limit);
    }
    bool write_synced(const std::filesystem::path& path, const std::string& content) override {
        return files_.write_synced(path, content);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return files_.rename(from, to);
    }
    void remove(const std::filesystem::path& path) override { files_.remove(path); }
    void create_directories(const std::filesystem::path& path) override { files_.create_directories(path); }
    std::vector<std::string> file_names(const std::filesystem::path& folder) const override {
        return files_.file_names(folder);
    }

private:
    MemoryFileSystem files_;
};

}  // namespace dd::testing
