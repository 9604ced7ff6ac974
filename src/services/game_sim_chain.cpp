// The economic rules of the venture chain. Every answer is worked out again from the catalogue and the state.
#include <algorithm>
#include <cmath>

#include <fmt/printf.h>

#include "core/formulas.h"
#include "services/game_sim.h"

namespace dd {

namespace {

constexpr double LARGEST_INT64_AS_FLOAT = 9.223372036854776e18;

enum class EffectKind { global_revenue, global_speed, business_revenue, business_speed, core_potency, other };

EffectKind effect_kind(std::string_view type) {
    if (type == "business_revenue") return EffectKind::business_revenue;
    if (type == "business_speed") return EffectKind::business_speed;
    if (type == "global_revenue") return EffectKind::global_revenue;
    if (type == "global_speed") return EffectKind::global_speed;
    if (type == "core_potency") return EffectKind::core_potency;
    return EffectKind::other;  // starting caps act only at a reset
}

const Json& list_or(const Json& candidate, const char* key, const Json& fallback) {
    if (!candidate.is_object()) return fallback;
    const auto member = candidate.find(key);
    return member != candidate.end() && member->is_array() ? *member : fallback;
}

}  // namespace

// ---- chain position ----

std::ptrdiff_t GameSim::_chain_index(const std::string& business_id) const {
    const auto& chain = _config().businesses;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        if (chain[i].id == business_id) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

const BusinessRuntime* GameSim::_runtime_at(std::size_t index) const {
    return index < runtimes.size() ? &runtimes[index] : nullptr;
}

std::string GameSim::previous_id(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index <= 0) return "";
    return _config().businesses[static_cast<std::size_t>(index) - 1].id;
}

bool GameSim::_pays_caps_at(std::size_t index) const {
    return index == 0 || index + 1 == _config().businesses.size();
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
    const std::int64_t gate = _config().businesses[static_cast<std::size_t>(index)].unlock_previous_owned;
    if (gate <= 0) return true;
    const BusinessRuntime* previous = _runtime_at(static_cast<std::size_t>(index) - 1);
    if (previous == nullptr) return false;
    const BigNum needed = BigNum::from_int(gate);
    // Bought copies keep the gate open after they are spent on this venture.
    return previous->owned.gte(needed) || previous->bought.gte(needed);
}

std::string GameSim::unlock_reason(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index <= 0 || is_unlocked(business_id)) return "";
    const auto& chain = _config().businesses;
    const std::size_t position = static_cast<std::size_t>(index);
    return fmt::sprintf("Own %d %s to unlock.", chain[position].unlock_previous_owned, chain[position - 1].name);
}

// ---- upgrade effects ----

template <typename Counts, typename Visit>
void GameSim::_for_each_bought_effect(Counts&& counts, Visit&& visit) const {
    // Asking the set is the dear part, so only an upgrade with an effect that counts for the question asks it.
    for (const UpgradeRecord& upgrade : _config().upgrades) {
        if (std::none_of(upgrade.effects.begin(), upgrade.effects.end(), counts)) continue;
        if (!purchased.contains(upgrade.id)) continue;
        for (const EffectRecord& effect : upgrade.effects) {
            if (counts(effect)) visit(effect);
        }
    }
}

GameSim::UpgradeEffects GameSim::_upgrade_effects(std::optional<std::size_t> focus) const {
    const auto& chain = _config().businesses;
    UpgradeEffects effects;
    effects.own.assign(chain.size(), UpgradeEffects::Own{});
    const auto counts = [&](const EffectRecord& effect) {
        switch (effect_kind(effect.type)) {
            case EffectKind::business_revenue:
            case EffectKind::business_speed:
                return !focus || chain[*focus].id == effect.target;
            case EffectKind::global_revenue:
            case EffectKind::global_speed:
            case EffectKind::core_potency:
                return true;
            default:
                return false;
        }
    };
    _for_each_bought_effect(counts, [&](const EffectRecord& effect) {
        const EffectKind kind = effect_kind(effect.type);
        if (kind == EffectKind::global_revenue) {
            effects.global_revenue *= effect.multiplier;
        } else if (kind == EffectKind::global_speed) {
            effects.global_speed *= effect.multiplier;
        } else if (kind == EffectKind::core_potency) {
            effects.core_potency *= effect.multiplier;
        } else {
            const std::ptrdiff_t target = focus ? static_cast<std::ptrdiff_t>(*focus) : _chain_index(effect.target);
            if (target < 0) return;
            UpgradeEffects::Own& own = effects.own[static_cast<std::size_t>(target)];
            (kind == EffectKind::business_revenue ? own.revenue : own.speed) *= effect.multiplier;
        }
    });
    return effects;
}

