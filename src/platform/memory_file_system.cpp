// The memory-held file system's reads, writes, renames, folders and listings.
#include "platform/memory_file_system.h"

namespace dd {

namespace fs = std::filesystem;

namespace {

// One spelling per place, so "a/./b" and "a/b" name the same file.
fs::path key_of(const fs::path& path) {
    const fs::path normal = path.lexically_normal();
    // A trailing slash leaves an empty last part after normalising, so "saves/" is cut back to
    // "saves" and finds the same entry.
    return normal.has_filename() ? normal : normal.parent_path();
}

}  // namespace

// The empty path and the root count as folders although `create_directories` never stores them. So
// a bare "a.txt", whose parent is empty, can be written at once.
bool MemoryFileSystem::has_folder(const fs::path& path) const {
    return path.empty() || path == path.root_path() || folders_.contains(key_of(path));
}

bool MemoryFileSystem::exists(const fs::path& path) const {
    return files_.contains(key_of(path)) || folders_.contains(key_of(path));
}

std::optional<std::string> MemoryFileSystem::read(const fs::path& path, std::size_t limit) const {
    const auto found = files_.find(key_of(path));
    if (found == files_.end()) return std::nullopt;
    // A limit beyond the end gives the whole content; a limit of 0 gives an empty string, not
    // nullopt.
    return found->second.substr(0, limit);
}

bool MemoryFileSystem::write_synced(const fs::path& path, const std::string& content) {
    const fs::path key = key_of(path);
    if (!has_folder(key.parent_path()) || folders_.contains(key)) return false;
    files_[key] = content;
    return true;
}

bool MemoryFileSystem::rename(const fs::path& from, const fs::path& to) {
    const auto source = files_.find(key_of(from));
    const fs::path target = key_of(to);
    // Only files are looked up as a source, so renaming a folder is refused.
    if (source == files_.end() || !has_folder(target.parent_path()) || folders_.contains(target)) return false;
    // The source entry is erased before the target is written, so renaming a file to itself keeps
    // its content.
    std::string content = std::move(source->second);
    files_.erase(source);
    files_[target] = std::move(content);
    return true;
}

void MemoryFileSystem::remove(const fs::path& path) { files_.erase(key_of(path)); }

void MemoryFileSystem::create_directories(const fs::path& path) {
    // Walks upwards: "a/b/c" stores "a/b/c", "a/b" and "a", then stops at the empty parent, or at
    // the root for an absolute path.
    for (fs::path folder = key_of(path); !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        folders_.insert(folder);
}

std::vector<std::string> MemoryFileSystem::file_names(const fs::path& folder) const {
    std::vector<std::string> names;
    const fs::path key = key_of(folder);
    // Only direct children match. The map is ordered by path, so the names come out sorted.
    for (const auto& [path, content] : files_)
        if (path.parent_path() == key) names.push_back(path.filename().string());
    return names;
}

}  // namespace dd
