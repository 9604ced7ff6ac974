/*
 * Checks the statistics page: its lines, the reset history, the chart and the plain texts made
 * from them. A fixture history is written into the save record, one call turns the game into a
 * view, and a second turns that view into sentences without needing the game again. The record
 * holds resets oldest first, the chart keeps that order and the table reverses it. Times are
 * formatted with an offset in seconds given by the caller, so results do not depend on the
 * machine's zone.
 */
#include "ui/models/stats_model.h"

#include <gmock/gmock.h>

#include <limits>

#include "services/game_sim.h"
#include "services/record_edit.h"
#include "ui/models/game_fixture.h"

namespace dd {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

// Starts each test with a new game that has no resets; a test that needs a history asks for it.
struct StatsModelTest : ::testing::Test {
    testing::GameFixture fixture;
    GameSim& game = fixture.game();

    // Three resets, oldest first, the last one of a run worth a thousand times the first.
    void play_three_resets() {
        edit_as_record(game, [](SaveRecord& r) {
            // The first figure is the time in all and the second that of this run: 90061 / 3600
            // shows as 25.0h and 3725 / 3600 as 1.0h.
            r.play_time = {90061.0, 3725.0};
            r.lifetime_run = BigNum::from_int(2500);
            r.lifetime_all = BigNum::from_float(4.2e13);
            r.best_run = BigNum::from_float(3e13);
            r.cores = BigNum::from_int(9);
            r.cores_spent = BigNum::from_int(6);
            // The totals agree with the history: 2 + 5 + 8 gives 15 earned, and 15 less the 6
            // spent leaves the 9 held.
            r.cores_earned = BigNum::from_int(15);
            r.prestige_count = 3;
            r.prestige_history = {{1'767'052'800, BigNum::from_int(2), BigNum::from_float(1e12)},
                                  {0, BigNum::from_int(5), BigNum::from_float(8e12)},
                                  {1'767'139'230, BigNum::from_int(8), BigNum::from_float(3e13)}};
        });
    }
};

TEST_F(StatsModelTest, LinesTableAndChartOfAFixtureHistory) {
    play_three_resets();
    const StatsView view = stats_model::stats_page(game, 0);
    EXPECT_THAT(view.lines, ElementsAre(StatLine{"Play time this run", "1.0h"}, StatLine{"Play time in all", "25.0h"},
                                        StatLine{"Caps earned this run", "2.500\nThousand Caps"},
                                        StatLine{"Caps earned in all", "42.000\nTrillion Caps"},
                                        StatLine{"Caps in the best run", "30.000\nTrillion Caps"},
                                        StatLine{"Cores earned", "15 Cores"}, StatLine{"Cores spent", "6 Cores"},
                                        StatLine{"Cores held", "9 Cores"}, StatLine{"Resets", "3"}));
    EXPECT_THAT(view.history, ElementsAre(HistoryRow{"2025-12-31 00:00", "30.000\nTrillion Caps", "8 Cores"},
                                          HistoryRow{"Unknown", "8.000\nTrillion Caps", "5 Cores"},
                                          HistoryRow{"2025-12-30 00:00", "1.000\nTrillion Caps", "2 Cores"}));
    // Bars are shares of the largest gain, 8: 2 / 8 is 0.25, 5 / 8 is 0.625 and the largest is 1.
    EXPECT_THAT(view.chart, ElementsAre(DoubleNear(0.25, 1e-12), DoubleNear(0.625, 1e-12), DoubleNear(1.0, 1e-12)));
    EXPECT_EQ(view.chart_name, "Fusion Cores per reset, oldest first: 2, 5, 8.");

    // The line break between number and name, used in the table, becomes a space here so that each
    // text is one line.
    EXPECT_THAT(stats_model::page_texts(view),
                ElementsAre("STATISTICS", "Play time this run: 1.0h", "Play time in all: 25.0h",
                            "Caps earned this run: 2.500 Thousand Caps", "Caps earned in all: 42.000 Trillion Caps",
                            "Caps in the best run: 30.000 Trillion Caps", "Cores earned: 15 Cores",
                            "Cores spent: 6 Cores", "Cores held: 9 Cores", "Resets: 3", "RESET HISTORY",
                            "2025-12-31 00:00: 30.000 Trillion Caps earned, 8 Cores",
                            "Unknown: 8.000 Trillion Caps earned, 5 Cores",
                            "2025-12-30 00:00: 1.000 Trillion Caps earned, 2 Cores",
                            "Fusion Cores per reset, oldest first: 2, 5, 8."));
}

TEST_F(StatsModelTest, EveryAmountFollowsTheNotation) {
    play_three_resets();
    // Only the notation changes, so the same 4.2e13 that read "42.000 Trillion" must now read
    // "42.0T".
    edit_as_record(game, [](SaveRecord& r) { r.notation = Notation::short_scale; });
    const StatsView view = stats_model::stats_page(game, 0);
    EXPECT_EQ(view.lines[3].value, "42.0T Caps");
    EXPECT_EQ(view.history.front().earned, "30.0T Caps");
}

TEST_F(StatsModelTest, AFreshGameHasNoHistoryAndAnEmptyChart) {
    const StatsView view = stats_model::stats_page(game, 0);
    EXPECT_TRUE(view.history.empty());
    EXPECT_TRUE(view.chart.empty());
    const std::vector<std::string> texts = stats_model::page_texts(view);
    // The last two texts are the heading and its placeholder, which also shows that no chart
    // sentence follows when there are no resets.
    EXPECT_THAT(std::vector<std::string>(texts.end() - 2, texts.end()), ElementsAre("RESET HISTORY", "No resets yet."));
}

TEST_F(StatsModelTest, ResetTimesInThePlayersZone) {
    // The stored time is judged before the offset is applied: -5 stays unknown although an hour
    // more would make it positive, and 253402300800 stays unknown although an hour less would fall
    // in 9999. The shifted time has to fit the calendar too, so a minute past the last second of
    // 9999 is refused. A negative result is fine if the stored time was positive: 30 less 3600 is
    // shown as a time in 1969.
    const std::tuple<std::int64_t, std::int64_t, const char*> cases[] = {
        {1'767'139'230, 0, "2025-12-31 00:00"},
        {1'767'139'230, -3600, "2025-12-30 23:00"},
        {1'767'139'230, 5 * 3600 + 1800, "2025-12-31 05:30"},
        {951'782'400, 0, "2000-02-29 00:00"},
        {0, 0, "Unknown"},
        {-5, 3600, "Unknown"},
        {std::numeric_limits<std::int64_t>::max(), 3600, "Unknown"},  // the zone's offset must not overflow it
        {std::numeric_limits<std::int64_t>::max(), -3600, "Unknown"},
        {1'000'000'000'000'000, 0, "Unknown"},  // beyond the calendar's years, not a wrapped "8210-08-10"
        {253'402'300'799, 0, "9999-12-31 23:59"},
        {253'402'300'799, 60, "Unknown"},
        {253'402'300'800, -3600, "Unknown"},
        {1'767'139'230, std::numeric_limits<std::int64_t>::max(), "Unknown"},
        {1'767'139'230, std::numeric_limits<std::int64_t>::min(), "Unknown"},
        {30, -3600, "1969-12-31 23:00"},
    };
    for (const auto& [unix, offset, text] : cases) EXPECT_EQ(stats_model::when_text(unix, offset), text) << unix;
}

}  // namespace
}  // namespace dd
