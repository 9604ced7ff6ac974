// Reading texts, floats, amounts and whole counts from content values and members, leniently.
#include "services/content_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/number_text.h"

namespace dd {

// Cuts blanks at both ends and keeps those inside; a text of blanks alone becomes empty, which
// callers treat as missing.
std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

std::optional<std::string> content_text(const Json& value) {
    if (value.is_string()) {
        return value.get_ref<const std::string&>();
    }
    if (value.is_number_integer()) {
        // Unsigned values are read as such because those above the signed 64-bit maximum would not
        // fit an int64_t.
        return value.is_number_unsigned() ? std::to_string(value.get<std::uint64_t>())
                                          : std::to_string(value.get<std::int64_t>());
    }
    if (value.is_number_float()) {
        std::array<char, 32> buffer{};
        const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value.get<double>());
        if (error != std::errc{}) {
            return std::nullopt;
        }
        // to_chars writes no terminating zero, so the length has to come from the end pointer.
        return std::string(buffer.data(), end);
    }
    return std::nullopt;
}

std::optional<double> content_float(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (!value.is_string()) {
        return std::nullopt;
    }
    // Blanks around the number are cut first, so " 12 " reads as 12.
    return decimal_value(trimmed(value.get_ref<const std::string&>()));
}

// The amount passes through a double even when written as text, so it carries about 15 to 17
// significant digits.
std::optional<BigNum> content_amount(const Json& value) {
    const std::optional<double> number = content_float(value);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return BigNum::from_float(*number);
}

std::int64_t truncated_int(double value) {
    // 2^63 is exact as a double; anything at or past it saturates instead of overflowing.
    constexpr double limit = 9223372036854775808.0;
    // NaN has to be caught first: it fails both range tests below and would reach the cast, where
    // the result is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value <= -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

// Returns a pointer into the object, valid only while the object lives and is not changed. A
// member holding a JSON null is still found, so nullptr means only that the key is missing or the
// value is not an object.
const Json* member(const Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<BigNum> member_big(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value ? content_amount(*value) : std::nullopt;
}

bool is_positive_amount(const std::optional<BigNum>& value) {
    return value && !value->is_zero() && !value->is_negative();
}

std::optional<std::string> member_text(const Json& object, std::string_view key) {
    const Json* value = member(object, key);
    return value ? content_text(*value) : std::nullopt;
}

// The fallback covers a missing member and a value with no text form, such as true. A "name" given
// as "" stays empty.
std::string member_text_or(const Json& object, std::string_view key, std::string fallback) {
    return member_text(object, key).value_or(std::move(fallback));
}

double member_float_or(const Json& object, std::string_view key, double fallback) {
    const Json* value = member(object, key);
    return value ? content_float(*value).value_or(fallback) : fallback;
}

std::int64_t member_count_or(const Json& object, std::string_view key, std::int64_t fallback) {
    const Json* value = member(object, key);
    const std::optional<double> number = value ? content_float(*value) : std::nullopt;
    // Only values that were read are raised to 0, so -3.7 gives 0, while the caller's fallback is
    // returned unchanged.
    return number ? std::max<std::int64_t>(0, truncated_int(*number)) : fallback;
}

}  // namespace dd
