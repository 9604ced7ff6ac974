// fsync of a file and of a directory on POSIX, and no-ops that report success elsewhere.
#include "platform/file_sync.h"

#if __has_include(<fcntl.h>) && __has_include(<unistd.h>)
#include <fcntl.h>
#include <unistd.h>
#define DD_HAS_FSYNC 1
#endif

namespace dd {

namespace {

#ifdef DD_HAS_FSYNC
bool sync_path(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}
#endif

}  // namespace

bool sync_file(const std::filesystem::path& path) {
#ifdef DD_HAS_FSYNC
    return sync_path(path, O_RDONLY);
#else
    (void)path;
    return true;
#endif
}

void sync_directory(const std::filesystem::path& path) {
#ifdef DD_HAS_FSYNC
    sync_path(path, O_RDONLY | O_DIRECTORY);
#else
    (void)path;
#endif
}

}  // namespace dd
