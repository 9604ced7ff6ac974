/*
 * Checks what the balance tools write: the CSV tables, the SVG charts and short texts. Two small
 * hand-made inputs, a timeline and a ledger of two runs, go through the writers, and the tests
 * compare the resulting text or the chart's points before drawing. Some amounts reach 1e400, past
 * the largest double, so a step that turned them into a double too early would show. Files go to a
 * folder the fixture makes and removes for each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/balance/balance_ledger_report.h"
#include "tools/balance/balance_plot.h"
#include "tools/balance/balance_report.h"
#include "tools/balance/balance_svg_writer.h"

namespace dd::sim {
namespace {

// Each amount is a mantissa and a power of ten, so BigNum(2.5, 3) is 2500. The two middle samples
// have earned the same, which makes a stretch with no income, and the event at 2000 s falls
// between them.
Timeline small_timeline() {
    Timeline timeline;
    timeline.samples = {{0.0, BigNum(4.0, 0), BigNum(), BigNum(), BigNum(), BigNum()},
                        {1800.0, BigNum(2.5, 3), BigNum(8.3, 1), BigNum(3.0, 4), BigNum(), BigNum(3.0, 4)},
                        {2700.0, BigNum(2.5, 3), BigNum(9.0, 1), BigNum(3.0, 4), BigNum(), BigNum(3.0, 4)},
                        {3600.0, BigNum(1.0, 400), BigNum(1.2, 398), BigNum(5.0, 400), BigNum(3.0, 1), BigNum(5.0, 400)}};
    timeline.events = {{0.0, "first Scrap Yard", BigNum()}, {2000.0, "Rusty \"Kell\" hired", BigNum(9.0, 1)}};
    return timeline;
}

// The first run is closed; the second is still going, so its reset stays unset. Moments count from
// the start of the simulation: the second run's 39 hours are 9 hours after its own start at 30.
Ledger two_runs() {
    Ledger ledger;
    RunRecord first;
    first.first_foreman_seconds = 270.0;
    first.reset_seconds = 30 * 3600.0;
    first.cores_after = BigNum(4.4, 1);
    first.peak_caps_per_second = BigNum(2.0, 9);
    first.peak_seconds = 27 * 3600.0;
    first.caps_earned = BigNum(2.0, 13);
    first.caps_promised = BigNum(5.0, 13);
    // Filled by position: looks, dry looks, longest dry streak, longest cycle, longest caps cycle,
    // achievements. Swapping two fields of the same type would still compile and mix up the
    // numbers.
    first.arrivals = {28, 9, 4, 40 * 3600.0, 2 * 3600.0, 0};
    RunRecord second;
    second.run = 2;
    second.start_seconds = 30 * 3600.0;
    second.first_foreman_seconds = 30.1 * 3600.0;
    second.trade_network_seconds = 34.5 * 3600.0;
    second.cores_before = BigNum(4.0, 1);
    second.peak_caps_per_second = BigNum(3.0, 9);
    second.previous_peak_seconds = 39 * 3600.0;
    second.previous_total_seconds = 42 * 3600.0;
    second.caps_earned = BigNum(3.0, 13);
    second.caps_promised = BigNum(3.5, 13);
    ledger.runs = {first, second};
    ledger.days = {{1, BigNum(1.5, 9), BigNum(), 70, BigNum(1.0, 12), {15, 2, 1, 1800.0, 900.0, 0}},
                   {2, BigNum(3.0, 3), BigNum(4.0, 1), 4, BigNum(), {}}};
    return ledger;
}

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BalanceOutput : public ::testing::Test {
protected:
    // One folder per test: the tests run as parallel processes.
    BalanceOutput()
        : folder(std::filesystem::temp_directory_path() /
                 ("dd_balance_output_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        std::filesystem::create_directories(folder);
    }
    ~BalanceOutput() override {
        std::error_code ignored;
        // The overload with an error code reports a failure instead of throwing, since a throw
        // from a destructor would end the whole test process.
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_F(BalanceOutput, TheCsvMergesSamplesAndEventsInTimeOrderAndKeepsHugeAmounts) {
    ASSERT_TRUE(write_csv(folder / "run.csv", small_timeline()));
    const std::string text = read(folder / "run.csv");
    EXPECT_EQ(text.rfind("hours,caps,caps_per_second,run_earned,cores,log10_caps,log10_caps_per_second,event\n", 0),
              0u);
    EXPECT_NE(text.find("1e400,1.2e398,5e400,3e1,400.0000,398.0792,"), std::string::npos) << text;
    // 2000 s is 0.5556 hours. An event row fills just its time, the caps per second, their
    // logarithm, log10(90) = 1.9542, and the text, whose inner quotes are doubled as CSV needs.
    EXPECT_NE(text.find("0.5556,,9e1,,,,1.9542,\"Rusty \"\"Kell\"\" hired\""), std::string::npos) << text;
    EXPECT_LT(text.find("Rusty"), text.find("1.0000,")) << "an event goes before the later samples";
    EXPECT_FALSE(write_csv(folder / "missing" / "run.csv", small_timeline()));
}

TEST_F(BalanceOutput, ThePlotHasItsCurvesALegendAxesAndNights) {
    const Chart chart = money_chart(small_timeline(), two_runs(), "greedy <test>", {{16.0, 24.0}});
    const PlotOutcome outcome = write_plot(folder / "run.svg", chart);
    ASSERT_TRUE(outcome.written) << outcome.note;
    const std::string svg = read(folder / "run.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    for (const char* label : {"log10 caps per second that arrived", "Fusion Core reset", "hours", "night"}) {
        EXPECT_NE(svg.find(label), std::string::npos) << label;
    }
    EXPECT_NE(draw_svg_chart(chart).find(SHADE_COLOUR), std::string::npos) << "the night is shaded";

    // What arrived between two samples, per second; nothing arriving is a gap in the curve.
    ASSERT_EQ(chart.series.size(), 3u);
    const auto& arrived = chart.series[2].points;
    ASSERT_EQ(arrived.size(), 3u);
    // Four samples give three stretches. In the first, 30000 caps came in 1800 s; the last brought
    // 5e400 in 900 s, beside which the earlier 30000 vanish. The expected value there adds 400
    // outside the logarithm because 5e400 does not fit a double.
    EXPECT_NEAR(arrived[0].second, std::log10(3e4 / 1800.0), 1e-9);
    EXPECT_TRUE(std::isnan(arrived[1].second));
    EXPECT_NEAR(arrived[2].second, 400.0 + std::log10(5.0 / 900.0), 1e-9);

    // One point stands on each side of the gap, so each starts its own line: two M commands and no
    // L. A drawing that skipped the gap would join them with an L.
    const std::string built_in = draw_svg_chart(
        {"a <b> & c", "hours", "log10", {{"log10 caps", "#b5532a", {{0.0, 0.6}, {1.0, std::nan("")}, {2.0, 3.0}}}},
         {1.5}, "reset", false, 0.7, {}, ""});
    EXPECT_NE(built_in.find("a &lt;b&gt; &amp; c"), std::string::npos);
    EXPECT_EQ(built_in.find("<b>"), std::string::npos);
    const std::size_t start = built_in.find("<path d=\"") + 9;
    const std::string path = built_in.substr(start, built_in.find('"', start) - start);
    EXPECT_EQ(std::count(path.begin(), path.end(), 'M'), 2) << "a gap in the data starts a new line: " << path;
    EXPECT_EQ(path.find('L'), std::string::npos) << path;
    EXPECT_NE(built_in.find("stroke-dasharray"), std::string::npos) << "the reset is marked";
}

// Each run, the one still going too, has two bars side by side: what arrived and what the header promised.
TEST_F(BalanceOutput, TheRunsChartSetsEachRunsEarningsBesideItsPromise) {
    const Chart chart = run_earnings_chart(two_runs(), "earnings");
    ASSERT_EQ(chart.series.size(), 2u);
    const double half = chart.bar_width / 2;
    // Pairs are compared for exact equality, so the heights are written as the power of ten plus
    // log10 of the mantissa; another way to the same number could differ in the last bit. Bars
    // stand half a width to either side of the run's number, earnings left and promise right.
    EXPECT_THAT(chart.series[0].points,
                ::testing::ElementsAre(std::pair<double, double>(1.0 - half, 13.0 + std::log10(2.0)),
                                       std::pair<double, double>(2.0 - half, 13.0 + std::log10(3.0))));
    EXPECT_THAT(chart.series[1].points,
                ::testing::ElementsAre(std::pair<double, double>(1.0 + half, 13.0 + std::log10(5.0)),
                                       std::pair<double, double>(2.0 + half, 13.0 + std::log10(3.5))));
    const std::string svg = draw_svg_chart(chart);
    EXPECT_NE(svg.find("<rect x="), std::string::npos);
    EXPECT_EQ(svg.find("<path d=\"M"), std::string::npos) << "bars, not a line";
}

// The columns are the ones a spreadsheet of earlier tunings expects; a moment not reached is an empty field.
TEST_F(BalanceOutput, RunsAndDaysGoToCsvWithEmptyFieldsForWhatWasNotReached) {
    ASSERT_TRUE(write_runs_csv(folder / "runs.csv", two_runs()));
    // An amount of zero is written as 0, not left empty like an unset moment. 270 s becomes 0.0750
    // hours, and the 42 hours in the second row count from the start of the simulation, not of the
    // run.
    EXPECT_EQ(read(folder / "runs.csv"),
              "run,start_h,first_foreman_h,trade_network_h,reset_h,cores_before,cores_after,peak_caps_per_s,"
              "caps_earned,caps_promised,previous_total_h,looks,dry_looks,longest_dry_streak,longest_cycle_h,"
              "longest_caps_cycle_h,achievements\n"
              "1,0.0000,0.0750,,30.0000,0,4.4e1,2e9,2e13,5e13,,28,9,4,40.0000,2.0000,0\n"
              "2,30.0000,30.1000,34.5000,,4e1,,3e9,3e13,3.5e13,42.0000,0,0,0,0.0000,0.0000,0\n");
    ASSERT_TRUE(write_daily_csv(folder / "days.csv", two_runs()));
    EXPECT_EQ(read(folder / "days.csv"),
              "day,caps_per_s,cores_held,new_things,caps_earned,looks,dry_looks,longest_dry_streak,longest_cycle_h,"
              "longest_caps_cycle_h,achievements\n"
              "1,1.5e9,0,70,1e12,15,2,1,0.5000,0.2500,0\n2,3e3,4e1,4,0,0,0,0,0.0000,0.0000,0\n");
    EXPECT_FALSE(write_runs_csv(folder / "missing" / "runs.csv", two_runs()));

    // The second run matched the first run's peak after 9 hours; the first took 27 hours to reach it.
    EXPECT_EQ(share_of_previous_climb(two_runs(), 0), std::nullopt);
    EXPECT_DOUBLE_EQ(share_of_previous_climb(two_runs(), 1).value_or(0.0), 9.0 / 27.0);
    // It earned the first run's caps after 12 hours; the first run lasted 30.
    EXPECT_EQ(share_of_previous_run(two_runs(), 0), std::nullopt);
    EXPECT_DOUBLE_EQ(share_of_previous_run(two_runs(), 1).value_or(0.0), 12.0 / 30.0);
}

TEST(BalanceText, AmountsAndClockTimesReadOnOneLine) {
    EXPECT_EQ(clock_text(0.0), "0:00");
    // Hours run on past 24 instead of starting a new day, and the ten seconds are not shown.
    EXPECT_EQ(clock_text(26 * 3600.0 + 4 * 60.0 + 10.0), "26:04");
    EXPECT_EQ(one_line_amount(BigNum(1.5, 3)).find('\n'), std::string::npos);
    // Zero has no logarithm, and the text for it is NaN, not a minus infinity.
    EXPECT_EQ(log10_text(BigNum()), "NaN");
}

}  // namespace
}  // namespace dd::sim
