// Lenient readers of content values and object members: numbers as texts, texts as numbers, defaults.
#pragma once
// Lenient readers of single content values: content designers write numbers as texts and texts as
// numbers now and then, and neither may stop the load. A value that cannot be read is absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/big_num.h"
#include "core/json.h"

namespace dd {

std::string trimmed(std::string_view text);

// A text as it stands; a number as its shortest text (7 -> "7", 7.5 -> "7.5"); anything else absent.
std::optional<std::string> content_text(const Json& value);
// A number; a text that holds a decimal number in plain or scientific notation; anything else absent.
std::optional<double> content_float(const Json& value);
// An amount: a finite number, or a text holding one; anything else absent.
std::optional<BigNum> content_amount(const Json& value);
// Truncated toward zero, saturating at the ends of the 64-bit range; NaN gives 0.
std::int64_t truncated_int(double value);

// Member readers of a JSON object. A default applies only when the member is missing or cannot be
// read; a member that reads keeps its value, even an empty text.
std::optional<std::string> member_text(const Json& object, std::string_view key);
std::string member_text_or(const Json& object, std::string_view key, std::string fallback);
double member_float_or(const Json& object, std::string_view key, double fallback);
// A count: truncated toward zero and raised to 0 if negative.
std::int64_t member_count_or(const Json& object, std::string_view key, std::int64_t fallback);
// content_amount of the member; absent when it is missing or refused.
std::optional<BigNum> member_big(const Json& object, std::string_view key);
const Json* member(const Json& object, std::string_view key);
// A price the catalogue accepts: read, and above zero.
bool is_positive_amount(const std::optional<BigNum>& value);

}  // namespace dd
