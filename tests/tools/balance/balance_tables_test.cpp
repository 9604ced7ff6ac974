/*
 * Feeds ledgers built by hand to the report's print functions, captures the text through a string
 * stream and checks its wording. A case fills in the fields its table is about and leaves the
 * others at their defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/balance/balance_ledger_report.h"

namespace dd::sim {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string printed(void (*print)(std::ostream&, const Ledger&), const Ledger& ledger) {
    std::ostringstream out;
    print(out, ledger);
    return out.str();
}

// A second run that began at 26:00 and hired its first foreman 3 min 51 s in, the Trade Network 4 h 30 min in.
Ledger one_run_in_progress() {
    Ledger ledger;
    RunRecord run;
    run.run = 2;
    run.start_seconds = 26 * 3600.0;
    // Milestones are stored as absolute game time but printed from the run's start: 231 s is 3.85
    // min and rounds to 0:04, 4.5 h reads 4:30.
    run.first_foreman_seconds = run.start_seconds + 231.0;
    run.trade_network_seconds = run.start_seconds + 4.5 * 3600.0;
    ledger.runs = {run};
    return ledger;
}

TEST(BalanceTables, RunTimesReadInTheHoursAndMinutesTheHeaderNames) {
    const std::string table = printed(print_runs, one_run_in_progress());
    EXPECT_THAT(table, HasSubstr("times in h:mm of game time"));
    // The start column counts hours past a day, 26:00 and not 2:00, and a milestone never reached
    // prints as a dash.
    EXPECT_THAT(table, HasSubstr("  2    26:00       0:04       4:30        -  "));
    EXPECT_THAT(table, Not(HasSubstr("3:51")));
}

TEST(BalanceTables, ARunShorterThanADayHasNoEmptyDayTable) {
    EXPECT_EQ(printed(print_days, Ledger{}), "(no day table: the run is shorter than one game day)\n");
    Ledger two_days;
    two_days.days = {DayRecord{1, BigNum(1.5, 2), BigNum(), 7, BigNum(), {}},
                     DayRecord{2, BigNum(3.0, 3), BigNum(4.0, 1), 2, BigNum(), {}}};
    const std::string table = printed(print_days, two_days);
    EXPECT_THAT(table, HasSubstr("day"));
    EXPECT_THAT(table, HasSubstr("new things"));
    EXPECT_THAT(table, Not(HasSubstr("no day table")));
}

}  // namespace
}  // namespace dd::sim
