// Gathering the bought upgrades' effects into the multipliers every rule reads.
#include "services/upgrade_effects.h"

#include <string_view>

namespace dd {

namespace {

// Folds the effects of purchased upgrades into one UpgradeEffects by multiplication, so their
// order does not matter beyond rounding. gather walks the catalogue's upgrades and passes each
// bought one's effects to apply, which scales either a shared multiplier or one venture's own
// entry. This lookup turns a venture id into its position in config.businesses, the index that the
// own list shares, or -1 when the id is not listed.
std::ptrdiff_t chain_index(const ConfigDatabase& config, std::string_view business_id) {
    for (std::size_t i = 0; i < config.businesses.size(); ++i) {
        if (config.businesses[i].id == business_id) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

void apply(UpgradeEffects& effects, const ConfigDatabase& config, const EffectRecord& effect) {
    switch (effect.type) {
        case EffectKind::global_revenue:
            effects.global_revenue *= effect.multiplier;
            break;
        case EffectKind::global_speed:
            effects.global_speed *= effect.multiplier;
            break;
        case EffectKind::core_potency:
            effects.core_potency *= effect.multiplier;
            break;
        case EffectKind::starting_caps:
            effects.starting_caps *= effect.multiplier;
            break;
        case EffectKind::business_revenue:
        case EffectKind::business_speed: {
            const std::ptrdiff_t target = chain_index(config, effect.target);
            if (target < 0) break;  // an effect aimed at a venture the catalogue does not list
            UpgradeEffects::Own& venture = effects.own[static_cast<std::size_t>(target)];
            (effect.type == EffectKind::business_revenue ? venture.revenue : venture.speed) *= effect.multiplier;
            break;
        }
    }
}

}  // namespace

UpgradeEffects UpgradeEffects::gather(const ConfigDatabase& config, const IdSet& purchased) {
    UpgradeEffects effects;
    // One entry per venture must exist before apply runs, since it indexes own without a bounds
    // check of its own.
    effects.own.assign(config.businesses.size(), Own{});
    for (const UpgradeRecord& upgrade : config.upgrades) {
        if (!purchased.contains(upgrade.id)) continue;
        // Two effects of 2 and 3 on the same multiplier scale it by 6, not 5.
        for (const EffectRecord& effect : upgrade.effects) apply(effects, config, effect);
    }
    return effects;
}

}  // namespace dd
