// dustmarch-sim run, end to end on the shipped content: the boot line, answers and what each command caused.
#include <gmock/gmock.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

#include "tools/sim_process.h"

namespace dd::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// One manual cycle of the scrap yard: started, then run for twenty seconds of frames (a cycle lengthens with
// the copies owned).
std::vector<Json> scrap_cycle() {
    // Two commands, so two output lines per cycle. 200 frames of 0.1 s make the 20 s, well over
    // the cycle of a single copy, so the payout falls within the frames command.
    return {id_cmd("start", "scrap_yard"), cmd("frames", {{"delta", 0.1}, {"count", 200}})};
}

// Amounts are written as a mantissa m and a decimal exponent e, so m = 6 and e = 1 mean 60 copies.
// The result is a double, which is why differences of large counts are compared with a tolerance.
double copies_owned(const Json& state, const std::string& id) {
    const Json& owned = state["result"]["runtimes"][id]["owned"];
    return owned["m"].get<double>() * std::pow(10.0, owned["e"].get<double>());
}

// Plays an opening by script: look at the locked water stand, buy a yard, run a cycle, grow, save
// up, then buy the stand. The early answers are read by fixed index and the last three from the
// end, because the loops in between add many lines. Inserting a command before the first state
// shifts the indices 2 to 8 used below.
TEST_F(SimTest, FirstSessionBuysStartsCollectsAndUnlocksTheWaterStand) {
    std::vector<Json> commands = {FIRST_FRAME,
                                  id_cmd("venture", "water_stand"),
                                  id_cmd("quote", "scrap_yard"),
                                  id_cmd("buy", "scrap_yard"),
                                  id_cmd("venture", "water_stand")};
    for (const Json& step : scrap_cycle()) commands.push_back(step);
    commands.push_back(cmd("state"));
    // Grow by buying as many as can be paid after each cycle, then save up for the water stand.
    commands.push_back(cmd("preset", {{"value", -1}}));
    // The answers inside this loop are not checked one by one; what counts is that enough yards
    // and Caps exist at the end to pay for the water stand.
    for (int round = 0; round < 25; ++round) {
        commands.push_back(id_cmd("buy", "scrap_yard"));
        for (const Json& step : scrap_cycle()) commands.push_back(step);
    }
    // Back to single purchases before the water stand is bought, since the final check expects
    // exactly one copy of it. The three cycles that follow buy nothing, so their Caps pile up.
    commands.push_back(cmd("preset", {{"value", 1}}));
    for (int round = 0; round < 3; ++round) {
        for (const Json& step : scrap_cycle()) commands.push_back(step);
    }
    commands.push_back(cmd("state"));
    commands.push_back(id_cmd("buy", "water_stand"));
    commands.push_back(cmd("state"));

    const SimRun run = this->run(commands);
    ASSERT_EQ(run.exit_code, 0) << run.output;
    // One answer per command plus the boot line. The indexing below depends on this count, hence
    // the assert.
    ASSERT_EQ(run.lines.size(), commands.size() + 1) << run.output;

    const Json& boot = run.lines[0];
    EXPECT_EQ(boot["event"], "boot");
    EXPECT_EQ(boot["data_dir"], data_dir.string());
    EXPECT_EQ(boot["ready_for_play"], true);
    EXPECT_EQ(boot["simulation_enabled"], true);
    EXPECT_EQ(boot["test_mode"], false);

    // The same venture is asked for twice, at index 2 before the first yard is bought and at index
    // 5 after it: owning one yard is what unlocks it.
    const Json& locked = run.lines[2]["result"];
    EXPECT_EQ(locked["unlocked"], false);
    EXPECT_NE(locked["unlock_reason"], "");
    EXPECT_EQ(locked["previous_id"], "scrap_yard");

    const Json& quote = run.lines[3]["result"];
    EXPECT_EQ(quote["qty"], 1);
    EXPECT_EQ(quote["can"], true);
    // 4 Caps is also the whole starting balance, so after this one purchase the player holds 0.
    EXPECT_EQ(quote["cost"]["text"], "4");
    EXPECT_EQ(quote["price_text"], "4 Caps");

    const Json& first_buy = run.lines[4];
    EXPECT_EQ(first_buy["cmd"], "buy");
    EXPECT_EQ(first_buy["result"], true);
    // The first copy reaches the first achievement, among the notices of the command that caused it.
    EXPECT_EQ(first_buy["sounds"], Json::array({"buy", "upgrade"}));
    EXPECT_EQ(first_buy["notices"], Json::parse(R"([{"message":"Achievement reached: Scrap Yard: Open for Business.","kind":"good"}])"));
    // The order matters here: the arrays are compared element by element, so a change in the
    // sequence of signals fails the test as much as a missing one.
    EXPECT_EQ(first_buy["signals"], Json::array({"notice", "state_changed", "caps_changed"}));
    EXPECT_EQ(run.lines[5]["result"]["unlocked"], true);

    const Json& start = run.lines[6];
    EXPECT_EQ(start["result"], true);
    EXPECT_EQ(start["sounds"], Json::array({"click"}));
    // The sound belongs to the frames command and not to start, because the cycle ends while the
    // frames run.
    const Json& collect = run.lines[7];
    EXPECT_EQ(collect["sounds"], Json::array({"collect"}));
    // 4 Caps less the price of 4 leaves 0, and the finished cycle pays 1. It pays once although 20
    // s would hold several cycles, because a cycle started by hand does not repeat.
    EXPECT_EQ(run.lines[8]["result"]["caps"]["text"], "1");
    EXPECT_EQ(run.lines[8]["result"]["caps_text"], "1 Caps");

    // The states just before and just after the purchase, so their difference is the effect of
    // that one command.
    const Json& saved_up = run.lines[run.lines.size() - 3];
    const Json& water_buy = run.lines[run.lines.size() - 2];
    EXPECT_EQ(water_buy["result"], true) << water_buy.dump();
    EXPECT_EQ(water_buy["sounds"], Json::array({"buy", "upgrade"}));
    const Json& after = run.lines.back();
    EXPECT_EQ(copies_owned(after, "water_stand"), 1.0);
    // The water stand is paid for partly in copies of the venture before it: 60 yards are used up.
    // The tolerance absorbs rounding in the mantissa and exponent form.
    EXPECT_NEAR(copies_owned(saved_up, "scrap_yard") - copies_owned(after, "scrap_yard"), 60.0, 1e-6);
}

