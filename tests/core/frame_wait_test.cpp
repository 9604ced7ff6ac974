// The wait between frames: its bounds, and far changes reached in equal steps.
#include "core/frame_wait.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace dd {
namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

TEST(FrameWait, SleepsUntilTheChangeWithinADisplayFrameAndHalfASecond) {
    struct Case {
        double seconds;
        int want_ms;
    };
    const std::vector<Case> cases = {
        {INF, 500},      {std::nan(""), 500}, {-INF, 16},   {-1.0, 16},   {0.0, 16},    {0.004, 16},
        {0.0301, 31},    {0.2, 200},          {0.5, 500},   {0.5004, 251}, {0.75, 375}, {15.0, 500},
        {14.7, 490},     {1e12, 500},
    };
    for (const Case& c : cases) EXPECT_EQ(frame_wait::ms_until(c.seconds), c.want_ms) << c.seconds;
}

// A still game waits for its autosave: the waits reach it in as few wakes as half-second steps would, the last
// one on time, never before it and never a millisecond per step after it.
TEST(FrameWait, AFarChangeIsReachedInEqualStepsLandingOnIt) {
    for (const double due : {0.9, 1.0, 7.3, 14.999, 15.0}) {
        double waited = 0.0;
        int wakes = 0;
        while (waited < due) {
            waited += frame_wait::ms_until(due - waited) / 1000.0;
            ++wakes;
        }
        EXPECT_EQ(wakes, static_cast<int>(std::ceil(due / 0.5 - 1e-9))) << due;
        EXPECT_LE(waited - due, 0.001 * wakes) << due;
    }
}

}  // namespace
}  // namespace dd
