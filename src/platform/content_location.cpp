// Finding the content root from the command line, the install prefix or the build tree, and the executable's folder.
#include "platform/content_location.h"

#include <system_error>

namespace dd {

std::filesystem::path locate_content(const std::optional<std::filesystem::path>& given,
                                     const std::filesystem::path& executable_dir) {
    if (given) return *given;
    if (!executable_dir.empty()) {
        const std::filesystem::path candidates[] = {executable_dir / ".." / INSTALLED_CONTENT_DIR, executable_dir};
        for (const auto& candidate : candidates) {
            std::error_code error;
            if (std::filesystem::is_directory(candidate / "data", error)) return candidate.lexically_normal();
        }
    }
    return DD_SOURCE_DIR;
}

std::filesystem::path locate_content(const std::optional<std::filesystem::path>& given) {
    return locate_content(given, executable_dir());
}

std::filesystem::path executable_dir() {
    // Linux names the running executable here; the link is resolved, so a symlink on PATH finds the real prefix.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace dd
