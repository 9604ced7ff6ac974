/*
 * Makes a uniquely named folder under the system's temporary folder and returns its path, or
 * nothing when either step fails.
 */
#include "tools/fresh_data_dir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace dd::sim {

std::optional<std::filesystem::path> fresh_data_dir() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    std::string pattern = (base / "dustmarch-sim-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return std::filesystem::path(pattern);
}

}  // namespace dd::sim
