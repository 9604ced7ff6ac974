// The economic rules of the venture chain, worked out from the catalogue, the state and the table of bought effects.
#include <algorithm>
#include <cmath>

#include <fmt/printf.h>

#include "core/formulas.h"
#include "services/game_sim.h"

namespace dd {

namespace {

// Answers the economic questions about a venture: whether it is open, what a copy costs, how long
// a cycle runs, what it pays and what it returns. The public methods turn an id into a chain
// position through _chain_index and settle unknown ids themselves, because helpers such as
// _revenue_multiplier_at index their tables unchecked. Those tables, _prices, _effects and
// _ladders, must therefore be filled before the helpers run. Questions about the current state go
// through _answers_at where the result is remembered; yield_with and caps_per_second work theirs
// out afresh.
constexpr double LARGEST_INT64_AS_FLOAT = 9.223372036854776e18;

}  // namespace

// ---- chain position ----

std::ptrdiff_t GameSim::_chain_index(const std::string& business_id) const {
    // A card asks several questions of one venture in a row: the last position found usually answers.
    const auto& chain = _config.businesses;
    // The id is compared as well as the bound, so a remembered position that belongs to another
    // venture only costs a lookup and never gives a wrong answer.
    if (_last_position < chain.size() && chain[_last_position].id == business_id) {
        return static_cast<std::ptrdiff_t>(_last_position);
    }
    const std::size_t* position = _chain_positions.find(business_id);
    // An unknown id leaves the remembered position alone; callers must test for -1 before casting
    // to an unsigned index.
    if (position == nullptr) return -1;
    _last_position = *position;
    return static_cast<std::ptrdiff_t>(*position);
}

const BusinessRuntime* GameSim::_runtime_at(std::size_t index) const {
    return index < _state.runtimes.size() ? &_state.runtimes[index] : nullptr;
}

BigNum GameSim::_owned_at(std::size_t index) const {
    const BusinessRuntime* runtime = _runtime_at(index);
    return runtime != nullptr ? runtime->owned : BigNum();
}

std::string GameSim::previous_id(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    // Covers both an unknown id (-1) and the first venture (0), which has nothing before it.
    if (index <= 0) return "";
    return _config.businesses[static_cast<std::size_t>(index) - 1].id;
}

bool GameSim::_pays_caps_at(std::size_t index) const {
    // Only the two ends of the chain pay caps: of five ventures, positions 0 and 4. A chain of one
    // pays too.
    return index == 0 || index + 1 == _config.businesses.size();
}

bool GameSim::pays_caps(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    return index >= 0 && _pays_caps_at(static_cast<std::size_t>(index));
}

// ---- unlock gate ----

bool GameSim::is_unlocked(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index < 0) return false;
    if (index == 0) return true;
    const std::int64_t gate = _config.businesses[static_cast<std::size_t>(index)].unlock_previous_owned;
    if (gate <= 0) return true;
    const BusinessRuntime* previous = _runtime_at(static_cast<std::size_t>(index) - 1);
    // Without runtimes a gated venture counts as locked.
    if (previous == nullptr) return false;
    // Either count is enough: with a gate of 25, 10 copies owned and 30 bought still pass.
    const BigNum needed = BigNum::from_int(gate);
    // Bought copies keep the gate open after they are spent on this venture.
    return previous->owned.gte(needed) || previous->bought.gte(needed);
}

std::string GameSim::unlock_reason(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index <= 0 || is_unlocked(business_id)) return "";
    const auto& chain = _config.businesses;
    const std::size_t position = static_cast<std::size_t>(index);
    return fmt::sprintf("Own %d %s to unlock.", chain[position].unlock_previous_owned, chain[position - 1].name);
}

// ---- upgrade effects ----

double GameSim::core_potency() const { return _effects.core_potency; }

double GameSim::starting_caps_multiplier() const { return _effects.starting_caps; }

BigNum GameSim::core_factor() const { return _core_factor; }

// ---- milestones ----

const MilestoneLadder& GameSim::milestone_ladder(const std::string& business_id) const {
    return _config.milestones.for_venture(business_id);
}

double GameSim::_milestone_multiplier_at(std::size_t index, const BigNum& owned) const {
    return Formulas::milestone_multiplier(owned, *_ladders[index]);
}

double GameSim::milestone_multiplier(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    const BusinessRuntime* runtime = index < 0 ? nullptr : _runtime_at(static_cast<std::size_t>(index));
    // 1.0 is the neutral factor, so an unknown venture or a game without runtimes leaves a product
    // unchanged.
    return runtime == nullptr ? 1.0 : _milestone_multiplier_at(static_cast<std::size_t>(index), runtime->owned);
}

std::int64_t GameSim::next_milestone(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    const BusinessRuntime* runtime = index < 0 ? nullptr : _runtime_at(static_cast<std::size_t>(index));
    if (runtime == nullptr) return -1;
    return _answers_at(static_cast<std::size_t>(index)).next_milestone;
}

// ---- multipliers ----

