// The disk's file system: bounded reads, synced writes and renames, folders and listings.
#include "platform/posix_file_system.h"

#include <fstream>

#include "platform/file_sync.h"

namespace dd {

namespace fs = std::filesystem;

bool PosixFileSystem::exists(const fs::path& path) const {
    std::error_code error;
    // With an error code the call does not throw; a path that cannot be checked counts as missing.
    return fs::exists(path, error);
}

std::optional<std::string> PosixFileSystem::read(const fs::path& path, std::size_t limit) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[65536];
    // Whole chunks are read, so the text may overshoot and is trimmed below: with a limit of
    // 100000, two full chunks give 131072 bytes, cut to 100000.
    while (text.size() < limit) {
        in.read(buffer, sizeof buffer);
        // The last, short chunk sets the fail state but still has a count, so the count decides
        // and not the stream's state.
        if (in.gcount() <= 0) break;
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    // Only `bad` means a real read error; `fail` is also set by a normal end of file.
    if (in.bad()) return std::nullopt;
    if (text.size() > limit) text.resize(limit);
    return text;
}

bool PosixFileSystem::write_synced(const fs::path& path, const std::string& content) {
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        // Closed by hand so that a late write error shows in `fail`; the destructor would swallow
        // it. The content has then left the stream's buffer before the file is synced.
        out.close();
        if (out.fail()) return false;
    }
    return sync_file(path);
}

// The directory entry is synced once the rename is done.
bool PosixFileSystem::rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (error) return false;
    sync_directory(to.parent_path());
    return true;
}

void PosixFileSystem::remove(const fs::path& path) {
    std::error_code ignored;
    // A missing file is no error, and a failure is not reported.
    fs::remove(path, ignored);
}

void PosixFileSystem::create_directories(const fs::path& path) {
    std::error_code ignored;
    fs::create_directories(path, ignored);
}

std::vector<std::string> PosixFileSystem::file_names(const fs::path& folder) const {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened gives an empty list, and an error while stepping ends it
    // early. Names come in the directory's own order, unsorted.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) names.push_back(it->path().filename().string());
    return names;
}

}  // namespace dd
