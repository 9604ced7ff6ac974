// A new empty temporary folder for saves no player owns.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace dd {

// A new, empty folder `<prefix>-XXXXXX` under the system's temporary folder, for saves no player owns, so a run
// without a data folder never meets a player's save; absent when none can be made.
std::optional<std::filesystem::path> fresh_data_dir(std::string_view prefix);

}  // namespace dd
