// Every second of wall time is credited once: by the frames that produced through it or as an absence, never both
// and never again after the clock went back and forth. Each story below ends with the game's play time and its
// earnings within a second of the wall time that passed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fault_story_fixture.h"

namespace dd::testing {
namespace {

constexpr std::int64_t HOUR = 3600;
constexpr std::int64_t DAY = 86'400;
constexpr double SCRAP_CYCLE = 0.6;  // one cap a cycle for the foreman's scrap heap

class ClockTableTest : public FaultStoryTest {
protected:
    // Frames of `delta` seconds for `seconds` in all, both clocks moving with them.
    void frames(double seconds, double delta) {
        for (double done = 0.0; done + 1e-9 < seconds; done += delta) {
            clock.advance(delta);
            game().frame(delta);
        }
    }
};

TEST_F(ClockTableTest, WallTimeIsCreditedOnceWhateverTheClockDoes) {
    struct Case {
        const char* name;
        std::function<void()> story;
        double credited;  // the seconds the story lets pass on a steady clock
    };
    const std::vector<Case> cases = {
        {"forward three hours, back, forward again",
         [this] {
             frames(60, 1.0 / 60.0);
             clock.jump_wall(3 * HOUR);  // indistinguishable from a machine that slept
             frames(60, 1.0 / 60.0);
             clock.jump_wall(-3 * HOUR);
             frames(60, 1.0 / 60.0);
             clock.jump_wall(3 * HOUR);
             frames(60, 1.0 / 60.0);
         },
         3 * HOUR + 240},
        {"an hour back and forward between frames",
         [this] {
             frames(0.016, 0.016);
             clock.jump_wall(-HOUR);
             frames(0.016, 0.016);
             clock.advance_wall(HOUR);
             frames(0.016, 0.016);
         },
         0.048},
        {"set a day back while closed, corrected while running",
         [this] {
             game().on_lifecycle(LifecycleEvent::close_requested);
             clock.jump_wall(-DAY);
             boot();
             EXPECT_TRUE(game().state().last_offline_report->clock_issue);
             frames(60, 0.5);
             clock.jump_wall(DAY);
             frames(60, 0.5);
         },
         120},
        {"set a day back while running, closed, corrected, opened again",
         [this] {
             frames(60, 0.5);
             clock.jump_wall(-DAY);
             frames(60, 0.5);
             game().on_lifecycle(LifecycleEvent::close_requested);
             clock.jump_wall(DAY);
             boot();
             frames(60, 0.5);
         },
         180},
        {"a sleep, then an import of the game as it was before it",
         [this] {
             const std::string text = game().export_text();
             clock.advance_wall(100);
             ASSERT_TRUE(game().try_import(text));
             frames(1, 0.1);
         },
         101},
        {"frames behind a lost focus",
         [this] {
             game().on_lifecycle(LifecycleEvent::window_focus_lost);
             frames(10, 0.1);
             game().on_lifecycle(LifecycleEvent::window_focus_gained);
         },
         10},
        {"300 short frames, each followed by 2.5 seconds without one",
         [this] {
             for (int i = 0; i < 300; ++i) {
                 frames(0.1, 0.1);
                 clock.advance(2.5);
             }
             frames(0.1, 0.1);
         },
         300 * 2.6 + 0.1},
        {"a hundred times 1.3 seconds of frames, then 7.3 seconds away",
         [this] {
             for (int i = 0; i < 100; ++i) {
                 frames(1.3, 0.1);
                 clock.advance(7.3);
             }
             frames(0.1, 0.1);
         },
         100 * 8.6 + 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settle();  // the last case's saves are down before its folder goes
        std::filesystem::remove_all(data_dir);
        clock = ManualClock(START_UNIX);
        GameWorld& w = boot();
        hire_scrap_foreman(w);
        w.game.save_now();
        const double played_before = game().state().play_time.played_seconds;
        const BigNum earned_before = game().state().lifetime_all;

        c.story();

        const double played = game().state().play_time.played_seconds - played_before;
        EXPECT_NEAR(played, c.credited, 1.0);
        // Production ran for the same seconds: a cap every cycle, the part of a cycle under way aside.
        const double earned = game().state().lifetime_all.sub(earned_before).to_float();
        EXPECT_NEAR(earned, std::floor(played / SCRAP_CYCLE), 1.0) << "for " << played << " s";
    }
}

}  // namespace
}  // namespace dd::testing
