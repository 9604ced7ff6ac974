// Achievements as the catalogue reads them from data/achievements.json: what each one measures, how far it must
// get, and the small lasting bonus it gives.
#pragma once
#include <cstddef>
#include <string>

#include "core/big_num.h"

namespace dd {

// What a condition counts on the game state.
enum class AchievementMeasure {
    venture_owned,        // copies of one venture held now
    every_venture_owned,  // copies of the venture holding fewest
    caps_run,             // caps earned in this run
    caps_all,             // caps earned over all runs
    cores_held,
    cores_earned,  // cores gained by every reset
    resets,
    upgrades_bought,  // in this run
    foremen_hired,    // in this run
    clerks_hired,     // in this run
    play_time,        // seconds played over all runs
};

// The change that can move a measure: the game looks at an achievement only when its watch changes.
enum class AchievementWatch { copies, earnings, cores, resets, purchases, hires, play_time };
inline constexpr std::size_t ACHIEVEMENT_WATCH_COUNT = 7;

constexpr AchievementWatch watch_of(AchievementMeasure measure) {
    switch (measure) {
        case AchievementMeasure::venture_owned:
        case AchievementMeasure::every_venture_owned:
            return AchievementWatch::copies;
        case AchievementMeasure::caps_run:
        case AchievementMeasure::caps_all:
            return AchievementWatch::earnings;
        case AchievementMeasure::cores_held:
        case AchievementMeasure::cores_earned:
            return AchievementWatch::cores;
        case AchievementMeasure::resets:
            return AchievementWatch::resets;
        case AchievementMeasure::upgrades_bought:
            return AchievementWatch::purchases;
        case AchievementMeasure::foremen_hired:
        case AchievementMeasure::clerks_hired:
            return AchievementWatch::hires;
        case AchievementMeasure::play_time:
            return AchievementWatch::play_time;
    }
    return AchievementWatch::copies;
}

struct AchievementCondition {
    AchievementMeasure measure = AchievementMeasure::venture_owned;
    std::string venture_id;  // venture_owned only
    std::size_t venture_index = 0;  // its chain position
    BigNum amount;  // reached when the measure is at least this; above 0
};

// A lasting multiplier on one venture's or every venture's revenue or speed; it outlives every reset.
struct AchievementReward {
    enum class Kind { none, revenue, speed };
    Kind kind = Kind::none;
    std::string venture_id;  // empty: every venture
    std::size_t venture_index = 0;
    double multiplier = 1.0;  // above 0
};

struct AchievementRecord {
    std::string id;
    std::string name;
    std::string description;  // one sentence
    std::string icon;  // path under the content root
    AchievementCondition condition;
    AchievementReward reward;
};

}  // namespace dd
