#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/balance/balance_simulation.h"

namespace dd::sim {
namespace {

std::filesystem::path shipped() { return DD_SOURCE_DIR; }

BalanceSettings short_run(Strategy strategy, double hours, Stepping stepping = Stepping::jumps) {
    BalanceSettings settings;
    settings.strategy = strategy;
    settings.hours = hours;
    settings.stepping = stepping;
    return settings;
}

// Jumping from one cycle end to the next must play the game the frames would: the same purchases in the same
// order, at nearly the same times (a frame-stepped tap lands up to a frame late on every manual cycle).
TEST(BalanceSimulation, JumpsBuyWhatFramesBuyAtNearlyTheSameTimes) {
    const BalanceResult jumped = simulate(shipped(), short_run(Strategy::greedy, 0.25));
    const BalanceResult framed = simulate(shipped(), short_run(Strategy::greedy, 0.25, Stepping::frames));

    ASSERT_GE(jumped.timeline.events.size(), 4u);
    ASSERT_EQ(jumped.timeline.events.size(), framed.timeline.events.size());
    for (std::size_t i = 0; i < jumped.timeline.events.size(); ++i) {
        const TimelineEvent& jump = jumped.timeline.events[i];
        const TimelineEvent& frame = framed.timeline.events[i];
        EXPECT_EQ(jump.what, frame.what);
        EXPECT_NEAR(jump.seconds, frame.seconds, 1.0 + 0.05 * frame.seconds) << jump.what;
    }
    EXPECT_LT(jumped.steps * 20, framed.steps) << "jumps should take far fewer steps than frames";
}

// The idle player is away between looks: nothing it owns changes until it comes back, and then the absence is
// credited at once by the game's offline rules.
TEST(BalanceSimulation, AnIdlePlayerIsCreditedOnlyWhenItComesBack) {
    BalanceSettings settings = short_run(Strategy::idle, 4.0);
    settings.checkin_minutes = 60.0;
    const BalanceResult result = simulate(shipped(), settings);

    const auto earned_at = [&](double hours) {
        const auto& samples = result.timeline.samples;
        const auto found = std::find_if(samples.begin(), samples.end(),
                                        [&](const TimelineSample& sample) { return sample.seconds >= hours * 3600.0; });
        return found == samples.end() ? BigNum() : found->run_earned;
    };
    const BigNum after_first_look = earned_at(1.05);
    EXPECT_TRUE(earned_at(1.9).eq_approx(after_first_look)) << "earnings moved while the player was away";
    EXPECT_TRUE(earned_at(2.3).gt(after_first_look)) << "the absence was never credited";
    EXPECT_LT(result.steps, 200) << "an absence is one step, not one per cycle";
}

TEST(BalanceSimulation, EventsComeInTimeOrderAndStartWithTheFirstYard) {
    const BalanceResult result = simulate(shipped(), short_run(Strategy::greedy, 1.0));
    ASSERT_FALSE(result.timeline.events.empty());
    EXPECT_EQ(result.timeline.events.front().what, "first Scrap Yard");
    EXPECT_DOUBLE_EQ(result.timeline.events.front().seconds, 0.0);
    EXPECT_TRUE(std::is_sorted(result.timeline.events.begin(), result.timeline.events.end(),
                               [](const auto& a, const auto& b) { return a.seconds < b.seconds; }));
    ASSERT_FALSE(result.timeline.samples.empty());
    EXPECT_NEAR(result.timeline.samples.back().seconds, 3600.0, 1e-6);
}

// A bot that spends every cap on cheap copies as they come never reaches the dear ventures: saving for the next
// one is what brings the chain up to the Fuel Still within the first eight hours.
TEST(BalanceSimulation, AGreedyPlayerSavesForTheNextVentures) {
    const BalanceResult result = simulate(shipped(), short_run(Strategy::greedy, 8.0));
    const auto& events = result.timeline.events;
    const auto reached = [&](const std::string& what) {
        return std::any_of(events.begin(), events.end(), [&](const TimelineEvent& event) { return event.what == what; });
    };
    EXPECT_TRUE(reached("first Radio Shack"));
    EXPECT_TRUE(reached("first Fuel Still"));
}

// A reset closes one run and opens the next at the same moment; the cores it brought are what the next run holds,
// and a returning player hires its first foreman while it plays the new run through. What arrived is counted
// once: the days hold every cap of the runs closed before the last day's end, and no more than all runs earned
// (what arrives at the very end, such as the last morning's credit, falls after the last day).
TEST(BalanceSimulation, TheLedgerFollowsEachRunAndEachDay) {
    constexpr int DAYS = 4;  // the first resets come on the second and third days
    for (const Strategy strategy : {Strategy::greedy, Strategy::idle}) {
        SCOPED_TRACE(strategy == Strategy::greedy ? "greedy" : "idle");
        const BalanceResult result = simulate(shipped(), short_run(strategy, DAYS * 24.0));
        const auto& runs = result.ledger.runs;
        ASSERT_GE(runs.size(), 2u);
        for (std::size_t index = 1; index < runs.size(); ++index) {
            const RunRecord& closed = runs[index - 1];
            const RunRecord& next = runs[index];
            ASSERT_TRUE(closed.reset_seconds && closed.cores_after);
            EXPECT_EQ(next.start_seconds, *closed.reset_seconds);
            EXPECT_TRUE(closed.cores_after->gt(closed.cores_before));
            if (next.start_seconds >= result.simulated_seconds) continue;  // a reset at the last moment
            ASSERT_TRUE(next.first_foreman_seconds) << "run " << next.run;
            EXPECT_LE(*next.first_foreman_seconds - next.start_seconds, 600.0) << "run " << next.run;
        }
        EXPECT_FALSE(runs.back().reset_seconds);

        ASSERT_EQ(result.ledger.days.size(), static_cast<std::size_t>(DAYS));
        EXPECT_EQ(result.ledger.days.back().day, DAYS);
        EXPECT_GT(result.ledger.days.front().new_things, 20) << "every venture and foreman is new on the first day";
        const auto going = std::find_if(runs.rbegin(), runs.rend(), [&](const RunRecord& run) {
            return run.start_seconds < result.ledger.days.back().day * 24 * 3600.0;
        });
        EXPECT_TRUE(result.ledger.days.back().cores_held.eq_approx(going->cores_before))
            << "the day ends with the cores of the run going then";

        const double last_close = DAYS * 24 * 3600.0;
        BigNum by_runs, by_closed_runs, by_days;
        int looks_by_runs = 0, looks_by_days = 0, achievements_by_runs = 0, achievements_by_days = 0;
        for (const RunRecord& run : runs) {
            by_runs = by_runs.add(run.caps_earned);
            if (run.reset_seconds && *run.reset_seconds < last_close) by_closed_runs = by_closed_runs.add(run.caps_earned);
            looks_by_runs += run.arrivals.looks;
            achievements_by_runs += run.arrivals.achievements;
            if (run.start_seconds >= result.simulated_seconds) continue;  // a reset at the last moment
            const std::size_t index = static_cast<std::size_t>(run.run - 1);
            if (index > 0 && run.reset_seconds && run.caps_earned.gte(runs[index - 1].caps_earned)) {
                ASSERT_TRUE(run.previous_total_seconds) << "run " << run.run << " earned the previous run's caps";
                EXPECT_LE(*run.previous_total_seconds, *run.reset_seconds);
            }
            EXPECT_LE(run.arrivals.dry_looks, run.arrivals.looks);
            EXPECT_LE(run.arrivals.longest_dry_streak, run.arrivals.dry_looks);
            EXPECT_LE(run.arrivals.longest_caps_cycle_seconds, run.arrivals.longest_cycle_seconds);
            EXPECT_GT(run.arrivals.longest_caps_cycle_seconds, 0.0) << "the yard pays caps in every run";
            EXPECT_TRUE(run.caps_promised.gt(BigNum())) << "run " << run.run;
        }
        for (const DayRecord& day : result.ledger.days) {
            by_days = by_days.add(day.caps_earned);
            looks_by_days += day.arrivals.looks;
            achievements_by_days += day.arrivals.achievements;
        }
        EXPECT_TRUE(by_days.lte(by_runs)) << by_days.to_float() << " " << by_runs.to_float();
        EXPECT_TRUE(by_closed_runs.lte(by_days)) << by_closed_runs.to_float() << " " << by_days.to_float();
        EXPECT_TRUE(by_closed_runs.gt(BigNum())) << "a run closed within the days";
        EXPECT_LE(looks_by_days, looks_by_runs);
        EXPECT_LE(looks_by_runs, looks_by_days + 1) << "only a look at the very end falls after the last day";
        EXPECT_GT(looks_by_runs, 40) << "looks after each run's first hour, hourly for the greedy player";
        // An achievement is counted once, in the run and on the day it was reached, and among the day's new things.
        EXPECT_GT(result.ledger.days.front().arrivals.achievements, 0) << "the first yard is one";
        EXPECT_LE(result.ledger.days.front().arrivals.achievements, result.ledger.days.front().new_things);
        EXPECT_LE(achievements_by_days, achievements_by_runs);
    }
}

}  // namespace
}  // namespace dd::sim
