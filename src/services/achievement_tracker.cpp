// The pending achievements by slot, and taking those a change has met.
#include "services/achievement_tracker.h"

#include <algorithm>

#include "services/achievement_measure.h"

namespace dd {
namespace {

// Sorts the unreached achievements into slots and, after a change, takes out those whose condition
// now holds. rebuild must run before the first take_met, and again after the catalogue is
// reloaded, because the slots hold pointers to its records. Taking an achievement does not mark it
// in the state: unless the caller records it there, the next rebuild makes it pending again.
std::size_t watch_slot(AchievementWatch watch) { return static_cast<std::size_t>(watch); }

}  // namespace

void AchievementTracker::rebuild(const ConfigDatabase& config, const GameState& state) {
    // With the 7 watches and 10 ventures there are 17 slots, and the copies of the venture at
    // position 3 have slot 7 + 3 = 10.
    pending_.assign(ACHIEVEMENT_WATCH_COUNT + config.businesses.size(), {});
    for (const AchievementRecord& achievement : config.achievements) {
        if (!state.achievements.contains(achievement.id)) pending_[_slot_of(achievement.condition)].push_back(&achievement);
    }
}

std::vector<const AchievementRecord*> AchievementTracker::take_met(AchievementWatch watch, const GameState& state,
                                                                   const ConfigDatabase& config,
                                                                   std::optional<std::size_t> venture) {
    std::vector<const AchievementRecord*> met;
    // A venture's own copies come before every venture's, which a copy can complete only with them.
    if (watch == AchievementWatch::copies) {
        for (std::size_t slot = ACHIEVEMENT_WATCH_COUNT; slot < pending_.size(); ++slot) {
            if (!venture || slot == ACHIEVEMENT_WATCH_COUNT + *venture) _take_met_in(slot, state, config, met);
        }
    }
    _take_met_in(watch_slot(watch), state, config, met);
    return met;
}

std::size_t AchievementTracker::_slot_of(const AchievementCondition& condition) const {
    if (condition.measure == AchievementMeasure::venture_owned) return ACHIEVEMENT_WATCH_COUNT + condition.venture_index;
    return watch_slot(watch_of(condition.measure));
}

void AchievementTracker::_take_met_in(std::size_t slot, const GameState& state, const ConfigDatabase& config,
                                      std::vector<const AchievementRecord*>& met) {
    // Until the first rebuild there are no slots at all, yet take_met still asks for the watch's
    // own one.
    if (slot >= pending_.size()) return;
    std::vector<const AchievementRecord*>& pending = pending_[slot];
    // The test is negated so that met achievements gather at the back: A, B, C, D with B and D met
    // becomes A, C, B, D. Being stable, it keeps catalogue order both in what is returned and in
    // what stays pending.
    const auto first_met = std::stable_partition(pending.begin(), pending.end(), [&](const AchievementRecord* achievement) {
        return !achievement_met(achievement->condition, state, config);
    });
    met.insert(met.end(), first_met, pending.end());
    pending.erase(first_met, pending.end());
}

}  // namespace dd
