// The economy's formulas for geometric prices: the cost of one copy, of a bulk purchase, and its logarithm.
#include <cmath>
#include <limits>

#include "core/formulas.h"

namespace dd {

double Formulas::log10_geometric(double growth, std::int64_t qty) {
    constexpr double none = -std::numeric_limits<double>::infinity();
    if (qty <= 0 || !(growth > 1.0) || !std::isfinite(growth)) return none;
    if (qty == 1) return 0.0;
    const double magnitude = std::log10(growth) * static_cast<double>(qty);
    if (magnitude < 12.0) {
        const double factor = (std::pow(growth, static_cast<double>(qty)) - 1.0) / (growth - 1.0);
        return factor > 0.0 ? std::log10(factor) : none;
    }
    // growth^qty dwarfs the 1 subtracted from it; the correction keeps what is left of it.
    const double tail = std::pow(10.0, -magnitude);
    const double correction = tail < 1.0 ? std::log10(1.0 - tail) : 0.0;
    return magnitude - std::log10(growth - 1.0) + correction;
}

BigNum Formulas::bulk_cost(const std::optional<BigNum>& base, double growth, std::int64_t owned, std::int64_t qty) {
    if (!base || base->is_zero() || base->is_negative()) return BigNum::zero();
    if (!(growth > 1.0) || !std::isfinite(growth) || owned < 0 || qty <= 0) return BigNum::zero();
    const auto owned_f = static_cast<double>(owned);
    if (growth - 1.0 <= 1e-9) return base->mul_float(static_cast<double>(qty) * std::pow(growth, owned_f));
    return BigNum::from_log10(base->log10_value() + owned_f * std::log10(growth) + log10_geometric(growth, qty));
}

BigNum Formulas::unit_cost(const std::optional<BigNum>& base, double growth, std::int64_t index) {
    return bulk_cost(base, growth, index, 1);
}

std::int64_t Formulas::max_affordable(const std::optional<BigNum>& base, double growth, std::int64_t owned,
                                      const std::optional<BigNum>& money, std::int64_t search_cap) {
    if (!money || money->is_zero() || money->is_negative() || search_cap < 1) return 0;
    const auto pays = [&](std::int64_t qty) { return bulk_cost(base, growth, owned, qty).lte(*money); };
    // A price that cannot be worked out (no base, growth not above 1) is no free copies.
    const BigNum first = bulk_cost(base, growth, owned, 1);
    if (first.is_zero() || first.gt(*money)) return 0;

    std::int64_t hi = 1;
    while (hi < search_cap && pays(hi)) {
        if (hi > search_cap / 2) {
            hi = search_cap;
            break;
        }
        hi *= 2;
    }
    if (pays(hi)) return hi;
    std::int64_t lo = 1;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        if (pays(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace dd
