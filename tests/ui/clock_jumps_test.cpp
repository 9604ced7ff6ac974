// The window on a device whose clock is moved while it plays: three hours forward, back, and forward again is
// three hours of absence once, beside the minutes of frames.
#include <gtest/gtest.h>

#include "screen_fixture.h"

namespace dd::testing {
namespace {

struct ClockJumpsTest : ScreenFixture {
    void play_minute() {
        for (int i = 0; i < 600; ++i) rig.frame(0.1);
    }
};

TEST_F(ClockJumpsTest, ClockMovedForwardBackAndForwardCreditsTheHoursOnce) {
    constexpr std::int64_t THREE_HOURS = 3 * 3600;
    const double played_before = game.state().play_time.played_seconds;
    play_minute();
    rig.clock().jump_wall(THREE_HOURS);
    play_minute();
    rig.clock().jump_wall(-THREE_HOURS);
    play_minute();
    rig.clock().jump_wall(THREE_HOURS);
    play_minute();
    EXPECT_NEAR(game.state().play_time.played_seconds - played_before, THREE_HOURS + 240.0, 1.0);
}

}  // namespace
}  // namespace dd::testing
