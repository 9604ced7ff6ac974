// How far the game state has come on each kind of achievement condition.
#include "services/achievement_measure.h"

#include <algorithm>

namespace dd {
namespace {

// Turns any achievement condition into one BigNum read from the game state, so that
// achievement_met can settle every kind of goal with a single comparison. Some measures are fields
// handed back as they stand; the lowest venture count and the hires per role are worked out by the
// two helpers. Nothing is kept between calls, so those helpers walk their lists again each time.
BigNum fewest_owned(const GameState& state) {
    // The search below starts from runtimes[0], so an empty list has to leave before it.
    if (state.runtimes.size() == 0) return BigNum();
    BigNum fewest = state.runtimes[0].owned;
    for (const BusinessRuntime& runtime : state.runtimes) {
        // Counts of 12, 3 and 7 give 3, so a goal of 5 stays open until the last venture has 5
        // too.
        if (fewest.gt(runtime.owned)) fewest = runtime.owned;
    }
    return fewest;
}

BigNum hired_in_role(const GameState& state, const ConfigDatabase& config, bool foremen) {
    const auto count = std::count_if(state.hired_managers.begin(), state.hired_managers.end(), [&](const std::string& id) {
        const ManagerRecord* manager = config.manager_by_id.get(id);
        // An id the catalogue does not know counts for neither role, so the two counts may add up
        // to less than the number hired.
        return manager != nullptr && manager->is_foreman() == foremen;
    });
    return BigNum::from_int(count);
}

}  // namespace

BigNum achievement_measure(const AchievementCondition& condition, const GameState& state, const ConfigDatabase& config) {
    switch (condition.measure) {
        case AchievementMeasure::venture_owned: {
            const BusinessRuntime* runtime = state.runtimes.find(condition.venture_id);
            return runtime != nullptr ? runtime->owned : BigNum();
        }
        case AchievementMeasure::every_venture_owned:
            return fewest_owned(state);
        case AchievementMeasure::caps_run:
            return state.lifetime_run;
        case AchievementMeasure::caps_all:
            return state.lifetime_all;
        case AchievementMeasure::cores_held:
            return state.cores;
        case AchievementMeasure::cores_earned:
            return state.cores_earned;
        case AchievementMeasure::resets:
            return BigNum::from_int(state.prestige_count);
        case AchievementMeasure::upgrades_bought:
            return BigNum::from_int(static_cast<std::int64_t>(state.purchased.size()));
        case AchievementMeasure::foremen_hired:
            return hired_in_role(state, config, true);
        case AchievementMeasure::clerks_hired:
            return hired_in_role(state, config, false);
        case AchievementMeasure::play_time:
            return BigNum::from_float(state.play_time.played_seconds);
    }
    return BigNum();
}

}  // namespace dd
