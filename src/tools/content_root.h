// The content root dustmarch-sim loads, and the check that says what is wrong with it.
#pragma once
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace dd::sim {

// The content root to load: the one given with --content, else the game's default.
std::filesystem::path content_root(const std::optional<std::string>& given);

inline constexpr int EXIT_UNPLAYABLE = 1;  // the content has errors, or an output cannot be written

// Loads the content at `root` as the game does and says what is wrong with it: a missing folder on `err`, the
// content's errors on `out`. A `full_report` adds the warnings, or, when there is nothing to say, one line with
// what was loaded. Returns 0 when the content plays, else the exit code that refuses it.
int checked_content(const std::filesystem::path& root, bool full_report, std::ostream& out, std::ostream& err);

}  // namespace dd::sim
