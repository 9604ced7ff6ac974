#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace dd {

// Where a fresh folder is made: the system's temporary folder, or a memory-backed one when there is one (every
// save is synced to disk, and a tool that plays fast saves thousands of times).
enum class ScratchPlace { temporary, memory };

// A new, empty folder named `<prefix>-XXXXXX` for saves no player owns, so a run without a data folder never
// meets a player's save; absent when none can be made.
std::optional<std::filesystem::path> fresh_data_dir(std::string_view prefix,
                                                   ScratchPlace place = ScratchPlace::temporary);

}  // namespace dd
