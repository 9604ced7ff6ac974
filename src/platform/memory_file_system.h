// MemoryFileSystem: files held in memory with a disk's rules, for throwaway games and tests.
#pragma once
// Files held in memory, with a disk's rules: a file is written only into a folder that exists, a rename needs its
// source and replaces its target, and nothing survives the object.
#include <map>
#include <set>

#include "platform/file_system.h"

namespace dd {

class MemoryFileSystem final : public FileSystem {
public:
    bool exists(const std::filesystem::path& path) const override;
    std::optional<std::string> read(const std::filesystem::path& path, std::size_t limit) const override;
    bool write_synced(const std::filesystem::path& path, const std::string& content) override;
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void remove(const std::filesystem::path& path) override;
    void create_directories(const std::filesystem::path& path) override;
    std::vector<std::string> file_names(const std::filesystem::path& folder) const override;

private:
    bool has_folder(const std::filesystem::path& path) const;

    std::map<std::filesystem::path, std::string> files_;
    std::set<std::filesystem::path> folders_;
};

}  // namespace dd