// Two separate driver processes share the fixture's data folder, so anything the second one knows
// was read from disk. The settings are changed along with the game, to show that both survive.
TEST_F(SimTest, SaveAndRebootOnTheSameDataDirectory) {
    const std::vector<Json> first = {FIRST_FRAME,
                                     id_cmd("buy", "scrap_yard"),
                                     cmd("volume", {{"channel", "sfx"}, {"value", 0.3}, {"persist", true}}),
                                     cmd("preset", {{"value", 10}}),
                                     cmd("save")};
    const SimRun before = run(first);
    ASSERT_EQ(before.exit_code, 0) << before.output;
    EXPECT_EQ(before.lines.back()["result"], true);
    EXPECT_TRUE(std::filesystem::exists(data_dir / "save.json"));

    // Boots 20 s later by the clock. No cycle was under way, so the time shows up in the offline
    // report but earns nothing, and the balance stays at 0.
    const SimRun after = run({cmd("state")}, START_UNIX + 20);
    ASSERT_EQ(after.lines.size(), 2u) << after.output;
    EXPECT_EQ(after.lines[0]["ready_for_play"], true);
    const Json& state = after.lines[1]["result"];
    EXPECT_EQ(state["runtimes"]["scrap_yard"]["owned"]["text"], "1");
    EXPECT_EQ(state["caps"]["text"], "0");
    EXPECT_EQ(state["sfx_volume"], 0.3);
    EXPECT_EQ(state["buy_preset"], 10);
    EXPECT_EQ(state["last_offline_report"]["raw_elapsed"], 20);
}

