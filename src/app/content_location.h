#pragma once
#include <filesystem>
#include <optional>

namespace dd {

// The content root: the one given, else the data/ and assets/ beside the executable (installed under
// ../share/dustmarch-dealer), else the source tree when run from the build tree.
std::filesystem::path locate_content(const std::optional<std::filesystem::path>& given,
                                     const std::filesystem::path& executable_dir);

}  // namespace dd
