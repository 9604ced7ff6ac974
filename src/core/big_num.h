// BigNum, the economy's one number type: a normalised mantissa and a 64-bit exponent, with its arithmetic.
#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace dd {

// The one number type of the economy: m x 10^e with m exactly 0 or 1 <= |m| < 9.9999995.
// Immutable and trivially copyable; no operation fails, throws or yields NaN or an infinity.
class BigNum {
public:
    static constexpr std::size_t SUFFIX_COUNT = 42;
    static const std::array<std::string_view, SUFFIX_COUNT> SUFFIXES;

    constexpr BigNum() = default;
    BigNum(double mantissa, std::int64_t exponent);

    double m() const { return m_; }
    std::int64_t e() const { return e_; }

    static BigNum zero() { return BigNum(); }
    static BigNum one();
    inline static BigNum from_float(double value);
    static BigNum from_log10(double log_value);
    static BigNum from_int(std::int64_t value);

    BigNum cloned() const { return *this; }
    bool is_zero() const { return m_ == 0.0; }
    bool is_negative() const { return m_ < 0.0; }
    double log10_value() const;

    inline int cmp(const BigNum& other) const;
    int cmp(const std::optional<BigNum>& other) const { return other ? cmp(*other) : (is_zero() ? 0 : 1); }
    bool gte(const BigNum& other) const { return cmp(other) >= 0; }
    bool gt(const BigNum& other) const { return cmp(other) > 0; }
    bool lte(const BigNum& other) const { return cmp(other) <= 0; }
    bool gte(const std::optional<BigNum>& other) const { return cmp(other) >= 0; }
    bool gt(const std::optional<BigNum>& other) const { return cmp(other) > 0; }
    bool lte(const std::optional<BigNum>& other) const { return cmp(other) <= 0; }
    // Equal as the comparisons judge it: within one part in a billion.
    bool operator==(const BigNum& other) const { return cmp(other) == 0; }
    bool matches_int(std::int64_t value) const;
    bool eq_approx(const BigNum& other, double tolerance = 0.000001) const;
    bool eq_approx(const std::optional<BigNum>& other, double tolerance = 0.000001) const;

    inline BigNum add(const BigNum& other) const;
    BigNum add(const std::optional<BigNum>& other) const;
    BigNum sub(const BigNum& other) const;
    BigNum sub(const std::optional<BigNum>& other) const;
    BigNum negated() const;
    inline BigNum mul(const BigNum& other) const;
    BigNum mul(const std::optional<BigNum>& other) const;
    BigNum mul_float(double factor) const;
    BigNum div(const BigNum& other) const;
    BigNum div(const std::optional<BigNum>& other) const;
    BigNum powf_exp(double power) const;
    inline BigNum floored() const;
    double to_float() const;
    // The whole number a count holds, when it is one from 0 to 2^53 up to the rounding a held value carries;
    // absent for fractions, negatives and larger values.
    std::optional<std::int64_t> exact_count() const;
    std::string to_display() const;

    // Exponents are kept within this bound so that sums and differences of two never overflow:
    // a value beyond it saturates at the bound, one below its negative is zero.
    static constexpr std::int64_t EXPONENT_LIMIT = 1'000'000'000'000'000'000;

private:
    struct Normal {};
    // For parts already in normal form: no second normalisation.
    constexpr BigNum(double mantissa, std::int64_t exponent, Normal) : m_(mantissa), e_(exponent) {}

    static constexpr double MANTISSA_TOP = 9.9999995;
    static constexpr double LN10 = 2.302585092994045684;
    // 10^-k for the exponent gaps an addition bridges (equal to std::pow(10, -k) bit for bit); past 18 the
    // smaller addend is dropped, which multiplying it by the last entry, 0, does.
    static constexpr double GAP_FACTORS[20] = {1e0,  1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,
                                               1e-7, 1e-8,  1e-9,  1e-10, 1e-11, 1e-12, 1e-13,
                                               1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 0.0};