// A cycle under way when the game is left completes once; the absence decides what the player is told.
struct Absence {
    const char* name;
    // Seconds between the game's start and the next boot; negative when the clock was set back.
    std::int64_t seconds;
    // Seconds the game accepts: the real absence up to 43,200 (12 h), and 0 for a negative one.
    std::int64_t credited;
    bool capped;
    // Set when the elapsed time is not believable, whether negative or far too long. It does not
    // cancel the credit by itself: the longest case is flagged and still gets the full 12 h.
    bool clock_issue;
    bool popup;
};

// Covers each outcome with one row. An absence of 50,000 s is cut to 43,200, losing 6,800 s, and
// is capped without a clock issue; 400,000,000 s, more than twelve years, is both. The short break
// of 30 s is credited in full but raises no popup.
TEST_F(SimTest, RebootAfterAnAbsenceReportsIt) {
    const std::vector<Absence> absences = {
        {"a short break", 30, 30, false, false, false},
        {"an hour", 3600, 3600, false, false, true},
        {"longer than the offline cap", 50'000, 43'200, true, false, true},
        {"a clock that went backwards", -3600, 0, false, true, true},
        {"longer than can be trusted", 400'000'000, 43'200, true, true, true},
    };
    for (const Absence& absence : absences) {
        SCOPED_TRACE(absence.name);
        // The cases share one folder, so the save of the previous case has to go first; otherwise
        // its yard and its balance would carry over into this one.
        std::filesystem::remove_all(data_dir);
        // No save command is sent: the test relies on the driver saving when its input ends.
        const SimRun left = run({FIRST_FRAME, id_cmd("buy", "scrap_yard"), id_cmd("start", "scrap_yard")});
        ASSERT_EQ(left.exit_code, 0) << left.output;

        const SimRun back = run({cmd("state")}, START_UNIX + absence.seconds);
        ASSERT_EQ(back.lines.size(), 2u) << back.output;
        const Json& state = back.lines[1]["result"];
        const Json& report = state["last_offline_report"];
        // The raw value is reported as measured, -3600 included, while the credited one has the
        // limits applied.
        EXPECT_EQ(report["raw_elapsed"], absence.seconds);
        EXPECT_EQ(report["elapsed"], absence.credited);
        EXPECT_EQ(report["capped"], absence.capped);
        EXPECT_EQ(report["clock_issue"], absence.clock_issue);
        EXPECT_EQ(report["should_popup"], absence.popup);
        if (absence.popup) {
            EXPECT_NE(state["offline_summary"], "");
            // The boot line has to carry the same summary as the state, so a caller learns of the
            // absence before sending any command.
            EXPECT_THAT(back.lines[0]["startup_note"].get<std::string>(),
                        HasSubstr(state["offline_summary"].get<std::string>()));
        }
    }
}

// The same crediting without a restart: pause, let an hour pass, resume. The report has to arrive
// with the answer to resume, which is index 6, and not with the advance before it.
TEST_F(SimTest, PauseAdvanceResumeSendsTheOfflineReport) {
    const SimRun run = this->run({FIRST_FRAME, id_cmd("buy", "scrap_yard"), id_cmd("start", "scrap_yard"),
                                  cmd("lifecycle", {{"event", "pause"}}), cmd("advance", {{"seconds", 3600}}),
                                  cmd("lifecycle", {{"event", "resume"}}), cmd("state")});
    ASSERT_EQ(run.lines.size(), 8u) << run.output;
    const Json& resume = run.lines[6];
    EXPECT_EQ(resume["cmd"], "lifecycle");
    ASSERT_TRUE(resume["offline_ready"].is_object()) << resume.dump();
    EXPECT_EQ(resume["offline_ready"]["elapsed"], 3600);
    // One hour would fit many cycles, yet just 1 Cap is earned: the cycle started by hand finishes
    // and nothing starts the next.
    EXPECT_EQ(resume["offline_ready"]["earned"]["text"], "1");
    EXPECT_THAT(resume["signals"].get<std::vector<std::string>>(), ::testing::Contains("offline_ready"));
    EXPECT_EQ(run.lines[7]["result"]["caps"]["text"], "1");
    EXPECT_NE(run.lines[7]["result"]["offline_summary"], "");
}

// A machine that sleeps stops the monotonic clock: the next frame is short, and the wall clock's jump is
// credited there as an absence, once.
TEST_F(SimTest, ASleepIsCreditedOnTheFrameAfterWaking) {
    // At 16 ms the frame's own delta cannot account for the hour, so what is credited must come
    // from the wall clock.
    const Json frame = cmd("frame", {{"delta", 0.016}});
    const SimRun run = this->run({FIRST_FRAME, id_cmd("buy", "scrap_yard"), id_cmd("start", "scrap_yard"),
                                  cmd("sleep", {{"seconds", 3600}}), frame, frame});
    ASSERT_EQ(run.lines.size(), 7u) << run.output;
    // The sleep command only moves the clock. The report comes with the first frame after it, and
    // the second frame must not credit the same hour again.
    EXPECT_TRUE(run.lines[4]["offline_ready"].is_null()) << run.lines[4].dump();
    const Json& woken = run.lines[5];
    ASSERT_TRUE(woken["offline_ready"].is_object()) << woken.dump();
    EXPECT_EQ(woken["offline_ready"]["raw_elapsed"], 3600);
    EXPECT_EQ(woken["offline_ready"]["earned"]["text"], "1");
    EXPECT_TRUE(run.lines[6]["offline_ready"].is_null());
}

// A clock set back covers nothing new: setting it forward again credits only what lies beyond the frames.
TEST_F(SimTest, AClockSetBackAndForwardAgainCreditsNothing) {
    // Three frames of 0.016 s with the clock set an hour back and then an hour forward between
    // them. The two jumps cancel out, so the clock ends where the frames alone would have brought
    // it, and the play time is 3 x 0.016 = 0.048 s.
    const Json frame = cmd("frame", {{"delta", 0.016}});
    const SimRun run = this->run({frame, cmd("sleep", {{"seconds", -3600}}), frame, cmd("sleep", {{"seconds", 3600}}),
                                  frame, cmd("stats")});
    ASSERT_EQ(run.lines.size(), 7u) << run.output;
    // Indices 1 to 5 are the frames and the sleeps; index 6 is the answer to stats.
    for (std::size_t line = 1; line < 6; ++line) EXPECT_TRUE(run.lines[line]["offline_ready"].is_null());
    EXPECT_NEAR(run.lines[6]["result"]["played_seconds"].get<double>(), 0.048, 1e-9);
}

// Meets two different refusals: the water stand is locked while no yard is owned, and the second
// yard cannot be paid because the first took all 4 Caps.
TEST_F(SimTest, RefusedPurchasesSendANoticeAndTheDenySound) {
    const SimRun run = this->run({FIRST_FRAME, id_cmd("buy", "water_stand"), FIRST_FRAME,
                                  id_cmd("buy", "scrap_yard"), id_cmd("buy", "scrap_yard"), cmd("state")});
    ASSERT_EQ(run.lines.size(), 7u) << run.output;
    const Json& locked = run.lines[2];
    EXPECT_EQ(locked["result"], false);
    EXPECT_EQ(locked["notices"], Json::parse(R"([{"message":"That venture is still locked.","kind":"bad"}])"));
    EXPECT_EQ(locked["sounds"], Json::array({"deny"}));
    const Json& broke = run.lines[5];
    EXPECT_EQ(broke["result"], false);
    EXPECT_EQ(broke["notices"], Json::parse(R"([{"message":"Not enough Caps.","kind":"bad"}])"));
    EXPECT_EQ(broke["sounds"], Json::array({"deny"}));
    // Just the notice: a refused purchase signals neither a changed state nor changed Caps, and
    // the count below confirms that one yard is still owned.
    EXPECT_EQ(broke["signals"], Json::array({"notice"}));
    EXPECT_EQ(run.lines[6]["result"]["runtimes"]["scrap_yard"]["owned"]["text"], "1");
}

// A buy quote says in the driver's words why it would be refused and what its price is short of.
TEST_F(SimTest, QuotesNameWhyABuyWouldBeRefusedAndWhatItLacks) {
    const SimRun run = this->run({id_cmd("quote", "no_such_venture"), id_cmd("quote", "water_stand"),
                                  id_cmd("quote", "scrap_yard"), cmd("preset", {{"value", 10}}),
                                  id_cmd("quote", "scrap_yard")});
    ASSERT_EQ(run.lines.size(), 6u) << run.output;
    struct Case {
        std::size_t line;
        bool can;
        const char* reason;
        const char* gap;
    };
    // Index 4 is left out because it answers the preset command. The yard is quoted twice with 4
    // Caps in hand: one copy costs 4 and can be bought, ten cost more, which gives the reason
    // broke and the gap caps. The gap stays empty when the obstacle is not the price.
    for (const Case& c : {Case{1, false, "missing", ""}, Case{2, false, "locked", ""}, Case{3, true, "", ""},
                          Case{5, false, "broke", "caps"}}) {
        SCOPED_TRACE(c.line);
        const Json& quote = run.lines[c.line]["result"];
        EXPECT_EQ(quote["can"], c.can);
        EXPECT_EQ(quote["reason"], c.reason);
        EXPECT_EQ(quote["gap"], c.gap);
    }
}

// Sends malformed input of many kinds in one run, with a valid command at the end. That the last
// command is answered shows that no bad line stopped the driver or swallowed what followed.
TEST_F(SimTest, BadLinesAreAnsweredWithAnErrorAndTheRunGoesOn) {
    struct BadLine {
        std::string line;
        std::string says;
    };
    // Pairs each line with a part of the message it must cause. Apart from the part under test the
    // commands are well formed, so the volume line can fail only on its channel. The sleep of
    // -1e11 s stays within the 1e12 limit and is refused for another reason, as it would put the
    // clock before 1970.
    const std::vector<BadLine> bad_lines = {
        {"buy scrap_yard", "not JSON"},
        {"[1, 2]", "not an object"},
        {std::string(100'000, '['), "nests too deeply"},
        {R"({"id":"scrap_yard"})", "\"cmd\""},
        {R"({"cmd":7})", "\"cmd\""},
        {R"({"cmd":"fly"})", "Unknown command \"fly\""},
        {R"({"cmd":"buy"})", "\"buy\" needs \"id\""},
        {R"({"cmd":"buy","id":3})", "\"id\" to be a text"},
        {R"({"cmd":"frame","delta":"soon"})", "\"delta\" to be a finite number"},
        {R"({"cmd":"frames","delta":0.1,"count":1e12})", "from 0 to 10000000"},
        {R"({"cmd":"frames","delta":0.1,"count":2.5})", "from 0 to 10000000"},
        {R"({"cmd":"advance","seconds":1e13})", "at most 1e12 seconds"},
        {R"({"cmd":"sleep","seconds":1e13})", "at most 1e12 seconds"},
        {R"({"cmd":"sleep","seconds":-1e11})", "before 1970"},
        {R"({"cmd":"display","value":{"m":1.5}})", "amount"},
        {R"({"cmd":"lifecycle","event":"explode"})", "one of close, pause"},
        {R"({"cmd":"volume","channel":"voice","value":1,"persist":false})", "one of sfx, music"},
    };
    std::string text;
    // An empty line and one of blanks follow every bad line. Neither may be answered, or the count
    // of lines below would not match.
    for (const BadLine& bad : bad_lines) text += bad.line + "\n\n   \n";
    text += R"({"cmd":"state"})";  // the last line may lack its line end
    // Goes through run_sim because the text is raw and in part not JSON, so it cannot be built
    // from a list of commands.
    const SimRun run = run_sim({"run", "--content", DD_SOURCE_DIR, "--data-dir", data_dir.string()}, text);

    ASSERT_EQ(run.exit_code, 0) << run.output;
    // The 17 bad lines, the boot line and the final state make 19.
    ASSERT_EQ(run.lines.size(), bad_lines.size() + 2) << run.output;
    for (std::size_t i = 0; i < bad_lines.size(); ++i) {
        // Cut to 60 characters, as one of the lines is 100,000 brackets long.
        SCOPED_TRACE(bad_lines[i].line.substr(0, 60));
        const Json& answer = run.lines[i + 1];
        ASSERT_TRUE(answer.contains("error")) << answer.dump();
        EXPECT_THAT(answer["error"].get<std::string>(), HasSubstr(bad_lines[i].says));
        // The error is the only member: no cmd, sounds or signals come with it.
        EXPECT_EQ(answer.size(), 1u);
    }
    EXPECT_EQ(run.lines.back()["cmd"], "state");
    EXPECT_EQ(run.lines.back()["result"]["caps"]["text"], "4");  // nothing a bad line said was done
}

// Four commands go in but only three are answered, after the boot line: the state behind the close
// is never reached. The save file exists although no save command was sent.
TEST_F(SimTest, ACloseThatQuitsEndsTheRunAfterItsAnswer) {
    const SimRun run = this->run({FIRST_FRAME, id_cmd("buy", "scrap_yard"), cmd("lifecycle", {{"event", "close"}}),
                                  cmd("state")});
    ASSERT_EQ(run.exit_code, 0) << run.output;
    ASSERT_EQ(run.lines.size(), 4u) << run.output;
    EXPECT_EQ(run.lines.back()["cmd"], "lifecycle");
    EXPECT_EQ(run.lines.back()["result"], nullptr);
    EXPECT_TRUE(std::filesystem::exists(data_dir / "save.json"));
}

// Test mode can be switched on by argument or by environment variable, and both must act alike:
// saves go below test_sessions, sounds are muted and time does not advance the game. Commands
// still work, so the yard can be bought.
TEST_F(SimTest, TestModeIsolatesTheSavesAndNeverRunsByItself) {
    struct Trigger {
        const char* name;
        std::vector<std::string> arguments;
        const char* variable;  // EMBERVALE_TEST for the driver's process, or nullptr
    };
    const std::vector<Trigger> triggers = {{"--test", {"--test"}, nullptr}, {"EMBERVALE_TEST=1", {}, "1"}};
    for (const Trigger& trigger : triggers) {
        SCOPED_TRACE(trigger.name);
        // The driver inherits this process's environment. The variable is removed straight after
        // the run, before an assert can leave the test, so that it does not leak into later tests.
        if (trigger.variable) ::setenv("EMBERVALE_TEST", trigger.variable, 1);
        const SimRun run = this->run({FIRST_FRAME, id_cmd("buy", "scrap_yard"), id_cmd("start", "scrap_yard"),
                                      cmd("frames", {{"delta", 0.5}, {"count", 10}}), cmd("state")},
                                     START_UNIX, trigger.arguments);
        ::unsetenv("EMBERVALE_TEST");
        ASSERT_EQ(run.lines.size(), 6u) << run.output;
        const Json& boot = run.lines[0];
        EXPECT_EQ(boot["test_mode"], true);
        EXPECT_EQ(boot["simulation_enabled"], false);
        EXPECT_THAT(boot["save_dir"].get<std::string>(), HasSubstr((data_dir / "test_sessions").string()));
        EXPECT_EQ(run.lines[2]["sounds"], Json::array());  // muted
        // Ten frames of 0.5 s are 5 s, longer than the single yard's cycle, so in normal play 1
        // Cap would have been paid by now.
        EXPECT_EQ(run.lines[5]["result"]["caps"]["text"], "0");  // the cycle never completes
        EXPECT_FALSE(std::filesystem::exists(data_dir / "save.json"));
    }
}

// An amount may be a plain number or a mantissa and exponent that are not normalized: -25.0 with
// exponent 5 is -2,500,000 and reads -2.500 Million. Below a thousand no unit is added.
TEST_F(SimTest, DisplayAndDurationTexts) {
    const SimRun run = this->run({cmd("display", {{"value", 1500}}),
                                  cmd("display", {{"value", {{"m", -25.0}, {"e", 5}}}}),
                                  cmd("display", {{"value", 7}}), cmd("duration", {{"seconds", 90}})});
    ASSERT_EQ(run.lines.size(), 5u) << run.output;
    EXPECT_EQ(run.lines[1]["result"], "1.500\nThousand");
    EXPECT_EQ(run.lines[2]["result"], "-2.500\nMillion");
    EXPECT_EQ(run.lines[3]["result"], "7");
    EXPECT_EQ(run.lines[4]["result"], "1m 30s");
}

// Without --data-dir the driver plays in a temporary folder of its own, which the boot line names and which is
// gone after the run unless --keep asks for it.
TEST_F(SimTest, ScriptFileGivenByPathAndAFreshDataFolderWithoutOne) {
    const std::filesystem::path script_path = data_dir / "script.jsonl";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the driver opens it.
    std::ofstream(script_path) << script({cmd("save"), cmd("state")});
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "--keep" : "without --keep");
        std::vector<std::string> arguments = {"run", "--content", DD_SOURCE_DIR, script_path.string()};
        // Position 1 puts the option right behind the subcommand run, ahead of the other
        // arguments.
        if (keep) arguments.insert(arguments.begin() + 1, "--keep");
        const SimRun run = run_sim(arguments);
        ASSERT_EQ(run.lines.size(), 3u) << run.output;
        EXPECT_EQ(run.lines[1]["result"], true);
        const std::filesystem::path fresh = run.lines[0]["data_dir"].get<std::string>();
        EXPECT_NE(fresh, data_dir);
        // Both checks follow keep: with it the folder and its save remain after the run, without
        // it the folder itself is gone.
        EXPECT_EQ(std::filesystem::exists(fresh / "save.json"), keep);
        EXPECT_EQ(std::filesystem::exists(fresh), keep);
        // Clears away the folder that --keep left behind; in the other case there is nothing to
        // remove and the call does no harm.
        std::filesystem::remove_all(fresh);
    }
    EXPECT_TRUE(std::filesystem::exists(script_path));
}

// Ctrl-C while the driver waits for a command ends the run as the end of the input would, temporary folder and all.
TEST(SimInterrupt, CtrlCWhileWaitingForInputStillRemovesTheTemporaryFolder) {
    // Two pipes stand in for the terminal. The parent holds the write end of input open until the
    // child has ended, so the driver never sees the end of its input and only the signal can stop
    // it.
    int input[2];
    int output[2];
    ASSERT_EQ(::pipe(input), 0);
    ASSERT_EQ(::pipe(output), 0);
    const pid_t child = ::fork();
    // The child puts the pipes in place of its standard streams and becomes the driver. If execl
    // fails it returns, and _exit(127) then ends the child at once, so that it does not go on
    // running the tests as a second copy.
    if (child == 0) {
        ::dup2(input[0], STDIN_FILENO);
        ::dup2(output[1], STDOUT_FILENO);
        ::close(input[1]);
        ::close(output[0]);
        ::execl(DD_SIM_PATH, DD_SIM_PATH, "run", "--content", DD_SOURCE_DIR, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    // Reading up to the first line end also synchronizes the two processes: once the boot line is
    // here, the driver is running and its folder has been named. If the child dies early the read
    // returns 0 and the loop ends.
    std::string boot_line;
    char c = 0;
    while (::read(output[0], &c, 1) == 1 && c != '\n') boot_line += c;
    // With exceptions turned off, a broken line gives a discarded value that contains nothing, so
    // the assert below reports the text received instead of the test throwing.
    const Json boot = Json::parse(boot_line, nullptr, false);
    ASSERT_TRUE(boot.contains("data_dir")) << boot_line;
    const std::filesystem::path folder = boot["data_dir"].get<std::string>();
    // Seen to exist before the signal is sent; otherwise its absence at the end would prove
    // nothing.
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    ::kill(child, SIGINT);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(input[1]);
    ::close(output[0]);
    // The driver has to end by a normal exit. If the signal had killed it outright, WIFEXITED
    // would be false and there would be no exit status to read.
    ASSERT_TRUE(WIFEXITED(status));
    // The shell's convention for an interrupted program: SIGINT is 2, so the status is 130.
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGINT);
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace dd::testing
