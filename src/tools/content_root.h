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
// content's errors (and, with `with_warnings`, its warnings too) on `out`. Returns 0 when the content plays, else
// the exit code that refuses it.
int checked_content(const std::filesystem::path& root, bool with_warnings, std::ostream& out, std::ostream& err);

}  // namespace dd::sim
