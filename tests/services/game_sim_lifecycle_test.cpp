/*
 * Drives a game through booting, saving, frames and lifecycle events under a hand-moved clock, and
 * checks what time away earns and when the save is stamped. Most tests begin with one managed
 * scrap heap, which earns 1 cap every 0.6 seconds, then move the clock and either boot again or
 * send a frame or an event. last_active is the stamp of the latest save, and at boot the time away
 * is measured from it. Caps, signals and reports then show whether a gap was credited once or
 * ignored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "core/paragraphs.h"
#include "game_fixture.h"

namespace dd::testing {
namespace {

const char* const BACKWARD = "The device clock moved backward, so offline time was ignored.";

class GameBootTest : public GameTest {
protected:
    // A booted game with one foreman scrap heap, saved now.
    GameWorld& booted_with_foreman() {
        GameWorld& w = boot();
        set_up([](SaveRecord& r) {
            SaveBusiness& scrap = venture_entry(r, "scrap");
            scrap.owned = scrap.bought = BigNum::from_int(1);
            scrap.has_manager = scrap.running = true;
            r.managers.push_back("boss_scrap");
        });
        w.game.save_now();
        w.forget();
        return w;
    }
};

TEST_F(GameBootTest, AFirstRunStartsNewAndSavesAtOnce) {
    GameWorld& w = boot();
    EXPECT_TRUE(w.game.state().ready_for_play);
    EXPECT_TRUE(w.game.state().simulation_enabled);
    EXPECT_FALSE(w.game.state().test_mode);
    EXPECT_TRUE(w.game.state().caps.matches_int(4));
    EXPECT_EQ(w.game.state().startup_note, "");
    EXPECT_FALSE(w.game.state().last_offline_report.has_value());
    EXPECT_TRUE(exists("save.json"));
    EXPECT_EQ(w.game.state().last_active, clock.unix_seconds());
}

TEST_F(GameBootTest, DamagedFilesAreQuarantinedAndANewGameStarts) {
    // The main save, its backup and the temporary file are all unreadable, so no candidate is left
    // to restore. Three files end up in quarantine, and the save.json found afterwards is the new
    // game's.
    write_file("save.json", "{");
    write_file("save.json.bak", "{");
    write_file("save.json.tmp", "nope");
    GameWorld& w = boot();
    EXPECT_NE(w.game.state().startup_note.find("quarantine"), std::string::npos);
    EXPECT_TRUE(w.game.state().caps.matches_int(4));
    EXPECT_TRUE(exists("save.json"));
    EXPECT_EQ(w.saves.list_quarantine().size(), 3u);
}

TEST_F(GameBootTest, TimeAwayIsCreditedAtBootAndExplained) {
    booted_with_foreman();
    clock.advance(60);
    // This second boot reads what booted_with_foreman saved; the clock has to move before it,
    // since the credit is worked out while the game starts.
    GameWorld& w = boot();
    ASSERT_TRUE(w.game.state().last_offline_report.has_value());
    EXPECT_EQ(w.game.state().last_offline_report->elapsed, 60);
    EXPECT_TRUE(w.game.state().caps.matches_int(104));  // 4 starting caps and 100 cycles
    EXPECT_EQ(w.game.state().startup_note, "While you were away for 1m, your ventures earned 100 Caps.");
    EXPECT_EQ(w.game.state().last_active, clock.unix_seconds());
}

TEST_F(GameBootTest, ASaveFromTheFutureCreditsNothingAndSaysWhy) {
    booted_with_foreman();
    // One day before the fixture's start time, so the stamp in the save lies ahead of the clock.
    // The report still exists and asks for a popup, although it credits nothing.
    clock.set_unix(START_UNIX - 86400);
    GameWorld& w = boot();
    EXPECT_TRUE(w.game.state().caps.matches_int(4));
    EXPECT_TRUE(w.game.state().last_offline_report->clock_issue);
    EXPECT_TRUE(w.game.state().last_offline_report->should_popup);
    const std::string note = w.game.state().startup_note;
    // Only the end of the note is compared, which leaves room for other paragraphs before it.
    EXPECT_EQ(note.substr(note.size() - std::string(BACKWARD).size()), BACKWARD);
}

TEST_F(GameBootTest, ASaveNeverStampedCreditsNothing) {
    // A last_active of 0 means no stamp, not an absence reaching back to 1970, so the heap that is
    // running here earns nothing. The 5 caps tell this loaded save apart from a new game, which
    // starts with 4.
    write_file("save.json",
               R"({"schema":1,"caps":{"m":5,"e":0},"lifetime_run":{"m":0,"e":0},"lifetime_all":{"m":0,"e":0},)"
               R"("cores":{"m":0,"e":0},"last_active":0,"businesses":{"scrap":{"owned":1,"has_manager":true,"running":true}}})");
    GameWorld& w = boot();
    EXPECT_EQ(w.game.state().last_offline_report->raw_elapsed, 0);
    EXPECT_TRUE(w.game.state().caps.matches_int(5));
    EXPECT_EQ(w.game.state().startup_note, "");
}

TEST_F(GameBootTest, TheStoreAndTheCatalogueSpeakFirst) {
    booted_with_foreman();
    game().save_now();  // the backup holds the foreman too
    write_file("save.json", "NOT JSON");
    clock.advance(60);
    // build leaves the game unstarted, so the warning can be planted before start gathers the
    // startup note. The expected order is the store's message, the catalogue's, then the time
    // away.
    GameWorld& w = build();
    w.config.warnings.push_back("Ignored invalid economy value for cycle_scale.");
    w.game.start();
    EXPECT_EQ(w.game.state().startup_note,
              "The save file was damaged. A backup was restored.\n\n"
              "Ignored invalid economy value for cycle_scale.\n\n"
              "While you were away for 1m, your ventures earned 100 Caps.");
}

TEST_F(GameBootTest, NotesArePlainParagraphs) {
    std::string note;
    // Text of nothing but white space adds no paragraph; other text is trimmed and set apart from
    // what stands before it by one blank line.
    append_paragraph(note, " \n\t ");
    EXPECT_EQ(note, "");
    append_paragraph(note, "  A\n");
    append_paragraph(note, "B");
    EXPECT_EQ(note, "A\n\nB");
}

class GameFrameTest : public GameBootTest {};

TEST_F(GameFrameTest, ALongFrameAutosavesAtOnceAndCreditsTheRestAsAnAbsence) {
    GameWorld& w = booted_with_foreman();
    const std::int64_t saved_at = w.game.state().last_active;
    clock.advance(20);
    w.game.frame(20.0);
    EXPECT_EQ(w.game.state().last_active, saved_at + 20);
    ASSERT_TRUE(w.game.state().last_offline_report.has_value());
    // The frame keeps its last second as play and hands the other 19 to the absence. 19 / 0.6
    // gives 31 cycles with 0.4 s left over; that rest carries into the last second, and 1.4 / 0.6
    // gives 2 more. Were it dropped, the total would be 36.
    EXPECT_EQ(w.game.state().last_offline_report->raw_elapsed, 19);
    // 4 caps, 31 cycles in the 19 seconds credited, 2 in the frame's own second: as if closed for 20 seconds.
    EXPECT_TRUE(w.game.state().caps.matches_int(37));
}

// Time no event reported (a stopped process, a machine asleep) is credited as closing the game for it would
// be; a clock set back credits nothing, and a gap a lifecycle event already credited is not credited again.
TEST_F(GameFrameTest, TimeNoEventReportedIsCreditedOnceAsAnAbsence) {
    constexpr std::int64_t HOUR = 3600;
    constexpr double FRAME = 1.0 / 60.0;
    struct Case {
        const char* name;
        std::function<void(GameWorld&, ManualClock&)> away;
        std::int64_t credited;  // what a closed game would be credited
    };
    // Each row makes the same kind of gap visible in another way: as one huge frame, through the
    // clock alone, or between a loss and a return of focus. The last two rows guard against
    // crediting the hour twice, once by the event and once by the clock.
    const std::vector<Case> cases = {
        {"a long frame", [](GameWorld& w, ManualClock& c) { c.advance(HOUR); w.game.frame(HOUR); }, HOUR},
        {"a sleep", [](GameWorld&, ManualClock& c) { c.advance_wall(HOUR); }, HOUR},
        {"a clock set back", [](GameWorld&, ManualClock& c) { c.jump_wall(-HOUR); }, 0},
        {"a focus loss inside the gap",
         [](GameWorld& w, ManualClock& c) {
             w.game.on_lifecycle(LifecycleEvent::window_focus_lost);
             c.advance_wall(HOUR);
             w.game.on_lifecycle(LifecycleEvent::window_focus_gained);
         },
         HOUR},
        {"frames in the background after a sleep",
         [](GameWorld& w, ManualClock& c) {
             w.game.on_lifecycle(LifecycleEvent::app_focus_lost);
             c.advance_wall(HOUR);
             c.advance(FRAME);
             w.game.frame(FRAME);
             w.game.on_lifecycle(LifecycleEvent::app_focus_gained);
         },
         HOUR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settle();  // the last case's saves are down before its folder goes
        std::filesystem::remove_all(data_dir);
        // The reference game gets a clock of its own, so moving the shared one for the game under
        // test does not touch it.
        ManualClock closed_clock(clock.unix_seconds());
        GameWorld closed(game_content("basic"), data_dir / "closed", closed_clock, false);
        closed.game.start();
        GameWorld& w = booted_with_foreman();
        // Both games receive the same edit just before the comparison, so they start with the same
        // running heap.
        for (GameSim* game : {&closed.game, &w.game}) {
            edit_as_record(*game, [](SaveRecord& r) {
                SaveBusiness& scrap = venture_entry(r, "scrap");
                scrap.owned = scrap.bought = BigNum::from_int(1);
                scrap.has_manager = scrap.running = true;
            });
        }
        // The expected result comes from the game itself: the credit for a closed game, followed
        // by one second of play.
        closed.game.apply_elapsed(c.credited);
        closed.game.tick(1.0);  // the second of frames that follows

        c.away(w, clock);
        // Sixty frames of 1/60 s match the single second ticked above. In the rows where only the
        // clock moved, these frames are also the first chance to notice the gap.
        for (int i = 0; i < 60; ++i) {
            clock.advance(FRAME);
            w.game.frame(FRAME);
        }
        // The tolerance is 3 percent, given as a base-10 logarithm. An hour earns about 6000 caps,
        // so a second credit would double the total and fall far outside it. In the row with no
        // credit the total is about 5 caps, where even one extra cycle would be too much.
        const double drift = std::log10(1.03);  // whole-second clock steps
        EXPECT_TRUE(w.game.state().caps.eq_approx(closed.game.state().caps, drift))
            << w.game.state().caps.to_display() << " against " << closed.game.state().caps.to_display();
        // The count of reports catches a double credit directly, and a clock set back must send
        // none.
        EXPECT_EQ(w.offline_reports().size(), c.credited > 0 ? 1u : 0u);
    }
}

TEST_F(GameFrameTest, TheAutosaveCountsRealTimeInFrames) {
    GameWorld& w = booted_with_foreman();
    const std::int64_t saved_at = w.game.state().last_active;
    // Fourteen seconds of frames leave the stamp alone and the fifteenth moves it, which puts the
    // autosave interval at 15 seconds.
    for (int i = 0; i < 14; ++i) {
        clock.advance(1.0);
        w.game.frame(1.0);
    }
    EXPECT_EQ(w.game.state().last_active, saved_at);
    clock.advance(1.0);
    w.game.frame(1.0);
    EXPECT_EQ(w.game.state().last_active, saved_at + 15);
}

class GameLifecycleTest : public GameBootTest {};

TEST_F(GameLifecycleTest, BackgroundCountsOnceAndTheReturnIsCredited) {
    GameWorld& w = booted_with_foreman();
    const std::int64_t left_at = clock.unix_seconds() + 1;
    clock.advance(1);
    w.game.frame(1.0);  // played up to the loss: the absence starts there
    w.forget();
    w.game.on_lifecycle(LifecycleEvent::window_focus_gained);  // no loss before: nothing
    EXPECT_EQ(w.game.state().last_active, left_at - 1);

    // The first loss saves and marks the start of the absence. The pause 5 seconds later must not
    // move that mark, or the return would be credited with 595 seconds instead of 600.
    w.game.on_lifecycle(LifecycleEvent::window_focus_lost);
    EXPECT_EQ(w.game.state().last_active, left_at);
    clock.advance(5);
    w.game.on_lifecycle(LifecycleEvent::app_paused);
    EXPECT_EQ(w.game.state().last_active, left_at);  // the second loss saves nothing

    clock.advance(595);
    // The return need not be of the same kind as the loss: the window lost focus, and the app's
    // gain ends the absence. 600 / 0.6 gives 1000 cycles of 1 cap.
    w.game.on_lifecycle(LifecycleEvent::app_focus_gained);
    EXPECT_EQ(w.game.state().last_offline_report->elapsed, 600);
    EXPECT_EQ(w.game.state().last_active, left_at + 600);
    // The whole list is compared, in order, so a signal sent by either loss would fail here too.
    EXPECT_EQ(w.signals(), (std::vector<std::string>{"caps_changed", "offline_ready"}));
    ASSERT_EQ(w.offline_reports().size(), 1u);
    EXPECT_TRUE(w.offline_reports()[0].earned.matches_int(1000));

    w.game.on_lifecycle(LifecycleEvent::app_resumed);  // already back
    EXPECT_EQ(w.offline_reports().size(), 1u);
}

// Nothing is owned, so the absence earns nothing. The state still keeps a report of its length,
// but no signal goes out.
TEST_F(GameLifecycleTest, AQuietReturnSendsNoReport) {
    GameWorld& w = boot();
    w.forget();
    w.game.on_lifecycle(LifecycleEvent::app_paused);
    clock.advance(600);
    w.game.on_lifecycle(LifecycleEvent::app_resumed);
    EXPECT_EQ(w.game.state().last_offline_report->elapsed, 600);
    EXPECT_TRUE(w.signals().empty());
}

TEST_F(GameLifecycleTest, ACloseRequestAlwaysQuitsAndSavesWhereAllowed) {
    struct Case {
        const char* name;
        const char* content;
        bool isolated;
        bool saves;
    };
    const std::vector<Case> cases = {
        {"booted", "basic", false, true},
        {"isolated", "basic", true, false},
        {"unplayable content", "unplayable", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameWorld& w = boot(game_content(c.content), c.isolated);
        const std::string before = read_file("save.json");
        const std::int64_t stamped = w.game.state().last_active;
        // The clock moves so that a save on closing would carry a different stamp; without this, a
        // save could not be told from none.
        clock.advance(7);
        w.game.on_lifecycle(LifecycleEvent::close_requested);
        EXPECT_EQ(w.quits, 1);
        EXPECT_EQ(w.game.state().last_active != stamped, c.saves);
        if (!c.saves) {
            EXPECT_EQ(read_file("save.json"), before);
        }
    }
}

TEST_F(GameLifecycleTest, IsolatedModeNeverRunsOrSavesByItself) {
    GameWorld& w = boot(game_content("basic"), true);
    EXPECT_TRUE(w.game.state().test_mode);
    EXPECT_TRUE(w.sound.muted);
    EXPECT_TRUE(w.game.state().ready_for_play);
    EXPECT_FALSE(w.game.state().simulation_enabled);
    EXPECT_TRUE(w.game.state().caps.matches_int(4));
    // A managed, running heap gives the isolated game something to earn. In a normal game a 20
    // second frame brings 33 caps, so caps still at 4 show that neither the frame nor the 600
    // seconds away were counted.
    set_up([](SaveRecord& r) {
        SaveBusiness& scrap = venture_entry(r, "scrap");
        scrap.owned = BigNum::from_int(1);
        scrap.has_manager = scrap.running = true;
    });

    clock.advance(30);
    w.game.frame(20.0);
    w.game.on_lifecycle(LifecycleEvent::window_focus_lost);
    clock.advance(600);
    w.game.on_lifecycle(LifecycleEvent::window_focus_gained);
    EXPECT_TRUE(w.game.state().caps.matches_int(4));
    EXPECT_EQ(w.game.state().last_active, 0);
    // Both the path the store itself names and save.json in the test's folder are checked, so a
    // save written to either would show.
    EXPECT_FALSE(std::filesystem::exists(w.saves.save_path()));
    EXPECT_FALSE(exists("save.json"));
    EXPECT_TRUE(w.sounds().empty());
}

}  // namespace
}  // namespace dd::testing