    // Normalisation by the rules' formula, inline so that a loop of products or conversions overlaps the steps
    // of one value with the next; a mantissa already in range, the common case, skips them.
    static inline BigNum _normalised(double mantissa, std::int64_t exponent);
    static std::string _trim_number(double value, int decimals);
    BigNum _floored_below_e15() const;
    int _cmp_rules(const BigNum& other) const;

    double m_ = 0.0;
    std::int64_t e_ = 0;
};

// Values travel by copy everywhere; keep them as cheap as two words.
static_assert(std::is_trivially_copyable_v<BigNum>);

// The hot operations are inline, with their common case first and free of data-dependent branches.

inline int BigNum::cmp(const BigNum& other) const {
    // Most comparisons are of two positive amounts of different size: the exponents decide. A positive
    // mantissa is exactly one whose bits read as a positive integer, so one test covers both.
    const bool both_positive = std::min(std::bit_cast<std::int64_t>(m_), std::bit_cast<std::int64_t>(other.m_)) > 0;
    if (e_ != other.e_ && both_positive) return e_ > other.e_ ? 1 : -1;
    return _cmp_rules(other);
}

inline BigNum BigNum::add(const BigNum& other) const {
    if (other.is_zero()) return *this;
    if (is_zero()) return other;
    // Each mantissa is scaled to the larger exponent: the leading one by exactly 1, the other by 10^-gap
    // (0 past 18 orders, dropping it). Neither operand is picked by a branch, and the sum is the same as
    // lead + other x 10^-gap, since float addition is commutative.
    const std::int64_t lead_e = std::max(e_, other.e_);
    const double sum = m_ * GAP_FACTORS[std::min<std::int64_t>(lead_e - e_, 19)] +
                       other.m_ * GAP_FACTORS[std::min<std::int64_t>(lead_e - other.e_, 19)];
    const double size = std::fabs(sum);
    if (size >= 1.0 && size < MANTISSA_TOP) return BigNum(sum, lead_e, Normal{});
    return BigNum(sum, lead_e);
}

inline BigNum BigNum::_normalised(double mantissa, std::int64_t exponent) {
    if (!std::isfinite(mantissa) || mantissa == 0.0) return zero();
    const bool negative = mantissa < 0.0;
    double a = std::fabs(mantissa);
    // Anything narrower than twice the limit cannot overflow while a few steps are added to it.
    std::int64_t e = std::clamp(exponent, -2 * EXPONENT_LIMIT, 2 * EXPONENT_LIMIT);
    if (!(a >= 1.0 && a < MANTISSA_TOP)) {
        if (a >= 10.0 || a < 1.0) {
            const double log_value = std::log(a) / LN10;
            if (!std::isfinite(log_value)) return zero();
            const double shift = std::floor(log_value);
            e += static_cast<std::int64_t>(shift);
            a = std::pow(10.0, log_value - shift);
        }
        int steps = 0;
        for (; a >= 10.0 && steps < 6; ++steps) {
            a /= 10.0;
            ++e;
        }
        for (; a > 0.0 && a < 1.0 && steps < 8; ++steps) {
            a *= 10.0;
            --e;
        }
        if (a >= MANTISSA_TOP) {
            a = 1.0;
            ++e;
        }
        if (a == 0.0 || !std::isfinite(a)) return zero();
    }
    if (e < -EXPONENT_LIMIT) return zero();
    return BigNum(negative ? -a : a, std::min(e, EXPONENT_LIMIT), Normal{});
}

inline BigNum BigNum::from_float(double value) { return _normalised(value, 0); }

// Both exponents lie within the bounds, so their sum cannot overflow.
inline BigNum BigNum::mul(const BigNum& other) const { return _normalised(m_ * other.m_, e_ + other.e_); }

inline BigNum BigNum::floored() const {
    if (e_ >= 15 && m_ > 0.0) return *this;
    return _floored_below_e15();
}

}  // namespace dd
