// Recognising decimal text and reading the float it names, out-of-range values included.
#pragma once
#include <optional>
#include <string_view>

namespace dd {

// Plain or scientific decimal notation: [+-] digits [. digits] [(e|E) [+-] digits], with a digit before or after the point.
bool is_decimal_text(std::string_view text);
// The float a decimal text names: beyond the float range the infinity of its sign, too small for a float 0.
// Absent for anything that is not decimal notation.
std::optional<double> decimal_value(std::string_view text);

}  // namespace dd