double GameSim::_effect_product(const std::string& effect_type) const {
    double product = 1.0;
    _for_each_bought_effect([&](const EffectRecord& effect) { return effect.type == effect_type; },
                            [&](const EffectRecord& effect) { product *= effect.multiplier; });
    return product;
}

double GameSim::core_potency() const { return _effect_product("core_potency"); }

double GameSim::starting_caps_multiplier() const { return _effect_product("starting_caps"); }

BigNum GameSim::_core_factor_with(double potency) const {
    return Formulas::core_factor(cores, _config().economy.core_bonus_per_core, potency);
}

BigNum GameSim::core_factor() const { return _core_factor_with(core_potency()); }

// ---- milestones ----

const Json& GameSim::_thresholds_for(const std::string& business_id) const {
    const Json& overrides = _config().milestone_overrides;
    const auto entry = overrides.is_object() ? overrides.find(business_id) : overrides.end();
    if (entry == overrides.end()) return _config().milestone_thresholds;
    return list_or(*entry, "thresholds", _config().milestone_thresholds);
}

double GameSim::_milestone_multiplier_at(std::size_t index) const {
    const BusinessRuntime* runtime = _runtime_at(index);
    if (runtime == nullptr) return 1.0;
    const Json& overrides = _config().milestone_overrides;
    const auto entry = overrides.is_object() ? overrides.find(runtime->id) : overrides.end();
    const Json& thresholds = _config().milestone_thresholds;
    const Json& multipliers = _config().milestone_multipliers;
    if (entry == overrides.end()) return Formulas::milestone_multiplier(runtime->owned, thresholds, multipliers);
    return Formulas::milestone_multiplier(runtime->owned, list_or(*entry, "thresholds", thresholds),
                                          list_or(*entry, "revenue_multipliers", multipliers));
}

double GameSim::milestone_multiplier(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    return index < 0 ? 1.0 : _milestone_multiplier_at(static_cast<std::size_t>(index));
}

std::int64_t GameSim::next_milestone(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    const BusinessRuntime* runtime = index < 0 ? nullptr : _runtime_at(static_cast<std::size_t>(index));
    if (runtime == nullptr) return -1;
    return Formulas::next_milestone_threshold(runtime->owned, _thresholds_for(business_id));
}

// ---- multipliers ----

double GameSim::_revenue_multiplier_at(std::size_t index, const UpgradeEffects& effects) const {
    return _milestone_multiplier_at(index) * effects.global_revenue * effects.own[index].revenue;
}

double GameSim::flat_revenue_multiplier(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index < 0) return _effect_product("global_revenue");
    const auto position = static_cast<std::size_t>(index);
    return _revenue_multiplier_at(position, _upgrade_effects(position));
}

double GameSim::_speed_multiplier_at(std::size_t index, const UpgradeEffects& effects) const {
    return effects.global_speed * effects.own[index].speed;
}

double GameSim::flat_speed_multiplier(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index < 0) return _effect_product("global_speed");
    const auto position = static_cast<std::size_t>(index);
    return _speed_multiplier_at(position, _upgrade_effects(position));
}

// ---- cycle length and payout ----

double GameSim::_cycle_duration_at(std::size_t index, const UpgradeEffects& effects) const {
    const BusinessRecord& business = _config().businesses[index];
    const BusinessRuntime* runtime = _runtime_at(index);
    const EconomySettings& economy = _config().economy;
    return Formulas::cycle_duration(business.base_duration, _speed_multiplier_at(index, effects),
                                    economy.min_cycle_seconds, runtime ? runtime->owned : BigNum(),
                                    economy.cycle_scale);
}

double GameSim::cycle_duration(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index < 0) return Formulas::cycle_duration(0.0, 1.0, _config().economy.min_cycle_seconds);
    const auto position = static_cast<std::size_t>(index);
    return _cycle_duration_at(position, _upgrade_effects(position));
}

BigNum GameSim::_cycle_payout_at(std::size_t index, const UpgradeEffects& effects, const BigNum& factor) const {
    const BusinessRuntime* runtime = _runtime_at(index);
    if (runtime == nullptr) return BigNum();
    return Formulas::cycle_payout(_config().businesses[index].base_revenue, runtime->owned,
                                  _revenue_multiplier_at(index, effects), factor);
}

BigNum GameSim::cycle_payout(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index < 0) return BigNum();
    const auto position = static_cast<std::size_t>(index);
    const UpgradeEffects effects = _upgrade_effects(position);
    return _cycle_payout_at(position, effects, _core_factor_with(effects.core_potency));
}

// ---- prices ----

