// The card and header commands answer from models that live as long as the run.
#include <gmock/gmock.h>

#include "tools/sim_process.h"

namespace dd::testing {
namespace {

const Json FLASH_TINT = {{"r", 1.08}, {"g", 1.04}, {"b", 0.82}};
const Json NO_TINT = {{"r", 1.0}, {"g", 1.0}, {"b", 1.0}};
constexpr double YARD_CYCLE = 3.68;  // the shipped Scrap Yard's cycle in seconds, a tuned value

Json frames(int count) { return cmd("frames", {{"delta", 0.1}, {"count", count}}); }

TEST_F(SimTest, TheCardFollowsACycleAndItsFlashFadesWithTheClock) {
    const Json card = id_cmd("card", "scrap_yard");
    const SimRun run = this->run({FIRST_FRAME, card, id_cmd("buy", "scrap_yard"), id_cmd("start", "scrap_yard"),
                                  frames(18), card, frames(19), card, cmd("frame", {{"delta", 0.1}}), card, frames(3),
                                  card, id_cmd("card", "no_such_venture"), cmd("header")});
    ASSERT_EQ(run.lines.size(), 15u) << run.output;

    const Json& unowned = run.lines[2]["result"];
    EXPECT_EQ(unowned["title"], "Scrap Yard");
    EXPECT_EQ(unowned["count"], "x0");
    EXPECT_EQ(unowned["start_visible"], false);
    EXPECT_EQ(unowned["buy_text"], "Buy x1\n4 Caps");
    EXPECT_EQ(unowned["buy_enabled"], true);

    const Json& halfway = run.lines[6]["result"];
    EXPECT_EQ(halfway["count"], "x1");
    EXPECT_EQ(halfway["bar_visible"], true);
    EXPECT_NEAR(halfway["ratio"].get<double>(), 1.8 / YARD_CYCLE, 1e-9);
    EXPECT_EQ(halfway["time_left"], "") << "a short cycle shows no time left";
    EXPECT_EQ(halfway["start_text"], "Running");
    EXPECT_EQ(halfway["start_enabled"], false);
    EXPECT_EQ(halfway["buy_enabled"], false);
    EXPECT_EQ(halfway["tint"], NO_TINT);

    // The ratio fell since the last card command: a cycle completed and the flash begins.
    const Json& completed = run.lines[8]["result"];
    EXPECT_EQ(completed["flash_started"], true);
    EXPECT_EQ(completed["tint"], FLASH_TINT);
    EXPECT_EQ(completed["start_text"], "Start");
    const Json& fading = run.lines[10]["result"];
    EXPECT_EQ(fading["flash_started"], false);
    EXPECT_EQ(fading["tint"], FLASH_TINT);
    EXPECT_EQ(run.lines[12]["result"]["tint"], NO_TINT);  // 0.4 s after it began, past the fade

    EXPECT_EQ(run.lines[13]["result"], nullptr);
    const Json& header = run.lines[14]["result"];
    EXPECT_EQ(header["caps"], "1 Caps");
    EXPECT_EQ(header["caps_font"], 84);
    EXPECT_NE(header["rate"], "");
    EXPECT_NE(header["cores"], "");
}

}  // namespace
}  // namespace dd::testing
