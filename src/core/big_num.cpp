// BigNum's construction, comparison and arithmetic: exact whole numbers, logarithms, powers and flooring.
#include "core/big_num.h"

#include <algorithm>
#include <cstdlib>
#include <limits>


namespace dd {

namespace {

constexpr std::int64_t LIMIT = BigNum::EXPONENT_LIMIT;

// 10^k, exact as floats, for the whole numbers up to 2^53 that flooring and whole counts work on.
constexpr double POSITIVE_POWERS[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double pow10(std::int64_t exponent) {
    return std::pow(10.0, static_cast<double>(exponent));
}

}  // namespace

BigNum::BigNum(double mantissa, std::int64_t exponent) : BigNum(_normalised(mantissa, exponent)) {}

BigNum BigNum::one() { return BigNum(1.0, 0, Normal{}); }

BigNum BigNum::from_log10(double log_value) {
    if (!std::isfinite(log_value)) return zero();
    const double exponent = std::floor(log_value);
    if (exponent >= static_cast<double>(LIMIT)) return BigNum(1.0, LIMIT, Normal{});
    if (exponent < -static_cast<double>(LIMIT)) return zero();
    return BigNum(std::pow(10.0, log_value - exponent), static_cast<std::int64_t>(exponent));
}

// Whole numbers (counts above all) are scaled by an exact power of ten rather than through logarithms,
// which would leave 10^14 copies several copies off; so a count read back from a save is the count saved.
BigNum BigNum::from_int(std::int64_t value) {
    if (value == 0) return zero();
    const bool negative = value < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    constexpr std::uint64_t exact_limit = 9007199254740992ULL;  // 2^53
    std::int64_t dropped = 0;
    if (magnitude > exact_limit) {
        // Keep the first fifteen digits, cut and not rounded, and carry the rest as the exponent.
        while (magnitude >= 1'000'000'000'000'000ULL) {
            magnitude /= 10;
            ++dropped;
        }
    }
    int digits = 1;
    while (digits < 16 && magnitude >= static_cast<std::uint64_t>(POSITIVE_POWERS[digits])) ++digits;
    const double mantissa = static_cast<double>(magnitude) / POSITIVE_POWERS[digits - 1];
    const std::int64_t exponent = dropped + digits - 1;
    // The quotient is already normal: no rounding up to the next power, so 999999960 stays itself.
    if (mantissa < 10.0) return BigNum(negative ? -mantissa : mantissa, exponent, Normal{});
    return BigNum(negative ? -mantissa : mantissa, exponent);
}

double BigNum::log10_value() const {
    if (is_zero()) return -std::numeric_limits<double>::infinity();
    return std::log10(std::fabs(m_)) + static_cast<double>(e_);
}

int BigNum::_cmp_rules(const BigNum& other) const {
    if (is_zero() && other.is_zero()) return 0;
    if (is_zero()) return other.m_ > 0.0 ? -1 : 1;
    if (other.is_zero()) return m_ > 0.0 ? 1 : -1;
    const bool positive = m_ > 0.0;
    if (positive != (other.m_ > 0.0)) return positive ? 1 : -1;
    const int sign = positive ? 1 : -1;
    if (e_ != other.e_) return e_ > other.e_ ? sign : -sign;
    const double gap = m_ - other.m_;
    if (std::fabs(gap) <= 1e-9 * std::max(std::fabs(m_), 1.0)) return 0;
    return gap > 0.0 ? 1 : -1;
}

bool BigNum::matches_int(std::int64_t value) const { return eq_approx(from_int(value), 1e-9); }

bool BigNum::eq_approx(const BigNum& other, double tolerance) const {
    if (is_zero() || other.is_zero()) return is_zero() && other.is_zero();
    if (is_negative() != other.is_negative()) return false;
    return std::fabs(log10_value() - other.log10_value()) <= tolerance;
}

bool BigNum::eq_approx(const std::optional<BigNum>& other, double tolerance) const {
    return other && eq_approx(*other, tolerance);
}

BigNum BigNum::add(const std::optional<BigNum>& other) const { return other ? add(*other) : *this; }

BigNum BigNum::sub(const BigNum& other) const { return add(other.negated()); }

BigNum BigNum::sub(const std::optional<BigNum>& other) const { return other ? sub(*other) : *this; }

BigNum BigNum::negated() const { return BigNum(-m_, e_, Normal{}); }

BigNum BigNum::mul(const std::optional<BigNum>& other) const { return other ? mul(*other) : zero(); }

BigNum BigNum::mul_float(double factor) const {
    if (is_zero() || factor == 0.0 || !std::isfinite(factor)) return zero();
    const double product = m_ * factor;
    if (std::isfinite(product)) return BigNum(product, e_);
    const BigNum magnitude = from_log10(log10_value() + std::log10(std::fabs(factor)));
    return (is_negative() != (factor < 0.0)) ? magnitude.negated() : magnitude;
}

BigNum BigNum::div(const BigNum& other) const {
    if (is_zero() || other.is_zero()) return zero();
    return BigNum(m_ / other.m_, e_ - other.e_);
}

BigNum BigNum::div(const std::optional<BigNum>& other) const { return other ? div(*other) : zero(); }

BigNum BigNum::powf_exp(double power) const {
    if (is_zero()) return power > 0.0 ? zero() : one();
    if (is_negative()) return zero();
    return from_log10(log10_value() * power);
}

BigNum BigNum::_floored_below_e15() const {
    // Also reached by zero and negative values of any exponent, which floor to zero.
    if (is_zero() || is_negative() || e_ < 0) return zero();
    return from_float(std::floor(m_ * POSITIVE_POWERS[e_] + 0.00000001));
}

double BigNum::to_float() const {
    if (is_zero()) return 0.0;
    if (e_ > 308) return is_negative() ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    if (e_ < -324) return 0.0;
    return m_ * pow10(e_);
}

std::optional<std::int64_t> BigNum::exact_count() const {
    constexpr double exact_limit = 9007199254740992.0;  // 2^53
    if (is_zero()) return 0;
    if (is_negative() || e_ < 0 || e_ > 15) return std::nullopt;
    const double v = m_ * POSITIVE_POWERS[e_];
    const double nearest = std::round(v);
    if (nearest > exact_limit || std::fabs(v - nearest) > std::max(1e-6, v * 1e-14)) return std::nullopt;
    return static_cast<std::int64_t>(nearest);
}

}  // namespace dd
