// Making a unique `<prefix>-XXXXXX` folder under the system's temporary folder.
#include "platform/fresh_data_dir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace dd {

std::optional<std::filesystem::path> fresh_data_dir(std::string_view prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return std::filesystem::path(pattern);
}

}  // namespace dd
