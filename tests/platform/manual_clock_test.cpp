/*
 * Steps a hand-driven clock and compares its wall and monotonic readings.
 */
#include <gtest/gtest.h>

#include "platform/manual_clock.h"

namespace dd {

TEST(ManualClock, WallClockCarriesTheFractionOfShortSteps) {
    ManualClock clock(1000);
    clock.advance(0.4);
    clock.advance(0.4);
    EXPECT_EQ(clock.unix_seconds(), 1000);
    clock.advance(0.4);
    // Three steps add up to 1.2 s: one whole second reaches the wall clock, while the monotonic
    // clock shows all 1200 ms.
    EXPECT_EQ(clock.unix_seconds(), 1001);
    EXPECT_EQ(clock.monotonic_ms(), 1200);
}

TEST(ManualClock, RefusesTimeThatIsNotForward) {
    ManualClock clock(50);
    clock.advance(-5.0);
    clock.advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.unix_seconds(), 50);
    EXPECT_EQ(clock.monotonic_us(), 0);
    clock.jump_wall(-86400);
    EXPECT_EQ(clock.unix_seconds(), 50 - 86400);
}

}  // namespace dd
