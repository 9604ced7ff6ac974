#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/json.h"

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
    static BigNum from_float(double value);
    static BigNum from_log10(double log_value);
    static std::optional<BigNum> from_config(const Json& value);
    static std::optional<BigNum> from_save(const Json& value);
    static BigNum from_int(std::int64_t value);
    static BigNum from_count(const BigNum& value) { return value; }
    static BigNum from_count(const Json& value);
    static Json save_count(const std::optional<BigNum>& value);

    BigNum cloned() const { return *this; }
    bool is_zero() const { return m_ == 0.0; }
    bool is_negative() const { return m_ < 0.0; }
    double log10_value() const;

    int cmp(const BigNum& other) const;
    int cmp(const std::optional<BigNum>& other) const { return other ? cmp(*other) : (is_zero() ? 0 : 1); }
    bool gte(const BigNum& other) const { return cmp(other) >= 0; }
    bool gt(const BigNum& other) const { return cmp(other) > 0; }
    bool lte(const BigNum& other) const { return cmp(other) <= 0; }
    bool gte(const std::optional<BigNum>& other) const { return cmp(other) >= 0; }
    bool gt(const std::optional<BigNum>& other) const { return cmp(other) > 0; }
    bool lte(const std::optional<BigNum>& other) const { return cmp(other) <= 0; }
    bool matches_int(std::int64_t value) const;
    bool eq_approx(const BigNum& other, double tolerance = 0.000001) const;
    bool eq_approx(const std::optional<BigNum>& other, double tolerance = 0.000001) const;

    BigNum add(const BigNum& other) const;
    BigNum add(const std::optional<BigNum>& other) const;
    BigNum sub(const BigNum& other) const;
    BigNum sub(const std::optional<BigNum>& other) const;
    BigNum negated() const;
    BigNum mul(const BigNum& other) const;
    BigNum mul(const std::optional<BigNum>& other) const;
    BigNum mul_float(double factor) const;
    BigNum div(const BigNum& other) const;
    BigNum div(const std::optional<BigNum>& other) const;
    BigNum powf_exp(double power) const;
    BigNum floored() const;
    double to_float() const;
    Json to_dict() const;
    std::string to_display() const;

    // Exponents are kept within this bound so that sums and differences of two never overflow:
    // a value beyond it saturates at the bound, one below its negative is zero.
    static constexpr std::int64_t EXPONENT_LIMIT = 1'000'000'000'000'000'000;

private:
    struct Normal {};
    // For parts already in normal form: no second normalisation.
    constexpr BigNum(double mantissa, std::int64_t exponent, Normal) : m_(mantissa), e_(exponent) {}

    static std::string _trim_number(double value, int decimals);

    double m_ = 0.0;
    std::int64_t e_ = 0;
};

// Values travel by copy everywhere; keep them as cheap as two words.
static_assert(std::is_trivially_copyable_v<BigNum>);

// Same sign and exponent decide most comparisons; only equal exponents look at the mantissas.
inline int BigNum::cmp(const BigNum& other) const {
    const bool this_zero = is_zero();
    const bool other_zero = other.is_zero();
    if (this_zero || other_zero) {
        if (this_zero && other_zero) return 0;
        if (this_zero) return other.m_ > 0.0 ? -1 : 1;
        return m_ > 0.0 ? 1 : -1;
    }
    const bool this_positive = m_ > 0.0;
    if (this_positive != (other.m_ > 0.0)) return this_positive ? 1 : -1;
    const int sign = this_positive ? 1 : -1;
    if (e_ != other.e_) return e_ > other.e_ ? sign : -sign;
    const double gap = m_ - other.m_;
    const double scale = std::fabs(m_) > 1.0 ? std::fabs(m_) : 1.0;
    if (std::fabs(gap) <= 1e-9 * scale) return 0;
    return gap > 0.0 ? 1 : -1;
}

}  // namespace dd
