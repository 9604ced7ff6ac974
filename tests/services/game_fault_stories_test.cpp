// The world around a running game misbehaves: the device clock jumps, the content folder disappears. Production
// follows the frames alone, an untrustworthy absence is explained instead of paid, and the save outlives both.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fault_story_fixture.h"

namespace dd::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t DAY = 86'400;

using GameFaultStoryTest = FaultStoryTest;

TEST_F(GameFaultStoryTest, AJumpingClockChangesNothingButTheCreditOfAnAbsence) {
    struct Case {
        const char* name;
        std::int64_t jump;
        std::int64_t credited;  // of a jump during play, and of an absence that spans another
        std::int64_t behind_on_return;  // the absence's raw seconds: measured from the wall time covered
        const char* boot_note;          // the next boot's, on the same clock
    };
    const std::vector<Case> cases = {
        // The day the clock went back during play stays covered; the second jump puts it two days behind.
        // The save keeps the time covered, so a boot on the clock still behind says so and credits nothing.
        {"back a day", -DAY, 0, -2 * DAY, "The device clock moved backward, so offline time was ignored."},
        // Past the sanity limit: the offline cap, flagged.
        {"forward ten years", 3652 * DAY, 43'200, 3652 * DAY, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data_dir);
        ManualClock steady(clock.unix_seconds());
        GameWorld reference(game_content("basic"), data_dir / "reference", steady, false);
        world = std::make_unique<GameWorld>(game_content("basic"), data_dir / "jumping", clock, false);
        GameWorld& w = *world;
        for (GameWorld* game : {&reference, &w}) {
            game->game.start();
            hire_scrap_foreman(*game);
        }

        // A jump during play looks like a machine that slept: forward it is an absence, back it is nothing.
        play(reference, steady, 30);
        play(w, clock, 10);
        clock.jump_wall(c.jump);
        play(w, clock, 20);  // the autosave on the way stamps the jumped time
        reference.game.apply_elapsed(c.credited);
        EXPECT_TRUE(w.game.state().caps.eq_approx(reference.game.state().caps));
        const std::size_t reports = c.credited > 0 ? 1u : 0u;
        EXPECT_EQ(w.offline_reports().size(), reports);

        w.game.on_lifecycle(LifecycleEvent::app_paused);
        clock.jump_wall(c.jump);
        w.game.on_lifecycle(LifecycleEvent::app_resumed);
        ASSERT_TRUE(w.game.state().last_offline_report.has_value());
        EXPECT_EQ(w.game.state().last_offline_report->raw_elapsed, c.behind_on_return);
        EXPECT_EQ(w.game.state().last_offline_report->elapsed, c.credited);
        EXPECT_TRUE(w.game.state().last_offline_report->clock_issue);
        EXPECT_EQ(w.offline_reports().size(), reports + 1);
        reference.game.apply_elapsed(c.credited);
        EXPECT_TRUE(w.game.state().caps.eq_approx(reference.game.state().caps));

        // The save taken on return carries everything to the next boot.
        const BigNum caps = w.game.state().caps;
        world.reset();
        world = std::make_unique<GameWorld>(game_content("basic"), data_dir / "jumping", clock, false);
        world->game.start();
        EXPECT_TRUE(world->game.state().caps.eq_approx(caps));
        EXPECT_EQ(world->game.state().startup_note, c.boot_note);
    }
}

TEST_F(GameFaultStoryTest, ContentThatVanishesAfterStartNeitherStopsPlayNorCostsTheSave) {
    const fs::path root = data_dir / "content";  // beside the save files, removed with them
    fs::copy(game_content("basic"), root, fs::copy_options::recursive);
    GameWorld& w = boot(root);
    hire_scrap_foreman(w);
    play(w, clock, 5);

    fs::remove_all(root);
    play(w, clock, 20);
    EXPECT_TRUE(w.game.try_buy("scrap"));
    w.game.on_lifecycle(LifecycleEvent::window_focus_lost);
    clock.advance(60);
    w.game.on_lifecycle(LifecycleEvent::window_focus_gained);
    w.game.on_lifecycle(LifecycleEvent::close_requested);
    EXPECT_EQ(w.quits, 1);
    const BigNum caps = w.game.state().caps;
    const std::string saved = read_file("save.json");

    // Started again without content: nothing is playable, and the save is left exactly as it was.
    GameWorld& without = boot(root);
    EXPECT_FALSE(without.game.state().ready_for_play);
    EXPECT_NE(without.game.state().startup_note.find("Missing file data/businesses.json."), std::string::npos);
    without.game.on_lifecycle(LifecycleEvent::close_requested);
    EXPECT_EQ(read_file("save.json"), saved);
    EXPECT_TRUE(without.saves.list_quarantine().empty());

    fs::copy(game_content("basic"), root, fs::copy_options::recursive);
    GameWorld& back = boot(root);
    EXPECT_TRUE(back.game.state().ready_for_play);
    EXPECT_TRUE(back.game.state().caps.eq_approx(caps));
}

}  // namespace
}  // namespace dd::testing
