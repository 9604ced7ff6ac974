#include <gtest/gtest.h>

#include <vector>

#include "tools/balance/balance_schedule.h"

namespace dd::sim {
namespace {

TEST(LookSchedule, PlaysTenMinutesThenQuarterHoursThenCheckinsWhileAwake) {
    struct Case {
        double after_seconds;
        double low;
        double high;
    };
    const std::vector<Case> cases = {
        {0.0, 600.0, 600.0},          // the first ten minutes are played through
        {600.0, 900.0, 900.0},        // then a look every quarter hour
        {2700.0, 3600.0, 3600.0},     // the last one at the hour
        {3600.0, 3600.0 + 3240.0, 3600.0 + 3960.0},  // then every check-in, a tenth early or late
        {15.5 * 3600.0, 24.0 * 3600.0, 24.0 * 3600.0},  // a look that would fall in the night waits for the morning
    };
    for (const Case& c : cases) {
        LookSchedule schedule(3600.0, 7);
        const double next = schedule.next_look(c.after_seconds);
        EXPECT_GE(next, c.low) << c.after_seconds;
        EXPECT_LE(next, c.high) << c.after_seconds;
    }
}

TEST(LookSchedule, TheLastLookBeforeSleepIsTheOneWhoseNextWouldFallAtNight) {
    const LookSchedule hourly(3600.0, 1);
    EXPECT_FALSE(hourly.last_before_sleep(14.9 * 3600.0));
    EXPECT_TRUE(hourly.last_before_sleep(15.0 * 3600.0));
    EXPECT_TRUE(hourly.last_before_sleep(24.0 * 3600.0 + 15.5 * 3600.0));
    EXPECT_FALSE(hourly.last_before_sleep(24.0 * 3600.0)) << "the morning's first look";
    EXPECT_FALSE(LookSchedule(3.0 * 3600.0, 1).last_before_sleep(12.9 * 3600.0));
    EXPECT_TRUE(LookSchedule(3.0 * 3600.0, 1).last_before_sleep(13.0 * 3600.0));
}

TEST(LookSchedule, TheSameSeedGivesTheSameLooks) {
    LookSchedule first(3600.0, 42), second(3600.0, 42);
    double at = 3600.0;
    while (at < 48 * 3600.0) {
        const double next = first.next_look(at);
        ASSERT_EQ(second.next_look(at), next);
        ASSERT_GT(next, at);
        at = next;
    }
}

}  // namespace
}  // namespace dd::sim
