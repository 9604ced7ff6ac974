/*
 * Picks the content root by taking the first match in a fixed order; a given path is returned
 * unchecked, so testing it is left to the caller.
 */
#include "app/content_location.h"

#include <system_error>

namespace dd {

std::filesystem::path locate_content(const std::optional<std::filesystem::path>& given,
                                     const std::filesystem::path& executable_dir) {
    if (given) return *given;
    const std::filesystem::path candidates[] = {executable_dir / "../share/dustmarch-dealer", executable_dir};
    for (const auto& candidate : candidates) {
        std::error_code error;
        // The error_code overload makes an unreadable candidate count as absent instead of
        // throwing.
        if (std::filesystem::is_directory(candidate / "data", error)) return candidate.lexically_normal();
    }
    return DD_SOURCE_DIR;
}

}  // namespace dd
