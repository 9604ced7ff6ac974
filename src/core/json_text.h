// The one parser of every JSON file the game reads, with its depth limit and out-of-range numbers.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/json.h"

namespace dd {

// Every file the game reads is parsed here, so that all of them hold the same numbers.
// The whole text must be one JSON value, whitespace aside; a NUL byte anywhere makes it no JSON. A number
// literal beyond the float range reads as the infinity of its sign and one too small for a float as 0, so
// that the rule of each value decides rather than the parser. Text nested deeper than max_depth is refused
// where the parse reaches that depth, before anything deeper is built. Absent for text that is not JSON.
std::optional<Json> parse_json_text(std::string_view text, std::size_t max_depth);

}  // namespace dd
