// What the achievements page shows: a row per achievement, the next rungs and the reached ones.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace dd {

class GameSim;
struct AchievementRecord;
struct AchievementReward;

// One achievement as the page shows it: reached with its date, or how far the player has come.
struct AchievementRow {
    std::string id;
    std::string name;
    std::string description;
    std::string icon;  // path under the content root
    bool reached = false;
    std::string status;  // "Reached 2026-12-30 08:53", or "412 of 1,000 Scrap Yards"
    double fraction = 0.0;  // how far towards it, 0 to 1; 1 once reached
    std::string reward;  // "Reward: Scrap Yard revenue +2%", or "" for none
    std::string accessible_name;  // the whole row in one sentence for a screen reader
    bool operator==(const AchievementRow&) const = default;
};

struct AchievementsView {
    std::string summary;  // "12 of 120 reached"
    std::vector<AchievementRow> next;  // the first one not reached of each ladder, in catalogue order
    std::vector<AchievementRow> reached;  // newest first
    bool operator==(const AchievementsView&) const = default;
};

namespace achievements_model {

inline constexpr const char* HEADING = "ACHIEVEMENTS";
inline constexpr const char* NEXT_HEADING = "NEXT";
inline constexpr const char* REACHED_HEADING = "REACHED";
inline constexpr const char* NONE_REACHED = "Nothing reached yet.";
inline constexpr const char* ALL_REACHED = "Every achievement is reached.";

AchievementsView achievements_page(const GameSim& game, std::int64_t utc_offset_seconds);
// The next rung of each ladder alone: all that time can move between two achievements reached.
std::vector<AchievementRow> next_rows(const GameSim& game, std::int64_t utc_offset_seconds);
AchievementRow achievement_row(const GameSim& game, const AchievementRecord& achievement,
                               std::int64_t utc_offset_seconds);
// "412 of 1,000 Scrap Yards", "3 h of 1 d played".
std::string progress_text(const GameSim& game, const AchievementRecord& achievement);
// "Reward: every venture's speed +1%"; "" for none.
std::string reward_text(const GameSim& game, const AchievementReward& reward);
// The page as lines of text, as the driver and a screen reader give it.
std::vector<std::string> page_texts(const AchievementsView& view);

}  // namespace achievements_model
}  // namespace dd
