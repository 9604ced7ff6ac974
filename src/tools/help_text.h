// Wrapping help text at blanks into indented lines of at most 100 columns.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace dd::sim {

// `text` broken at blanks into lines of at most 100 columns, each after `indent` blanks and ending in a line break.
std::string wrapped(std::string_view text, std::size_t indent = 0);

}  // namespace dd::sim
