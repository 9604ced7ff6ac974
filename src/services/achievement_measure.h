// achievement_measure: what a condition counts on the game state, and whether it is met.
#pragma once
#include "core/big_num.h"
#include "services/achievement_records.h"
#include "services/config_db.h"
#include "services/game_state.h"

namespace dd {

// How far the state has come on what a condition counts; the condition is met when this reaches its amount.
BigNum achievement_measure(const AchievementCondition& condition, const GameState& state, const ConfigDatabase& config);

inline bool achievement_met(const AchievementCondition& condition, const GameState& state, const ConfigDatabase& config) {
    return achievement_measure(condition, state, config).gte(condition.amount);
}

}  // namespace dd
