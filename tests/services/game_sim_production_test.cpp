/*
 * Checks what ventures produce over time, during play through frame, tick and play_stretch, and
 * during absences through apply_elapsed and its summary. SetUp leaves a booted game with no caps
 * and an empty record of sounds and signals, and holding then puts a venture into a known state.
 * Ventures form a chain in which a later one returns copies to the one before it, and expected
 * amounts follow from cycle lengths, such as 0.6 s for scrap and 3 s for water.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/formulas.h"
#include "game_fixture.h"

namespace dd::testing {
namespace {

class GameProductionTest : public GameTest {
protected:
    // forget comes last so that what booting and the edit to the save recorded does not count in
    // the tests.
    void SetUp() override {
        boot();
        clock.advance(1.0);  // past the sound board's first cooldowns
        set_up([&](SaveRecord& r) { r.caps = BigNum(); });
        world->forget();
    }

    // A venture holding copies, its gate opened by copies bought of the one before it.
    void holding(const std::string& id, std::int64_t copies, bool foreman = false,
                 std::optional<double> progress = std::nullopt) {
        // Empty for the first venture of the chain, which has no gate to open.
        const std::string previous = game().previous_id(id);
        set_up([&](SaveRecord& r) {
            // Purchases already set for the previous venture are kept. Only bought is raised,
            // never owned, so the previous venture gets its gate count without copies that could
            // produce.
            if (!previous.empty() && venture_entry(r, previous).bought.is_zero()) {
                venture_entry(r, previous).bought = BigNum::from_int(25);
            }
            SaveBusiness& entry = venture_entry(r, id);
            entry.owned = entry.bought = BigNum::from_int(copies);
            entry.has_manager = foreman;
            // A foreman's venture starts out running; without one it waits for try_start, even if
            // it was running before this call.
            entry.running = foreman;
            // Without a given progress the venture keeps the one it had, so a test that repeats
            // holding may need to pass 0.0.
            if (progress) entry.progress = *progress;
        });
    }
};

TEST_F(GameProductionTest, AFrameCreditsAtMostOneSecond) {
    holding("scrap", 1, true);
    // Five seconds are offered and one is credited: 1.0 s is one cycle of 0.6 s and 0.4 s into the
    // next.
    game().frame(5.0);
    EXPECT_TRUE(game().state().caps.matches_int(1));  // one 0.6 s cycle fits into the one second credited
    EXPECT_NEAR(venture("scrap").progress, 0.4, 1e-9);
    // A frame of no length must neither move progress nor repeat the sound and signal.
    game().frame(0.0);
    EXPECT_NEAR(venture("scrap").progress, 0.4, 1e-9);
    EXPECT_EQ(world->sounds(), std::vector<std::string>{"collect"});
    EXPECT_EQ(world->signals(), std::vector<std::string>{"caps_changed"});

    // An isolated game holds the same state, but its simulation is off: frames move nothing.
    const SaveRecord running = game().to_save_data();
    // The second argument boots the isolated game. The running state is then loaded into it, so an
    // unmoved progress cannot be put down to a stopped venture.
    boot(game_content("basic"), true);
    game().load_record(running);
    game().frame(0.5);
    EXPECT_NEAR(venture("scrap").progress, 0.4, 1e-9);
}

// A stretch played in one jump, as the balance bots play, produces as a tick does, counts whole as played, and
// is not credited again by the return from an absence after it.
TEST_F(GameProductionTest, AStretchOfPlayProducesAndCountsAsTimePlayedOnce) {
    holding("scrap", 1);
    ASSERT_TRUE(game().try_start("scrap"));
    // The clock moves together with the stretch, so the absence further down is measured from the
    // end of it.
    clock.advance(3600.0);
    game().play_stretch(3600.0);
    // 3600 s would hold 6000 cycles of 0.6 s, but without a foreman the venture stops after the
    // one that was started.
    EXPECT_TRUE(game().state().lifetime_run.matches_int(1));
    EXPECT_DOUBLE_EQ(game().state().play_time.played_seconds, 3600.0);
    EXPECT_DOUBLE_EQ(game().state().play_time.run_seconds, 3600.0);
    // If the stretch were credited again on return, the total would come to 7301 instead of 3701.
    game().on_lifecycle(LifecycleEvent::window_focus_lost);
    clock.advance(100.0);
    game().on_lifecycle(LifecycleEvent::window_focus_gained);
    // The absence's hundred seconds, and the second the fixture moved the clock before the stretch.
    EXPECT_DOUBLE_EQ(game().state().play_time.played_seconds, 3701.0);
}

TEST_F(GameProductionTest, AManualCycleRunsOnceAndStops) {
    holding("scrap", 1);
    ASSERT_TRUE(game().try_start("scrap"));
    EXPECT_EQ(world->signals(), std::vector<std::string>{"state_changed"});
    game().tick(0.6);
    EXPECT_TRUE(game().state().caps.matches_int(1));
    EXPECT_TRUE(game().state().lifetime_run.matches_int(1));
    EXPECT_TRUE(game().state().best_run.matches_int(1));
    EXPECT_FALSE(venture("scrap").running);
    EXPECT_DOUBLE_EQ(venture("scrap").progress, 0.0);
    EXPECT_TRUE(venture("scrap").owned.matches_int(1));
    // The venture has stopped, so the same time again earns nothing.
    game().tick(0.6);
    EXPECT_TRUE(game().state().caps.matches_int(1));
    // The vector is wrapped in parentheses because the comma inside its braces would otherwise
    // split the macro's arguments.
    EXPECT_EQ(world->sounds(), (std::vector<std::string>{"click", "collect"}));
}

// Copies that a venture returns raise owned but not bought, and the price does not move with them.
TEST_F(GameProductionTest, ReturnedCopiesAreNotPurchases) {
    holding("water", 1);
    // Starting scrap from zero copies makes the count afterwards exactly what was returned.
    set_up([&](SaveRecord& r) { venture_entry(r, "scrap").owned = BigNum(); });
    ASSERT_TRUE(game().try_start("water"));
    game().tick(3.0);
    // One water copy returns 15 scrap in its cycle of 3 s, while the 25 purchases set by holding
    // stay as they were.
    EXPECT_TRUE(venture("scrap").owned.matches_int(15));
    EXPECT_TRUE(venture("scrap").bought.matches_int(25));
    EXPECT_TRUE(venture("water").owned.matches_int(1));
    EXPECT_TRUE(game().unit_cost("scrap").matches_int(4));
    EXPECT_TRUE(game().state().caps.is_zero());  // a middle venture pays no caps
    EXPECT_EQ(world->sounds(), (std::vector<std::string>{"click", "collect"}));
    // No caps_changed follows, since this cycle pays in copies only.
    EXPECT_EQ(world->signals(), std::vector<std::string>{"state_changed"});
}

TEST_F(GameProductionTest, TheLastVenturePaysAndReturns) {
    holding("network", 2);
    const BigNum mill_bought = venture("mill").bought;
    ASSERT_TRUE(game().try_start("network"));
    game().tick(10.0);
    // Two copies are held, so each pays 5000 caps and returns 100 mills.
    EXPECT_TRUE(game().state().caps.matches_int(10000));
    EXPECT_TRUE(venture("mill").owned.matches_int(200));
    EXPECT_TRUE(venture("mill").bought.eq_approx(mill_bought));
}

TEST_F(GameProductionTest, AForemanKeepsRunning) {
    holding("scrap", 1, true);
    // tick takes its time whole, without the limit of one second that frame applies: 2.0 s is
    // three cycles of 0.6 s and 0.2 s over.
    game().tick(2.0);
    EXPECT_TRUE(game().state().caps.matches_int(3));
    EXPECT_TRUE(venture("scrap").running);
    EXPECT_NEAR(venture("scrap").progress, 0.2, 1e-9);
}

// The quote names the first obstacle in the order the card shows them; the start it refuses does nothing at all.
TEST_F(GameProductionTest, RefusedStartsAreSilent) {
    // Unlike holding, this leaves the previous venture alone, so a closed gate stays closed, and
    // it can set a venture running without a foreman.
    auto set = [this](const std::string& id, std::int64_t copies, bool running, bool foreman) {
        set_up([&](SaveRecord& r) {
            SaveBusiness& entry = venture_entry(r, id);
            entry.owned = entry.bought = BigNum::from_int(copies);
            entry.running = running;
            entry.has_manager = foreman;
        });
    };
    set("scrap", 1, true, false);   // already running
    set("water", 2, true, true);    // a foreman runs it
    set("mill", 5, false, false);   // locked: 25 water stands open it
    set("network", 0, false, false);  // nothing to run
    // water is both running and run by a foreman, and automated is the reason given, so that check
    // comes before the one for running.
    const std::vector<std::pair<const char*, Refusal>> cases = {
        {"scrap", Refusal::running}, {"water", Refusal::automated}, {"mill", Refusal::locked},
        {"network", Refusal::no_copies}, {"nowhere", Refusal::missing},
    };
    for (const auto& [id, refusal] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(game().quote_start(id).refusal, refusal);
        EXPECT_FALSE(game().try_start(id));
    }
    set("water", 0, false, true);
    EXPECT_EQ(game().quote_start("water").refusal, Refusal::automated) << "a foreman's venture, its copies spent";
    EXPECT_FALSE(game().try_start("water"));
    // Checked once after all the attempts, so a sound, signal or notice from any one of them would
    // fail here.
    EXPECT_TRUE(world->sounds().empty());
    EXPECT_TRUE(world->signals().empty());
    EXPECT_TRUE(world->notices().empty());
}

// Gives the tests on absences a suite name of their own over the same fixture.
class OfflineTest : public GameProductionTest {};

TEST_F(OfflineTest, AbsencesAreClampedAndReported) {
    struct Case {
        const char* name;
        std::int64_t seconds;
        // The seconds that count for production, which can be fewer than those that passed.
        std::int64_t credited;
        std::int64_t caps;  // one foreman scrap heap: a cap per 0.6 s
        bool capped;
        bool clock_issue;
    };
    // At 0.6 s a cycle, 60 s give 100 caps and the limit of 43200 s gives 72000. A negative
    // absence credits nothing, and the longest one is both capped and marked as a clock problem.
    const std::vector<Case> cases = {
        {"a minute", 60, 60, 100, false, false},
        {"past the cap", 100000, 43200, 72000, true, false},
        {"backwards", -80, 0, 0, false, true},
        {"too long to trust", 400000000, 43200, 72000, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one game, so caps and progress are set back each time; a leftover part of
        // a cycle could add a cap to the next row.
        set_up([&](SaveRecord& r) { r.caps = BigNum(); });
        holding("scrap", 1, true, 0.0);
        const OfflineReport report = game().apply_elapsed(c.seconds);
        // The report keeps the time as it was given, negative values included, beside the time
        // credited.
        EXPECT_EQ(report.raw_elapsed, c.seconds);
        EXPECT_EQ(report.elapsed, c.credited);
        EXPECT_TRUE(report.earned.matches_int(c.caps));
        EXPECT_TRUE(game().state().caps.matches_int(c.caps));
        EXPECT_EQ(report.capped, c.capped);
        EXPECT_EQ(report.clock_issue, c.clock_issue);
        EXPECT_TRUE(report.should_popup);
        // scrap is the first of the chain and has no earlier venture to return copies to.
        EXPECT_FALSE(report.returned);
        EXPECT_TRUE(venture("scrap").owned.matches_int(1));
    }
}

TEST_F(OfflineTest, SummariesSayWhatHappened) {
    const std::string cap_line = "Offline earnings are capped at " + Formulas::format_duration(43200) + ".";
    const std::string backward = "The device clock moved backward, so offline time was ignored.";
    const std::string too_long = "The recorded absence was too long to trust, so offline earnings were limited.";
    holding("scrap", 1, true);
    EXPECT_EQ(game().offline_summary(std::nullopt), "");
    // Nothing was credited, so the warning is the whole text, with no sentence about earnings.
    EXPECT_EQ(game().offline_summary(game().apply_elapsed(-80)), backward);
    EXPECT_EQ(game().offline_summary(game().apply_elapsed(60)),
              "While you were away for 1m, your ventures earned 100 Caps.");
    const std::string capped = game().offline_summary(game().apply_elapsed(100000));
    // The limit is explained at the end of the text, whereas the warning about a too long absence
    // stands at its start, as checked below.
    EXPECT_EQ(capped.substr(capped.size() - cap_line.size()), cap_line);
    // The player is told the whole absence; the cap sentence says what was credited of it.
    EXPECT_EQ(capped.rfind("While you were away for " + Formulas::format_duration(100000) + ", ", 0), 0u);
    // 100000 / 3600 is 27.78, shown with one decimal.
    EXPECT_EQ(Formulas::format_duration(100000), "27.8h");
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with this line.
    EXPECT_EQ(game().offline_summary(game().apply_elapsed(400000000)).rfind(too_long + "\n", 0), 0u);

    set_up([&](SaveRecord& r) { venture_entry(r, "scrap").progress = 0.0; });
    holding("water", 1, true);
    // 30 s make 50 cycles of one cap each. The copies water returns during the same absence add
    // nothing to these earnings.
    EXPECT_EQ(game().offline_summary(game().apply_elapsed(30)),
              "While you were away for 30s, your ventures earned 50 Caps and returned copies to earlier ventures.");
    // With no scrap copies nothing is earned, which leaves the returned copies as the only news in
    // the summary.
    set_up([&](SaveRecord& r) { venture_entry(r, "scrap").owned = BigNum(); });
    const OfflineReport only_returns = game().apply_elapsed(30);
    EXPECT_TRUE(only_returns.returned);
    EXPECT_EQ(game().offline_summary(only_returns),
              "While you were away for 30s, your ventures returned copies to earlier ventures.");
}

TEST_F(OfflineTest, EachKindOfVentureTakesTheAbsenceItsOwnWay) {
    holding("scrap", 2);  // held, never started
    OfflineReport report = game().apply_elapsed(600);
    EXPECT_TRUE(report.earned.is_zero());
    EXPECT_TRUE(game().state().caps.is_zero());
    // Ten minutes away, but with nothing produced there is nothing to report.
    EXPECT_FALSE(report.should_popup);

    ASSERT_TRUE(game().try_start("scrap"));
    report = game().apply_elapsed(600);
    EXPECT_TRUE(report.earned.matches_int(2));  // one manual cycle, however long the absence
    EXPECT_FALSE(venture("scrap").running);
    EXPECT_TRUE(venture("scrap").owned.matches_int(2));

    holding("scrap", 2, true, 0.3);
    set_up([&](SaveRecord& r) {
        venture_entry(r, "scrap").running = false;  // a foreman's venture ends running, even if it was stopped
        r.caps = BigNum();
    });
    report = game().apply_elapsed(60);
    EXPECT_TRUE(report.earned.matches_int(200));  // floor(60.3 / 0.6) = 100 cycles of 2 caps
    EXPECT_TRUE(venture("scrap").running);
    // 60.3 s less 100 cycles of 0.6 s leaves the 0.3 it began with; the tolerance allows for
    // rounding in the division.
    EXPECT_NEAR(venture("scrap").progress, 0.3, 1e-6);
}

TEST_F(OfflineTest, ShortAbsencesStayQuietUnlessTheClockIsWrong) {
    holding("scrap", 1, true);
    // Ten seconds do earn caps with a foreman at work, yet that is too short an absence for a
    // popup.
    EXPECT_FALSE(game().apply_elapsed(10).should_popup);
    set_up([&](SaveRecord& r) { venture_entry(r, "scrap").owned = BigNum(); });
    // A clock that went back by a single second brings the popup even though nothing was earned.
    const OfflineReport report = game().apply_elapsed(-1);
    EXPECT_TRUE(report.earned.is_zero());
    EXPECT_TRUE(report.should_popup);
}

}  // namespace
}  // namespace dd::testing
