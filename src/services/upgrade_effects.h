// UpgradeEffects: the bought upgrades' multipliers gathered once, global and per venture.
#pragma once
#include <cstddef>
#include <vector>

#include "services/config_db.h"
#include "services/game_state.h"

namespace dd {

// The products of the bought upgrades' effects, gathered once whenever the bought set changes, so that no
// question of a frame walks the upgrades.
struct UpgradeEffects {
    struct Own {
        double revenue = 1.0;
        double speed = 1.0;
    };
    double global_revenue = 1.0;
    double global_speed = 1.0;
    double core_potency = 1.0;
    double starting_caps = 1.0;
    std::vector<Own> own;  // per chain position: the venture's own effects

    // Multiplies in catalogue order, so every product is the same to the last bit however often it is gathered.
    static UpgradeEffects gather(const ConfigDatabase& config, const IdSet& purchased);
};

}  // namespace dd
