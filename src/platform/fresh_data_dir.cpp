#include "platform/fresh_data_dir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace dd {

namespace {

std::optional<std::filesystem::path> base_for(ScratchPlace place) {
    std::error_code error;
    const std::filesystem::path memory = "/dev/shm";
    if (place == ScratchPlace::memory && std::filesystem::is_directory(memory, error)) return memory;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return std::nullopt;
    return temporary;
}

}  // namespace

std::optional<std::filesystem::path> fresh_data_dir(std::string_view prefix, ScratchPlace place) {
    const std::optional<std::filesystem::path> base = base_for(place);
    if (!base) return std::nullopt;
    std::string pattern = (*base / (std::string(prefix) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return std::filesystem::path(pattern);
}

}  // namespace dd
