// The economy's formulas for flat prices, dust, cycles, payouts, milestone multipliers and the cores' factor.
#include "core/formulas.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dd {

namespace {

constexpr double NEVER = 1e18;  // seconds: a cycle that practically never completes
constexpr double DEFAULT_MIN_DURATION = 0.05;
constexpr double MAX_CYCLES_PER_STEP = 1e12;

bool positive(const std::optional<BigNum>& value) { return value && !value->is_zero() && !value->is_negative(); }

// Below this a balance is dust: a remainder of rounding, never money the player could see.
constexpr double DUST_LOG10 = -6.0;

}  // namespace

BigNum Formulas::scrubbed(const std::optional<BigNum>& balance) {
    if (!balance.has_value() || balance->is_negative()) return BigNum();
    if (!balance->is_zero() && balance->log10_value() < DUST_LOG10) return BigNum();
    return *balance;
}

BigNum Formulas::flat_cost(const std::optional<BigNum>& base, std::int64_t qty) {
    if (!positive(base) || qty <= 0) return BigNum::zero();
    return base->mul_float(static_cast<double>(qty));
}

BigNum Formulas::flat_count(const std::optional<BigNum>& base, std::int64_t qty) {
    constexpr std::int64_t exact_limit = 9007199254740992;  // 2^53
    const std::optional<std::int64_t> unit = base ? base->exact_count() : std::nullopt;
    if (unit && *unit > 0 && qty > 0 && *unit <= exact_limit / qty) return BigNum::from_int(*unit * qty);
    return flat_cost(base, qty);
}

std::int64_t Formulas::max_flat(const std::optional<BigNum>& base, const std::optional<BigNum>& money,
                                std::int64_t search_cap) {
    if (!positive(base) || search_cap < 1) return 0;
    if (!positive(money) || base->gt(*money)) return 0;
    const BigNum ratio = money->div(*base).floored();
    if (ratio.e() >= 18) return search_cap;
    const auto n = static_cast<std::int64_t>(ratio.to_float());
    // One copy is affordable even when the quotient falls a sliver below 1.
    if (n < 1) return 1;
    if (n >= search_cap) return search_cap;
    // The quotient read back as a float can fall a sliver short of a whole ratio (100 / 4 as 24.999...):
    // one copy more is the answer whenever the money pays for it.
    return flat_cost(base, n + 1).lte(*money) ? n + 1 : n;
}

double Formulas::cycle_duration(double base_duration, double speed_mult, double min_duration, const BigNum& owned,
                                double scale, double stretch_limit) {
    const double speed = speed_mult > 0.0 && std::isfinite(speed_mult) ? speed_mult : 1.0;
    double d = base_duration / speed;
    if (scale > 0.0 && owned.gt(BigNum::one())) {
        // Through logarithms, so that counts beyond the float range still stretch the cycle.
        double stretch = std::pow(10.0, owned.log10_value() * scale);
        if (!std::isfinite(stretch) || !(stretch > 0.0)) stretch = NEVER;
        d *= stretch;
        // A bound keeps a huge pile paying at a pace a player sees; it never shortens a cycle below its own length,
        // and speed still shortens a bounded cycle.
        if (stretch_limit > 0.0 && std::isfinite(stretch_limit) && std::isfinite(base_duration)) {
            d = std::min(d, std::max(stretch_limit, base_duration) / speed);
        }
    }
    if (!std::isfinite(d) || !(d > 0.0)) d = NEVER;
    const double floor = min_duration > 0.0 && std::isfinite(min_duration) ? min_duration : DEFAULT_MIN_DURATION;
    return std::max(d, floor);
}

BigNum Formulas::cycle_payout(const std::optional<BigNum>& base_revenue, const BigNum& owned, double revenue_mult,
                              const std::optional<BigNum>& core_factor) {
    if (!base_revenue || owned.is_zero() || owned.is_negative()) return BigNum::zero();
    if (!(revenue_mult > 0.0) || !std::isfinite(revenue_mult)) return BigNum::zero();
    const BigNum factor = positive(core_factor) ? *core_factor : BigNum::one();
    return base_revenue->mul(owned).mul_float(revenue_mult).mul(factor);
}

double Formulas::milestone_multiplier(const BigNum& owned, const MilestoneLadder& ladder) {
    double result = 1.0;
    for (const MilestoneLadder::Step& step : ladder.steps) {
        if (!owned.gte(step.count)) break;
        result *= step.multiplier;
    }
    return result;
}

std::int64_t Formulas::next_milestone_threshold(const BigNum& owned, const MilestoneLadder& ladder) {
    for (const MilestoneLadder::Threshold& threshold : ladder.thresholds) {
        if (!owned.gte(threshold.count)) return threshold.copies;
    }
    return -1;
}

BigNum Formulas::prestige_gain(const std::optional<BigNum>& lifetime, double coefficient, double threshold,
                               double exponent) {
    if (!positive(lifetime) || !(coefficient > 0.0) || !(threshold > 0.0) || !(exponent > 0.0))
        return BigNum::zero();
    // floor(coefficient x (lifetime / threshold)^exponent), in logarithms for lifetimes past the float range.
    const double log_gain =
        std::log10(coefficient) + exponent * (lifetime->log10_value() - std::log10(threshold));
    if (log_gain < -6.0) return BigNum::zero();
    return BigNum::from_log10(log_gain).floored();
}

BigNum Formulas::core_factor(const std::optional<BigNum>& cores, double bonus_per_core, double potency) {
    if (!positive(cores)) return BigNum::one();
    const double per_core = bonus_per_core * potency;
    if (!(per_core > 0.0)) return BigNum::one();
    return cores->mul_float(per_core).add(BigNum::one());
}

ProgressStep Formulas::offline_progress(double progress, double elapsed, double duration, bool automated,
                                        bool was_running) {
    const auto safe = [](double value, double fallback) {
        return std::isfinite(value) && value >= 0.0 ? value : fallback;
    };
    elapsed = safe(elapsed, 0.0);
    duration = std::isfinite(duration) && duration > 0.0 ? duration : DEFAULT_MIN_DURATION;
    progress = safe(progress, 0.0);

    if (automated) {
        // Two huge times can add up to infinity, which has no remainder.
        const double total = std::min(progress + elapsed, std::numeric_limits<double>::max());
        const double completed = std::min(std::floor(total / duration), MAX_CYCLES_PER_STEP);
        double remainder = std::max(total - completed * duration, 0.0);
        if (remainder >= duration) remainder = std::fmod(remainder, duration);
        return {static_cast<std::int64_t>(completed), remainder, true};
    }
    if (was_running) {
        // A cycle started by hand completes once, however long the absence, and does not restart.
        const double advanced = progress + elapsed;
        if (advanced >= duration) return {1, 0.0, false};
        return {0, advanced, true};
    }
    return {0, progress, false};
}

}  // namespace dd
