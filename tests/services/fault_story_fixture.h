#pragma once
// The shared start of every fault story: a game on the basic content whose scrap heap a foreman runs, so time alone
// earns caps (one every 0.6 seconds), and frames that move the clocks with them.
#include "game_fixture.h"

namespace dd::testing {

class FaultStoryTest : public GameTest {
protected:
    static void hire_scrap_foreman(GameWorld& w) {
        edit_as_record(w.game, [](SaveRecord& r) {
            SaveBusiness& scrap = venture_entry(r, "scrap");
            scrap.owned = scrap.bought = BigNum::from_int(1);
            scrap.has_manager = scrap.running = true;
            r.managers.push_back("boss_scrap");
        });
    }
    // Frames of one second each, the given clock moving with them; the saves they handed over are then on the disk,
    // so that the story may change the disk under the game.
    static void play(GameWorld& w, ManualClock& on, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            on.advance(1.0);
            w.game.frame(1.0);
        }
        w.game.settle_saves();
    }
};

}  // namespace dd::testing