int GameSim::_discount_percent(const std::string& business_id) const {
    const ManagerRecord* clerk = _config().discount_for_business.get(business_id);
    if (clerk == nullptr || !hired_managers.contains(clerk->id)) return 0;
    const double percent = std::round(clerk->discount * 100.0);  // halves away from zero
    if (!(percent > 0.0)) return 0;
    return static_cast<int>(std::min(percent, 99.0));
}

BigNum GameSim::_discounted(const std::optional<BigNum>& amount, const std::string& business_id) const {
    if (!amount) return BigNum();
    const int percent = _discount_percent(business_id);
    if (percent <= 0) return *amount;
    const int kept = 100 - percent;
    if (amount->e() < 15) {
        // Whole prices stay whole: 60 at five percent off is exactly 57, not 56.99999.
        const double share = amount->to_float() * kept / 100.0;
        const double whole = std::round(share);
        if (std::abs(share - whole) <= 0.001 && whole >= 0.0 && whole < LARGEST_INT64_AS_FLOAT) {
            return BigNum::from_int(static_cast<std::int64_t>(whole));
        }
    }
    return amount->mul(BigNum::from_int(kept)).div(BigNum::from_int(100));
}

BigNum GameSim::_unit_cost(const std::string& business_id) const {
    const BusinessRecord* business = _config().business_by_id.get(business_id);
    return _discounted(business ? business->base_cost : BigNum(), business_id);
}

BigNum GameSim::_copy_unit_cost(const std::string& business_id) const {
    const BusinessRecord* business = _config().business_by_id.get(business_id);
    if (business != nullptr && business->previous_cost > 0) {
        return _discounted(BigNum::from_int(business->previous_cost), business_id);
    }
    return _unit_cost(business_id);
}

// ---- copies ----

std::int64_t GameSim::copy_cost(const std::optional<BigNum>& amount) {
    if (!amount || amount->is_zero() || amount->is_negative()) return 0;
    if (amount->e() > 18) return -1;
    const double value = amount->to_float();
    if (!std::isfinite(value) || value >= LARGEST_INT64_AS_FLOAT) return -1;
    // A hair below a whole number counts as that number.
    const auto whole = static_cast<std::int64_t>(std::floor(value + 0.000001));
    return amount->gt(BigNum::from_float(static_cast<double>(whole))) ? whole + 1 : whole;
}

std::int64_t GameSim::_return_per_copy_at(std::size_t index) const {
    if (index == 0) return 0;
    const double ratio = _config().economy.previous_return_ratio;
    if (!(ratio > 0.0)) return 0;
    return copy_cost(_copy_unit_cost(_config().businesses[index].id).mul_float(ratio));
}

std::int64_t GameSim::return_per_copy(const std::string& business_id) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    return index <= 0 ? 0 : _return_per_copy_at(static_cast<std::size_t>(index));
}

BigNum GameSim::_cycle_return_at(std::size_t index, std::int64_t cycles, const UpgradeEffects& effects,
                                 const BigNum& factor) const {
    const BusinessRuntime* runtime = _runtime_at(index);
    if (cycles <= 0 || runtime == nullptr) return BigNum();
    const std::int64_t per = _return_per_copy_at(index);
    if (per <= 0) return BigNum();
    const BigNum unmultiplied = BigNum::from_int(per);
    BigNum each = unmultiplied.mul_float(_revenue_multiplier_at(index, effects)).mul(factor).floored();
    // Multipliers small enough to floor the return away leave the plain return.
    if (each.is_zero()) each = unmultiplied;
    return each.mul(runtime->owned).mul(BigNum::from_int(cycles)).floored();
}

BigNum GameSim::cycle_return(const std::string& business_id, std::int64_t cycles) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    if (index < 0 || cycles <= 0) return BigNum();
    const auto position = static_cast<std::size_t>(index);
    const UpgradeEffects effects = _upgrade_effects(position);
    return _cycle_return_at(position, cycles, effects, _core_factor_with(effects.core_potency));
}

// ---- potential income ----

BigNum GameSim::caps_per_second() const {
    const UpgradeEffects effects = _upgrade_effects();
    const BigNum factor = _core_factor_with(effects.core_potency);
    BigNum total;
    for (std::size_t index = 0; index < runtimes.size() && index < _config().businesses.size(); ++index) {
        if (!_pays_caps_at(index) || !runtimes[index].has_copies()) continue;
        const double duration = _cycle_duration_at(index, effects);
        if (!(duration > 0.0)) continue;
        total = total.add(_cycle_payout_at(index, effects, factor).mul_float(1.0 / duration));
    }
    return total;
}

}  // namespace dd
