// join_achievement_rewards: the lasting bonuses of reached achievements, joined to the upgrade effects.
#pragma once
#include <cstdint>

#include "core/ordered_map.h"
#include "services/config_db.h"
#include "services/upgrade_effects.h"

namespace dd {

// Multiplies the rewards of the reached achievements into the upgrades' products, so production reads one set
// of multipliers. Ids the catalogue does not know give nothing.
void join_achievement_rewards(UpgradeEffects& effects, const ConfigDatabase& config,
                              const OrderedMap<std::int64_t>& reached);

}  // namespace dd
