// The rule-by-rule BigNum arithmetic that the tests and benchmarks hold BigNum's fast paths against.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/big_num.h"

// BigNum's arithmetic as the rules write it, every step with log and pow and nothing skipped, within the exponent
// bounds BigNum keeps. The game never calls it: BigNum's own shortcuts are checked against it bit for bit, and
// measured against it.
namespace dd::big_num_formula {

struct Parts {
    double m = 0.0;
    std::int64_t e = 0;
};

inline Parts normalised(double m, std::int64_t e) {
    constexpr std::int64_t LIMIT = BigNum::EXPONENT_LIMIT;
    if (!std::isfinite(m) || m == 0.0) return {};
    const bool negative = m < 0.0;
    double a = std::fabs(m);
    e = std::clamp(e, -2 * LIMIT, 2 * LIMIT);
    if (a >= 10.0 || a < 1.0) {
        const double l = std::log(a) / std::log(10.0);
        if (!std::isfinite(l)) return {};
        const double s = std::floor(l);
        e += static_cast<std::int64_t>(s);
        a = std::pow(10.0, l - s);
    }
    // The two correction loops share eight steps, the first at most six of them. Once a division has brought
    // the mantissa below 10 it is at least 1, so the steps never go back from one loop to the other.
    for (int step = 0; step < 8; ++step) {
        if (a >= 10.0 && step < 6) {
            a /= 10.0;
            ++e;
        } else if (a > 0.0 && a < 1.0) {
            a *= 10.0;
            --e;
        } else {
            break;
        }
    }
    // 1000 comes out of the log step as a mantissa just below 10.
    if (a >= 9.9999995) {
        a = 1.0;
        ++e;
    }
    if (a == 0.0 || !std::isfinite(a) || e < -LIMIT) return {};
    return {negative ? -a : a, std::min(e, LIMIT)};
}

inline Parts mul(const BigNum& x, const BigNum& y) {
    if (x.is_zero() || y.is_zero()) return {};
    return normalised(x.m() * y.m(), x.e() + y.e());
}

inline Parts div(const BigNum& x, const BigNum& y) {
    if (x.is_zero() || y.is_zero()) return {};
    return normalised(x.m() / y.m(), x.e() - y.e());
}

// The operand with the larger exponent leads (this one on a tie); the other is scaled to it or, more than 18
// orders below, dropped.
inline Parts add(const BigNum& x, const BigNum& y) {
    if (y.is_zero()) return {x.m(), x.e()};
    if (x.is_zero()) return {y.m(), y.e()};
    const BigNum& lead = x.e() >= y.e() ? x : y;
    const BigNum& other = x.e() >= y.e() ? y : x;
    if (lead.e() - other.e() > 18) return {lead.m(), lead.e()};
    return normalised(lead.m() + other.m() * std::pow(10.0, static_cast<double>(other.e() - lead.e())), lead.e());
}

}  // namespace dd::big_num_formula
