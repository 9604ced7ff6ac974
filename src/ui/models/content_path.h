#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace dd {

// Where a path named by a content file lies under the content root. Absent for an empty path, an absolute
// path, or one that climbs out with "..": content may only point at files it ships.
std::optional<std::filesystem::path> resolve_content_path(const std::filesystem::path& root, std::string_view path);

}  // namespace dd
