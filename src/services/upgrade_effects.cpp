#include "services/upgrade_effects.h"

#include <string_view>

namespace dd {

namespace {

std::ptrdiff_t chain_index(const ConfigDatabase& config, std::string_view business_id) {
    for (std::size_t i = 0; i < config.businesses.size(); ++i) {
        if (config.businesses[i].id == business_id) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

}  // namespace

UpgradeEffects UpgradeEffects::gather(const ConfigDatabase& config, const IdSet& purchased) {
    UpgradeEffects effects;
    effects.own.assign(config.businesses.size(), Own{});
    for (const UpgradeRecord& upgrade : config.upgrades) {
        if (!purchased.contains(upgrade.id)) continue;
        for (const EffectRecord& effect : upgrade.effects) {
            if (effect.type == "global_revenue") {
                effects.global_revenue *= effect.multiplier;
            } else if (effect.type == "global_speed") {
                effects.global_speed *= effect.multiplier;
            } else if (effect.type == "core_potency") {
                effects.core_potency *= effect.multiplier;
            } else if (effect.type == "starting_caps") {
                effects.starting_caps *= effect.multiplier;
            } else if (effect.type == "business_revenue" || effect.type == "business_speed") {
                const std::ptrdiff_t target = chain_index(config, effect.target);
                if (target < 0) continue;
                Own& own = effects.own[static_cast<std::size_t>(target)];
                (effect.type == "business_revenue" ? own.revenue : own.speed) *= effect.multiplier;
            }
        }
    }
    return effects;
}

}  // namespace dd
