// The driver's player tools end to end: notation, display's override, stats, and a save carried by text from one
// data folder to another.
#include <gmock/gmock.h>

#include "tools/sim_process.h"

namespace dd::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// The first run produces a save text and the second reads it in another data folder, ten minutes
// later by the clock. The text is all that passes between them, so the yard, the notation and the
// play time seen in the second run came through it.
TEST_F(SimTest, NotationDisplayStatsAndAnExportThatAnotherFolderImports) {
    const SimRun first = run({FIRST_FRAME,
                              id_cmd("buy", "scrap_yard"),
                              cmd("frames", {{"delta", 0.1}, {"count", 10}}),
                              cmd("notation", {{"value", "short"}}),
                              cmd("display", {{"value", 1500}}),
                              cmd("display", {{"value", 1500}, {"notation", "named"}}),
                              cmd("display", {{"value", 1500}, {"notation", "hex"}}),
                              cmd("notation", {{"value", "roman"}}),
                              cmd("stats"),
                              cmd("export")});
    ASSERT_EQ(first.exit_code, 0) << first.output;
    ASSERT_EQ(first.lines.size(), 11u) << first.output;
    EXPECT_EQ(first.lines[4]["result"], "short");
    EXPECT_EQ(first.lines[4]["signals"], Json::array({"state_changed"}));
    EXPECT_EQ(first.lines[5]["result"], "1.50K");
    // The override holds for one call: the setting is still short, and the named form appears just
    // where it was asked for.
    EXPECT_EQ(first.lines[6]["result"], "1.500\nThousand");
    EXPECT_THAT(first.lines[7]["error"].get<std::string>(), HasSubstr("\"notation\" to be one of named, short"));
    EXPECT_TRUE(first.lines[8].contains("error"));
    const Json& stats = first.lines[9]["result"];
    // Ten frames of 0.1 s make 1.0 s; the other 0.1 s is the opening frame's.
    EXPECT_NEAR(stats["played_seconds"].get<double>(), 1.1, 1e-9);
    EXPECT_NEAR(stats["run_seconds"].get<double>(), 1.1, 1e-9);
    EXPECT_THAT(stats["lines"], Contains("Play time in all: 1.1s"));
    EXPECT_THAT(stats["lines"], Contains("Resets: 0"));
    const std::string text = first.lines[10]["result"]["text"];
    // Stops the test here if there is no usable text, since the second run is built on it.
    ASSERT_TRUE(text.starts_with("DMD1:"));

    const std::filesystem::path other = data_dir / "other";
    // Calls run_sim directly because this run needs its own data folder and a later clock.
    const auto run_other = [&](const std::vector<Json>& commands) {
        return run_sim({"run", "--content", DD_SOURCE_DIR, "--data-dir", other.string(), "--now",
                        std::to_string(START_UNIX + 600)},
                       script(commands));
    };
    // The first import lacks confirm and is a preview. The two display commands act as witnesses:
    // 1500 reads in the named form before the confirmed import and in the short form after it.
    const SimRun second = run_other({FIRST_FRAME,
                                     cmd("import", {{"text", text + "\n"}}),
                                     cmd("display", {{"value", 1500}}),
                                     cmd("import", {{"text", "DMD1:garbage"}, {"confirm", true}}),
                                     cmd("import", {{"text", text}, {"confirm", true}}),
                                     cmd("display", {{"value", 1500}}),
                                     cmd("stats")});
    ASSERT_EQ(second.exit_code, 0) << second.output;
    ASSERT_EQ(second.lines.size(), 8u) << second.output;
    const Json& preview = second.lines[2]["result"];
    EXPECT_EQ(preview["ok"], true);
    EXPECT_EQ(preview["applied"], false);
    EXPECT_EQ(preview["saved_at"], START_UNIX + 1);  // the frames moved the clock on
    EXPECT_EQ(preview["owned"]["scrap_yard"]["m"], 1.0);
    // The yard took all 4 starting Caps and no cycle was started, so the exported save holds 0.
    EXPECT_EQ(preview["caps"]["text"], "0");
    EXPECT_EQ(second.lines[3]["result"], "1.500\nThousand");  // the preview applied nothing

    // Confirm does not help a text with the right prefix and a broken body: it is refused and
    // nothing is applied.
    const Json& refused = second.lines[4];
    EXPECT_EQ(refused["result"]["ok"], false);
    EXPECT_EQ(refused["result"]["reason"], "The save text is damaged or incomplete.");
    EXPECT_EQ(refused["result"]["applied"], false);
    EXPECT_EQ(refused["notices"][0]["kind"], "bad");

    // The save is stamped at second 1 and this run begins at second 600, so 599 s of absence are
    // added to the 1.1 s played. The frame run here before the import does not count, as the
    // imported save replaces that game.
    const Json& applied = second.lines[5];
    EXPECT_EQ(applied["result"]["applied"], true);
    EXPECT_EQ(applied["notices"][0]["message"], "Save imported. The replaced save was moved to quarantine.");
    EXPECT_EQ(second.lines[6]["result"], "1.50K");  // the settings travel with the save
    // Play time carried over, with the absence since the export credited.
    EXPECT_NEAR(second.lines[7]["result"]["played_seconds"].get<double>(), 1.1 + 599, 1e-9);
    EXPECT_TRUE(std::filesystem::exists(other / "quarantine"));
}

}  // namespace
}  // namespace dd::testing
