// AchievementTracker: the achievements not yet reached, indexed by what each watches.
#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "services/achievement_records.h"
#include "services/config_db.h"
#include "services/game_state.h"

namespace dd {

// The achievements not yet reached, indexed by what each watches (a venture's copies by venture), so that a
// change looks only at the few it can move and a frame never walks the whole list.
class AchievementTracker {
public:
    // Indexes every achievement of the catalogue that the state has not reached.
    void rebuild(const ConfigDatabase& config, const GameState& state);
    // The pending achievements a change of `watch` has met; they are pending no more.
    // For copies, `venture` names the chain position that changed; without it every venture is looked at.
    std::vector<const AchievementRecord*> take_met(AchievementWatch watch, const GameState& state,
                                                   const ConfigDatabase& config,
                                                   std::optional<std::size_t> venture = std::nullopt);

private:
    std::size_t _slot_of(const AchievementCondition& condition) const;
    void _take_met_in(std::size_t slot, const GameState& state, const ConfigDatabase& config,
                      std::vector<const AchievementRecord*>& met);

    // One slot per watch, then one per venture for the copies of that venture alone.
    std::vector<std::vector<const AchievementRecord*>> pending_;
};

}  // namespace dd
