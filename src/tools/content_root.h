#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace dd::sim {

// The content root to load: the one given with --content, else the game's default.
std::filesystem::path content_root(const std::optional<std::string>& given);

}  // namespace dd::sim