double GameSim::_revenue_multiplier_at(std::size_t index, const BigNum& owned) const {
    // The three factors multiply: a milestone factor of 2, a global 1.5 and the venture's own 3
    // give 9. The core factor is not among them; payout and return take it as a separate argument,
    // so it must not be added here.
    return _milestone_multiplier_at(index, owned) * _effects.global_revenue * _effects.own[index].revenue;
}

double GameSim::flat_revenue_multiplier(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    // An unknown id still gets the part that applies to the whole chain.
    if (index < 0) return _effects.global_revenue;
    const auto position = static_cast<std::size_t>(index);
    return _revenue_multiplier_at(position, _owned_at(position));
}

double GameSim::_speed_multiplier_at(std::size_t index) const {
    return _effects.global_speed * _effects.own[index].speed;
}

double GameSim::flat_speed_multiplier(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    return index < 0 ? _effects.global_speed : _speed_multiplier_at(static_cast<std::size_t>(index));
}

// ---- cycle length and payout ----

// Only the ventures that pay caps have their stretch bounded: caps arrive at every look, while the ventures that
// return copies keep the stretch that holds the chain's growth back.
double GameSim::_cycle_duration_at(std::size_t index, const BigNum& owned) const {
    const EconomySettings& economy = _config.economy;
    // A limit of 0.0 stands for no bound on the stretch.
    const double limit = _pays_caps_at(index) ? economy.cycle_stretch_limit : 0.0;
    return Formulas::cycle_duration(_config.businesses[index].base_duration, _speed_multiplier_at(index),
                                    economy.min_cycle_seconds, owned, economy.cycle_scale, limit);
}

double GameSim::cycle_duration(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index < 0) return Formulas::cycle_duration(0.0, 1.0, _config.economy.min_cycle_seconds);
    return _answers_at(static_cast<std::size_t>(index)).duration;
}

BigNum GameSim::_cycle_payout_at(std::size_t index, const BigNum& owned, const BigNum& factor) const {
    // The owned count enters twice, as the number of copies paid for and through the milestones
    // inside the multiplier, so both must come from the same count.
    return Formulas::cycle_payout(_config.businesses[index].base_revenue, owned, _revenue_multiplier_at(index, owned),
                                  factor);
}

BigNum GameSim::cycle_payout(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    return index < 0 ? BigNum() : _answers_at(static_cast<std::size_t>(index)).payout;
}

// ---- prices ----

int GameSim::discount_percent(const std::string& business_id) const {
    const ManagerRecord* clerk = _config.discount_for_business.get(business_id);
    if (clerk == nullptr || !_state.hired_managers.contains(clerk->id)) return 0;
    const double percent = std::round(clerk->discount * 100.0);  // halves away from zero
    // Written as a negation so that NaN also ends as no discount. A discount of 0.004 rounds to 0
    // percent and stops here too.
    if (!(percent > 0.0)) return 0;
    // At least one percent of the price always remains: a discount of 1.0 becomes 99, not 100.
    return static_cast<int>(std::min(percent, 99.0));
}

BigNum GameSim::discounted(const std::optional<BigNum>& amount, const std::string& business_id) const {
    if (!amount) return BigNum();
    const int percent = discount_percent(business_id);
    if (percent <= 0) return *amount;
    const int kept = 100 - percent;
    // Smaller amounts try plain floating point first. 10 at five percent off is 9.5, too far from
    // a whole number, so it falls through to the BigNum arithmetic below and keeps its fraction.
    if (amount->e() < 15) {
        // Whole prices stay whole: 60 at five percent off is exactly 57, not 56.99999.
        const double share = amount->to_float() * kept / 100.0;
        const double whole = std::round(share);
        // The range is checked before the cast, which is undefined for a double that does not fit
        // the integer.
        if (std::abs(share - whole) <= 0.001 && whole >= 0.0 && whole < LARGEST_INT64_AS_FLOAT) {
            return BigNum::from_int(static_cast<std::int64_t>(whole));
        }
    }
    return amount->mul(BigNum::from_int(kept)).div(BigNum::from_int(100));
}

GameSim::VenturePrices GameSim::_prices_at(std::size_t index) const {
    const BusinessRecord& business = _config.businesses[index];
    VenturePrices prices;
    prices.unit = discounted(business.base_cost, business.id);
    // Without a copy price of its own the venture asks as many copies as caps. That unit is
    // already discounted, so it must be set first and not be discounted again.
    prices.copy_unit =
        business.previous_cost > 0 ? discounted(BigNum::from_int(business.previous_cost), business.id) : prices.unit;
    const double ratio = _config.economy.previous_return_ratio;
    // Worked from the discounted price, so a hired clerk lowers the return as well. A copy price
    // of 57 at a ratio of 0.1 is 5.7, which copy_cost rounds up to 6. The first venture keeps 0.
    if (index > 0 && ratio > 0.0) prices.return_per_copy = copy_cost(prices.copy_unit.mul_float(ratio));
    return prices;
}

