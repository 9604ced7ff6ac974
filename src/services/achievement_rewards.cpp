// The reached achievements' rewards multiplied into the upgrades' products.
#include "services/achievement_rewards.h"

namespace dd {

void join_achievement_rewards(UpgradeEffects& effects, const ConfigDatabase& config,
                              const OrderedMap<std::int64_t>& reached) {
    // Catalogue order, as the upgrades multiply, so the products come out the same however often they are gathered.
    for (const AchievementRecord& achievement : config.achievements) {
        const AchievementReward& reward = achievement.reward;
        if (reward.kind == AchievementReward::Kind::none || !reached.contains(achievement.id)) continue;
        const bool revenue = reward.kind == AchievementReward::Kind::revenue;
        if (reward.venture_id.empty()) {
            (revenue ? effects.global_revenue : effects.global_speed) *= reward.multiplier;
        } else if (reward.venture_index < effects.own.size()) {
            UpgradeEffects::Own& own = effects.own[reward.venture_index];
            (revenue ? own.revenue : own.speed) *= reward.multiplier;
        }
    }
}

}  // namespace dd
