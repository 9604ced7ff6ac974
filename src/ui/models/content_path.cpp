/*
 * Checks a content path purely as text, part by part, before joining it to the root, so a file
 * that does not exist still resolves.
 */
#include "ui/models/content_path.h"

namespace dd {

std::optional<std::filesystem::path> resolve_content_path(const std::filesystem::path& root, std::string_view path) {
    if (path.empty()) return std::nullopt;
    const std::filesystem::path relative(path);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    return root / relative;
}

}  // namespace dd
