// Reading amounts, counts, numbers and flags from a save, and the saved forms of amounts and counts.
#include "core/save_json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dd::save_json {

std::optional<double> number(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::int64_t whole(const Json& value) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    if (value.is_number_unsigned()) {
        const auto unsigned_value = value.get<std::uint64_t>();
        return unsigned_value > static_cast<std::uint64_t>(max) ? max : static_cast<std::int64_t>(unsigned_value);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_number_float()) return 0;
    const double truncated = std::trunc(value.get<double>());
    if (std::isnan(truncated)) return 0;
    // 2^63 is exactly representable; anything at or beyond it is out of range.
    if (truncated >= 9223372036854775808.0) return max;
    if (truncated < -9223372036854775808.0) return min;
    return static_cast<std::int64_t>(truncated);
}

bool flag(const Json* value) { return value != nullptr && value->is_boolean() && value->get<bool>(); }

std::optional<BigNum> amount(const Json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto m = value.find("m");
    const auto e = value.find("e");
    if (m == value.end() || e == value.end() || !m->is_number() || !e->is_number()) return std::nullopt;
    const double mantissa = m->get<double>();
    if (!std::isfinite(mantissa) || mantissa < 0.0) return std::nullopt;
    if (e->is_number_float() && !std::isfinite(e->get<double>())) return std::nullopt;
    return BigNum(mantissa, whole(*e));  // the value saturates with its exponent
}

BigNum count(const Json& value) {
    if (value.is_number_unsigned()) return BigNum::from_float(value.get<double>());
    if (value.is_number_integer()) {
        // A count is never below zero; a negative one in a save is damage, read as none.
        const std::int64_t copies = value.get<std::int64_t>();
        return copies > 0 ? BigNum::from_int(copies) : BigNum::zero();
    }
    if (value.is_number_float()) {
        const double copies = value.get<double>();
        return std::isfinite(copies) && copies > 0.0 ? BigNum::from_float(copies) : BigNum::zero();
    }
    if (value.is_object()) return amount(value).value_or(BigNum::zero());
    return BigNum::zero();
}

Json amount_json(const BigNum& value) { return Json{{"m", value.m()}, {"e", value.e()}}; }

std::optional<std::int64_t> whole_count(const std::optional<BigNum>& value) {
    if (!value || value->is_zero() || value->is_negative()) return 0;
    if (value->e() >= 15) return std::nullopt;
    const double v = value->to_float();
    const double nearest = std::round(v);
    // A held value is good to about fifteen digits: from 10^9 on, the tolerance grows with the count, so
    // that a whole count that carries rounding is written as itself instead of one copy less.
    const double tolerance = std::max(0.001, v * 1e-12);
    const double whole_copies = std::fabs(v - nearest) <= tolerance ? nearest : std::floor(v);
    return static_cast<std::int64_t>(whole_copies);
}

Json count_json(const std::optional<BigNum>& value) {
    if (const std::optional<std::int64_t> copies = whole_count(value)) return *copies;
    return amount_json(*value);
}

}  // namespace dd::save_json
