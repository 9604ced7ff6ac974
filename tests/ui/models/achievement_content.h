// The screen's fixture content with achievements: two ladders of Scrap Yards, one of Caravans, caps in all and
// play time and resets, in a folder of the test's own.
#pragma once
#include <filesystem>
#include <fstream>

#include "ui/models/game_fixture.h"

namespace dd::testing {

// Three entries count Scrap Yards, at 1, 1,000 and 5,000, so the tests can see a later rung held
// back behind an earlier one. Description, icon and reward are each left out of some entries,
// which makes the file cover their absence too.
inline constexpr const char* FIXTURE_ACHIEVEMENTS = R"([
  {"id": "yard_1", "name": "First Yard", "description": "Own a Scrap Yard.", "icon": "assets/icons/scrap_yard.svg",
   "condition": {"type": "venture_owned", "venture": "scrap_yard", "amount": 1}},
  {"id": "yard_1000", "name": "Yard Baron", "description": "Own 1,000 Scrap Yards.",
   "condition": {"type": "venture_owned", "venture": "scrap_yard", "amount": 1000},
   "reward": {"type": "revenue", "venture": "scrap_yard", "multiplier": 1.02}},
  {"id": "yard_5000", "name": "Yard Duke", "condition": {"type": "venture_owned", "venture": "scrap_yard", "amount": 5000}},
  {"id": "caravan_10", "name": "Wagon Train", "description": "Own 10 Caravans.",
   "condition": {"type": "venture_owned", "venture": "caravan", "amount": 10}},
  {"id": "caps_1e12", "name": "A Trillion Caps", "description": "Earn a trillion caps.",
   "condition": {"type": "caps_all", "amount": 1e12}, "reward": {"type": "speed", "multiplier": 1.01}},
  {"id": "day", "name": "One Full Day", "description": "Play for a day.",
   "condition": {"type": "play_time", "amount": 86400}},
  {"id": "resets_50", "name": "Fifty Dawns", "condition": {"type": "resets", "amount": 50}}
])";

// The folder has to stay declared before the root, since members are initialised in that order and
// the root's path is built from it.
struct AchievementContent {
    TempDir folder;
    std::filesystem::path root = folder.path / "content";
    AchievementContent() {
        std::filesystem::copy(UI_CONTENT, root, std::filesystem::copy_options::recursive);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a game can read it. The shared content is left untouched, as the copy
        // is what gets written to.
        std::ofstream(root / "data" / "achievements.json") << FIXTURE_ACHIEVEMENTS;
    }
};

}  // namespace dd::testing
