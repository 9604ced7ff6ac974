// The row, cores_page and page_rows commands answer from the page models the window uses.
#include <gmock/gmock.h>

#include "tools/sim_process.h"

namespace dd::testing {
namespace {

Json row_cmd(const std::string& page, const std::string& id) { return cmd("row", {{"page", page}, {"id", id}}); }
Json page_rows(const std::string& page) { return cmd("page_rows", {{"page", page}}); }

const Json INACTIVE_TINT = {{"r", 0.68}, {"g", 0.76}, {"b", 0.9}};

TEST_F(SimTest, RowsFollowTheGameAndAnUnknownRowAnswersNull) {
    const Json foreman = row_cmd("managers", "mgr_scrap_yard");
    // The call needs this-> because the new variable run already hides the fixture's method of the
    // same name inside its own initializer.
    const SimRun run = this->run({FIRST_FRAME, foreman, id_cmd("buy", "scrap_yard"),
                                  cmd("advance", {{"seconds", 0}}), row_cmd("upgrades", "seed_fund"),
                                  row_cmd("cores", "seed_fund"), row_cmd("managers", "no_such_manager")});
    ASSERT_EQ(run.lines.size(), 8u) << run.output;

    // Asked for before the purchase, so the row is dimmed and disabled, and its last line names
    // owning the venture as the missing step.
    const Json& unowned = run.lines[2]["result"];
    EXPECT_EQ(unowned["title"], "Rusty Kell");
    EXPECT_EQ(unowned["body"], "Yard Boss\nCan smell copper wire through a foot of sand.\nOwn the venture first.");
    EXPECT_EQ(unowned["action"], "Hire 1.000\nThousand Caps");
    EXPECT_EQ(unowned["enabled"], false);
    EXPECT_EQ(unowned["tint"], INACTIVE_TINT);
    EXPECT_EQ(unowned["icon"], "assets/portraits/mgr_scrap_yard.svg");

    // A row is looked up on the named page alone: seed_fund is null on upgrades, while the next
    // command finds it on cores.
    EXPECT_EQ(run.lines[5]["result"], nullptr) << "a core upgrade is not on the upgrades page";
    const Json& seed = run.lines[6]["result"];
    EXPECT_EQ(seed["action"], "Buy 3 Cores");
    EXPECT_EQ(seed["enabled"], false);
    EXPECT_EQ(run.lines[7]["result"], nullptr);
}

TEST_F(SimTest, PageRowsShowTheClerksHeadingBeforeTheFirstClerk) {
    const SimRun run = this->run({page_rows("managers"), page_rows("cores"), page_rows("upgrades"), cmd("cores_page")});
    ASSERT_EQ(run.lines.size(), 5u) << run.output;

    const Json& managers = run.lines[1]["result"];
    ASSERT_TRUE(managers.is_array());
    // std::find returns end() when the heading is missing. Both asserts have to hold before
    // heading + 1 is read, since the end position must not be dereferenced.
    const auto heading = std::find(managers.begin(), managers.end(), Json{{"heading", "PRICE CLERKS"}});
    ASSERT_NE(heading, managers.end());
    ASSERT_NE(heading + 1, managers.end());
    EXPECT_EQ((heading + 1)->value("row", ""), "mgr_scrap_yard_clerk");
    EXPECT_EQ(managers.front(), (Json{{"row", "mgr_scrap_yard"}}));
    // The foremen at the front of the list have no heading of their own, so the clerks' heading is
    // the only one.
    EXPECT_EQ(std::count_if(managers.begin(), managers.end(), [](const Json& e) { return e.contains("heading"); }), 1);

    const Json& cores = run.lines[2]["result"];
    // An assert and not an expectation, because the next lines read four entries by index.
    ASSERT_GE(cores.size(), 4u);
    EXPECT_EQ(cores[0], (Json{{"control", "summary"}}));
    EXPECT_EQ(cores[1], (Json{{"control", "reset_button"}}));
    EXPECT_EQ(cores[2], (Json{{"heading", "CORE UPGRADES"}}));
    EXPECT_EQ(cores[3], (Json{{"row", "seed_fund"}}));
    EXPECT_EQ(run.lines[3]["result"][0], (Json{{"row", "scrap_yard_revenue_1"}}));

    const Json& page = run.lines[4]["result"];
    EXPECT_EQ(page["button_text"], "Need 1 Cores");
    EXPECT_EQ(page["button_enabled"], false);
    EXPECT_THAT(page["summary"].get<std::string>(), ::testing::StartsWith("Fusion Cores held: 0\n"));
}

TEST_F(SimTest, APageArgumentOutsideTheThreePagesIsRefused) {
    // The first command names an unknown page; the second names a valid page but no id, so each
    // one meets a different check.
    const SimRun run = this->run({page_rows("ventures"), cmd("row", {{"page", "cores"}})});
    ASSERT_EQ(run.lines.size(), 3u) << run.output;
    EXPECT_EQ(run.lines[1]["error"], "\"page_rows\" needs \"page\" to be one of upgrades, managers, cores.");
    EXPECT_EQ(run.lines[2]["error"], "\"row\" needs \"id\", a text.");
}

}  // namespace
}  // namespace dd::testing
