// PosixFileSystem: files on the disk, every write and rename synced.
#pragma once
// Files on the disk, each write and rename synced so that a power cut cannot undo what was reported done.
#include "platform/file_system.h"

namespace dd {

class PosixFileSystem final : public FileSystem {
public:
    bool exists(const std::filesystem::path& path) const override;
    std::optional<std::string> read(const std::filesystem::path& path, std::size_t limit) const override;
    bool write_synced(const std::filesystem::path& path, const std::string& content) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void remove(const std::filesystem::path& path) override;
    void create_directories(const std::filesystem::path& path) override;
    std::vector<std::string> file_names(const std::filesystem::path& folder) const override;
};

}  // namespace dd
