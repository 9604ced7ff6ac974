#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/balance/balance_plot.h"
#include "tools/balance/balance_report.h"
#include "tools/balance/balance_svg_writer.h"

namespace dd::sim {
namespace {

Timeline small_timeline() {
    Timeline timeline;
    timeline.samples = {{0.0, BigNum(4.0, 0), BigNum(), BigNum(), BigNum()},
                        {1800.0, BigNum(2.5, 3), BigNum(8.3, 1), BigNum(3.0, 4), BigNum()},
                        {3600.0, BigNum(1.0, 400), BigNum(1.2, 398), BigNum(5.0, 400), BigNum(3.0, 1)}};
    timeline.events = {{0.0, "first Scrap Yard", BigNum()}, {2000.0, "Rusty \"Kell\" hired", BigNum(9.0, 1)}};
    return timeline;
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
    EXPECT_NE(text.find("0.5556,,9e1,,,,1.9542,\"Rusty \"\"Kell\"\" hired\""), std::string::npos) << text;
    EXPECT_LT(text.find("Rusty"), text.find("1.0000,")) << "an event goes before the later samples";
    EXPECT_FALSE(write_csv(folder / "missing" / "run.csv", small_timeline()));
}

TEST_F(BalanceOutput, ThePlotHasBothCurvesALegendAndAxes) {
    const PlotOutcome outcome = write_plot(folder / "run.svg", small_timeline(), "greedy <test>");
    ASSERT_TRUE(outcome.written) << outcome.note;
    const std::string svg = read(folder / "run.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("log10 caps per second"), std::string::npos);
    EXPECT_NE(svg.find("hours"), std::string::npos);

    const std::string built_in = draw_svg_chart("a <b> & c", "hours", "log10",
                                                {{"log10 caps", "#b5532a", {{0.0, 0.6}, {1.0, std::nan("")}, {2.0, 3.0}}}});
    EXPECT_NE(built_in.find("a &lt;b&gt; &amp; c"), std::string::npos);
    EXPECT_EQ(built_in.find("<b>"), std::string::npos);
    const std::size_t start = built_in.find("<path d=\"") + 9;
    const std::string path = built_in.substr(start, built_in.find('"', start) - start);
    EXPECT_EQ(std::count(path.begin(), path.end(), 'M'), 2) << "a gap in the data starts a new line: " << path;
    EXPECT_EQ(path.find('L'), std::string::npos) << path;
}

TEST(BalanceText, AmountsAndClockTimesReadOnOneLine) {
    EXPECT_EQ(clock_text(0.0), "0:00");
    EXPECT_EQ(clock_text(26 * 3600.0 + 4 * 60.0 + 10.0), "26:04");
    EXPECT_EQ(one_line_amount(BigNum(1.5, 3)).find('\n'), std::string::npos);
    EXPECT_EQ(log10_text(BigNum()), "NaN");
}

}  // namespace
}  // namespace dd::sim