BigNum GameSim::unit_cost(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    // Read from the table, so a newly hired clerk shows only once _prices has been rebuilt.
    return index < 0 ? BigNum() : _prices[static_cast<std::size_t>(index)].unit;
}

BigNum GameSim::copy_unit_cost(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    return index < 0 ? BigNum() : _prices[static_cast<std::size_t>(index)].copy_unit;
}

// ---- copies ----

std::int64_t GameSim::copy_cost(const std::optional<BigNum>& amount) {
    if (!amount || amount->is_zero() || amount->is_negative()) return 0;
    // -1 means the count does not fit a 64-bit integer, unlike 0, which means nothing is due.
    if (amount->e() > 18) return -1;
    const double value = amount->to_float();
    // The constant is 2^63, one above the largest value that fits, hence >= and not >.
    if (!std::isfinite(value) || value >= LARGEST_INT64_AS_FLOAT) return -1;
    // A hair below a whole number counts as that number.
    const auto whole = static_cast<std::int64_t>(std::floor(value + 0.000001));
    // Real fractions round up: 5.7 floors to 5 and becomes 6, while 56.9999999 was already lifted
    // to 57 and stays there.
    return amount->gt(BigNum::from_float(static_cast<double>(whole))) ? whole + 1 : whole;
}

std::int64_t GameSim::return_per_copy(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    return index <= 0 ? 0 : _prices[static_cast<std::size_t>(index)].return_per_copy;
}

BigNum GameSim::_cycle_return_at(std::size_t index, const BigNum& owned, std::int64_t cycles,
                                 const BigNum& factor) const {
    if (cycles <= 0) return BigNum();
    const std::int64_t per = _prices[index].return_per_copy;
    // Also stops the -1 that copy_cost gives for a count too large.
    if (per <= 0) return BigNum();
    const BigNum unmultiplied = BigNum::from_int(per);
    // Floored per copy, before the copies and cycles are multiplied in: 6 at a multiplier of 1.25
    // and a factor of 1 is 7.5, cut to 7, so 10 copies over 3 cycles return 210, not 225.
    BigNum each = unmultiplied.mul_float(_revenue_multiplier_at(index, owned)).mul(factor).floored();
    // Multipliers small enough to floor the return away leave the plain return.
    if (each.is_zero()) each = unmultiplied;
    return each.mul(owned).mul(BigNum::from_int(cycles)).floored();
}

BigNum GameSim::cycle_return(const std::string& business_id, std::int64_t cycles) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index < 0 || cycles <= 0) return BigNum();
    const auto position = static_cast<std::size_t>(index);
    // Only the single cycle is remembered; other counts can't be scaled up from it without regard
    // to the final floor, so they are worked out in full.
    if (cycles == 1) return _answers_at(position).return_one;
    return _cycle_return_at(position, _owned_at(position), cycles, core_factor());
}

CycleYield GameSim::yield_with(const std::string& business_id, const BigNum& owned) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index < 0) return {};
    const auto position = static_cast<std::size_t>(index);
    const BigNum factor = core_factor();
    // Goes past _answers_at on purpose: the count is hypothetical and must not replace what is
    // remembered for the real one.
    return {_cycle_duration_at(position, owned), _cycle_payout_at(position, owned, factor),
            _cycle_return_at(position, owned, 1, factor)};
}

// ---- the card's answers ----

const VentureAnswers& GameSim::_answers_at(std::size_t index) const {
    // The caller gets a reference into _answers. A later call for the same venture may rewrite it
    // in place, and emptying the vector ends it, so copy what has to last.
    VentureAnswers& answers = _answers[index];
    const BigNum owned = _owned_at(index);
    // Only the owned count is compared. A change of upgrades, managers or cores leaves it equal,
    // so the old answers would stay unless they are dropped when the tables are refreshed.
    if (answers.known && same_amount(answers.owned, owned)) return answers;
    const BigNum factor = core_factor();
    answers.known = true;
    answers.owned = owned;
    answers.duration = _cycle_duration_at(index, owned);
    answers.payout = _cycle_payout_at(index, owned, factor);
    answers.return_one = _cycle_return_at(index, owned, 1, factor);
    answers.next_milestone = Formulas::next_milestone_threshold(owned, *_ladders[index]);
    return answers;
}

// ---- potential income ----

BigNum GameSim::caps_per_second() const {
    const BigNum factor = core_factor();
    BigNum total;
    for (std::size_t index = 0; index < _state.runtimes.size() && index < _config.businesses.size(); ++index) {
        const BusinessRuntime& runtime = _state.runtimes[index];
        // Ventures that return copies add nothing here. Whether a cycle is running is not asked,
        // so an idle venture counts as if it ran.
        if (!_pays_caps_at(index) || !runtime.has_copies()) continue;
        const double duration = _cycle_duration_at(index, runtime.owned);
        // Keeps a zero or NaN duration out of the division.
        if (!(duration > 0.0)) continue;
        // A payout of 30 every 4 seconds adds 7.5.
        total = total.add(_cycle_payout_at(index, runtime.owned, factor).mul_float(1.0 / duration));
    }
    return total;
}

}  // namespace dd
