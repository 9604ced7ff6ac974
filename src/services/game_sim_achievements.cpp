// Achievements: reached as the state moves, stamped with the wall clock, announced, and kept through resets.
#include <algorithm>
#include <array>

#include <fmt/printf.h>

#include "services/game_sim.h"

namespace dd {

namespace {

// Turns the achievements the tracker reports as met into stamped entries in the state. During
// play, _reach handles one watch at a time with notices and a sound, and refreshes the tables when
// a reward came along; after a load, _catch_up_achievements rebuilds the tracker first, then walks
// this list in silence. The page's badge is the number held minus the number seen.
constexpr std::array<AchievementWatch, ACHIEVEMENT_WATCH_COUNT> EVERY_WATCH = {
    AchievementWatch::copies,    AchievementWatch::earnings, AchievementWatch::cores,     AchievementWatch::resets,
    AchievementWatch::purchases, AchievementWatch::hires,    AchievementWatch::play_time,
};

}  // namespace

std::int64_t GameSim::new_achievements() const {
    // Never below zero: 5 held with 7 marked as seen gives 0, not -2.
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(_state.achievements.size()) - _state.achievements_seen);
}

void GameSim::mark_achievements_seen() {
    const auto held = static_cast<std::int64_t>(_state.achievements.size());
    // Opening the page with nothing new writes no save and sends no signal.
    if (_state.achievements_seen == held) return;
    _state.achievements_seen = held;
    _save_later();
    state_changed.emit();
}

bool GameSim::_reach(AchievementWatch watch, std::optional<std::size_t> venture) {
    const std::vector<const AchievementRecord*> met = _achievements.take_met(watch, _state, _config, venture);
    if (met.empty()) return false;
    ++_revision;  // reached in a frame of play time alone, it still changes what the header shows
    bool rewarded = false;
    for (const AchievementRecord* achievement : met) {
        _state.achievements.insert(achievement->id, _clock.unix_seconds());
        rewarded = rewarded || achievement->reward.kind != AchievementReward::Kind::none;
        _notify(fmt::sprintf("Achievement reached: %s.", achievement->name), NoticeKind::good);
    }
    _play("upgrade");
    // Once after the loop, since several rewards met together need only one refresh.
    if (rewarded) _refresh_tables();
    return true;
}

void GameSim::_catch_up_achievements() {
    _achievements.rebuild(_config, _state);
    for (const AchievementWatch watch : EVERY_WATCH) {
        for (const AchievementRecord* achievement : _achievements.take_met(watch, _state, _config)) {
            _state.achievements.insert(achievement->id, _clock.unix_seconds());
        }
    }
}

}  // namespace dd
