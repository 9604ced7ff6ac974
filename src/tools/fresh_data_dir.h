#pragma once
#include <filesystem>
#include <optional>

namespace dd::sim {

// A new, empty folder under the system's temporary folder, so a run without --data-dir never meets a
// player's save; absent when none can be made.
std::optional<std::filesystem::path> fresh_data_dir();

}  // namespace dd::sim
