// The economy's numbers as stateless functions: prices, cycle lengths, payouts, milestones and cores.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/big_num.h"
#include "core/milestone_ladder.h"

namespace dd {

// How one venture's cycle stands after a stretch of time.
struct ProgressStep {
    std::int64_t cycles = 0;  // cycles completed during the step
    double progress = 0.0;    // seconds into the cycle under way after the step
    bool running = false;     // whether a cycle is under way after the step
};

// The economy's numbers as stateless functions. Every function answers an invalid input with a neutral
// result (zero, one, 0, minus infinity or a fixed duration) and never fails.
// Counts of copies are BigNum values: saved counts are read with save_json::count, and whole numbers made
// with BigNum::from_int.
namespace Formulas {

// Flat prices: every copy costs base.
BigNum flat_cost(const std::optional<BigNum>& base, std::int64_t qty);
// flat_cost for copies: a whole count at a whole price is multiplied exactly while it stays below 2^53.
BigNum flat_count(const std::optional<BigNum>& base, std::int64_t qty);
std::int64_t max_flat(const std::optional<BigNum>& base, const std::optional<BigNum>& money,
                      std::int64_t search_cap);

// A balance after a payment: a negative one or dust (a remainder of rounding no player could see) is zero.
BigNum scrubbed(const std::optional<BigNum>& balance);

// Seconds per cycle, never below the floor and 1e18 for a cycle that practically never completes. The pile
// stretches the cycle to at most stretch_limit seconds before speed (0: no bound); a base cycle already longer
// keeps its length.
double cycle_duration(double base_duration, double speed_mult, double min_duration,
                      const BigNum& owned = BigNum::one(), double scale = 0.0, double stretch_limit = 0.0);
BigNum cycle_payout(const std::optional<BigNum>& base_revenue, const BigNum& owned, double revenue_mult,
                    const std::optional<BigNum>& core_factor);

// The product of the multipliers of the milestones reached; thresholds are ascending, so the first unmet one
// ends the walk.
double milestone_multiplier(const BigNum& owned, const MilestoneLadder& ladder);
// The first threshold the count does not reach, or -1 when every one is reached.
std::int64_t next_milestone_threshold(const BigNum& owned, const MilestoneLadder& ladder);

BigNum prestige_gain(const std::optional<BigNum>& lifetime, double coefficient, double threshold,
                     double exponent);
BigNum core_factor(const std::optional<BigNum>& cores, double bonus_per_core, double potency);

ProgressStep offline_progress(double progress, double elapsed, double duration, bool automated,
                              bool was_running);

// Geometric prices: copy number i (from 0) costs base x growth^i.
double log10_geometric(double growth, std::int64_t qty);
BigNum bulk_cost(const std::optional<BigNum>& base, double growth, std::int64_t owned, std::int64_t qty);
BigNum unit_cost(const std::optional<BigNum>& base, double growth, std::int64_t index);
std::int64_t max_affordable(const std::optional<BigNum>& base, double growth, std::int64_t owned,
                            const std::optional<BigNum>& money, std::int64_t search_cap);

// "0.6s", "45s", "1m 30s", "12.0h", "72h".
std::string format_duration(double seconds);

// The stretch of seconds around a duration whose text is the same: from `from` (included) to `until` (excluded).
// A countdown's text changes after `seconds - from` more seconds, a count up's after `until - seconds`.
struct DurationSpan {
    double from = 0.0;
    double until = 0.0;
};
// Negative durations all read "0s"; a value that is not finite has no stretch (both ends are the value).
DurationSpan duration_text_span(double seconds);

}  // namespace Formulas

}  // namespace dd
