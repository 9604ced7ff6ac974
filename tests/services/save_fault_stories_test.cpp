// The disk misbehaves under a running game: a save folder that can never be written, a disk that fills up, a live
// save cut to nothing. The game plays on, and nothing older than the last completed save is ever lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fault_story_fixture.h"
#include "platform/fault_injecting_file_system.h"
#include "platform/posix_file_system.h"

namespace dd::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

class SaveFaultStoryTest : public FaultStoryTest {
protected:
    ~SaveFaultStoryTest() override { world.reset(); }  // before the disk it saves to

    // What a fresh boot would find, read straight from the live save.
    BigNum saved_caps() const {
        const SaveDecodeResult decoded = SaveCodec::decode(read_file("save.json"), {"scrap", "water", "mill", "network"});
        EXPECT_TRUE(decoded.ok);
        return decoded.data.caps;
    }
    static std::vector<Notice> told_of_failed_saves(const GameWorld& w) {
        std::vector<Notice> told;
        for (const Notice& notice : w.notices())
            if (notice.message.starts_with("Progress cannot be saved")) told.push_back(notice);
        return told;
    }
    // The save folder on the real disk, which a test can fill.
    GameWorld& boot_on_faulty_disk() {
        world.reset();
        world = std::make_unique<GameWorld>(game_content("basic"), data_dir, clock, false, &disk);
        world->game.start();
        return *world;
    }

    PosixFileSystem real;
    FaultInjectingFileSystem disk{real};
};

TEST_F(SaveFaultStoryTest, AFolderThatCannotBeWrittenCostsOnlyTheSaves) {
    write_file("blocker", "a file where the save folder's parent should be");
    world = std::make_unique<GameWorld>(game_content("basic"), data_dir / "blocker" / "saves", clock, false);
    GameWorld& w = *world;
    w.game.start();
    EXPECT_TRUE(w.game.state().ready_for_play);
    EXPECT_TRUE(w.game.state().simulation_enabled);
    EXPECT_TRUE(w.game.state().caps.matches_int(4));

    hire_scrap_foreman(w);
    EXPECT_FALSE(w.game.save_now());
    play(w, clock, 30);  // two autosaves fail on the way
    w.game.on_lifecycle(LifecycleEvent::app_paused);
    clock.advance(60);
    w.game.on_lifecycle(LifecycleEvent::app_resumed);
    EXPECT_TRUE(w.game.state().caps.gt(BigNum::from_int(4)));
    EXPECT_TRUE(w.game.try_buy("scrap"));  // an action still succeeds; only its save fails
    EXPECT_EQ(read_file("blocker"), "a file where the save folder's parent should be");
    // Told once, at the first failed save of the session, naming the folder.
    const std::string folder = (data_dir / "blocker" / "saves").string();
    const std::string told = "Progress cannot be saved: " + folder + " cannot be written.";
    EXPECT_THAT(told_of_failed_saves(w), ElementsAre(Notice{told, "bad"}));
}

// The player hears of failing saves again only after one has succeeded; each time the same line goes to standard
// error, for whoever runs the game from a terminal.
TEST_F(SaveFaultStoryTest, FailingSavesAreToldOnceUntilOneSucceeds) {
    GameWorld& w = boot_on_faulty_disk();
    const std::string told = "Progress cannot be saved: " + data_dir.string() + " cannot be written.";

    ::testing::internal::CaptureStderr();
    disk.fill();
    EXPECT_FALSE(w.game.save_now());
    EXPECT_FALSE(w.game.save_now());
    play(w, clock, 16);  // and an autosave
    EXPECT_THAT(told_of_failed_saves(w), ElementsAre(Notice{told, "bad"}));
    disk.free_space();
    EXPECT_TRUE(w.game.save_now());
    EXPECT_TRUE(w.game.save_now());
    EXPECT_THAT(told_of_failed_saves(w), ElementsAre(Notice{told, "bad"}));
    disk.fill();
    EXPECT_FALSE(w.game.save_now());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), told + "\n" + told + "\n");
    EXPECT_THAT(told_of_failed_saves(w), ElementsAre(Notice{told, "bad"}, Notice{told, "bad"}));
}

TEST_F(SaveFaultStoryTest, AFullDiskKeepsTheLastCompletedSave) {
    GameWorld& w = boot_on_faulty_disk();
    hire_scrap_foreman(w);
    play(w, clock, 3);
    ASSERT_TRUE(w.game.save_now());
    const BigNum kept = w.game.state().caps;
    const std::int64_t saved_at = clock.unix_seconds();

    disk.fill();
    play(w, clock, 20);  // the autosave on the way fails
    EXPECT_FALSE(w.game.save_now());
    EXPECT_TRUE(w.game.state().caps.gt(kept));
    EXPECT_TRUE(saved_caps().eq_approx(kept));

    // Killed while the disk is full: the next boot finds the last completed save, not a new game. The clock goes
    // back to that save so that no offline time blurs the count.
    clock.set_unix(saved_at);
    GameWorld& again = boot_on_faulty_disk();
    EXPECT_TRUE(again.game.state().caps.eq_approx(kept));
    EXPECT_EQ(again.game.state().startup_note, "");
    EXPECT_TRUE(again.saves.list_quarantine().empty());

    disk.free_space();
    play(again, clock, 6);
    ASSERT_TRUE(again.game.save_now());
    EXPECT_TRUE(saved_caps().eq_approx(again.game.state().caps));
    EXPECT_FALSE(exists("save.json.tmp"));
}

TEST_F(SaveFaultStoryTest, ALiveSaveCutToNothingFallsBackToTheBackup) {
    struct Case {
        const char* name;
        bool backup_cut_too;
        const char* note;
        std::vector<const char*> quarantined;
    };
    const std::vector<Case> cases = {
        {"backup intact", false, "The save file was damaged. A backup was restored.", {"rejected_main_save\\.json"}},
        {"backup cut too", true,
         "The save file was damaged and no backup could be read. The damaged files were moved to quarantine and a new "
         "game was started.",
         {"corrupt_save\\.json", "corrupt_save\\.json\\.bak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(data_dir);
        std::filesystem::create_directories(data_dir);
        GameWorld& w = boot();
        hire_scrap_foreman(w);
        play(w, clock, 3);
        ASSERT_TRUE(w.game.save_now());
        const BigNum in_backup = w.game.state().caps;
        const std::int64_t backup_at = clock.unix_seconds();
        play(w, clock, 3);
        ASSERT_TRUE(w.game.save_now());
        write_file("save.json", "");
        if (c.backup_cut_too) write_file("save.json.bak", "");

        world.reset();
        clock.set_unix(backup_at);
        GameWorld& again = boot();
        EXPECT_EQ(again.game.state().startup_note.substr(0, std::string(c.note).size()), c.note);
        EXPECT_TRUE(again.game.state().caps.eq_approx(c.backup_cut_too ? BigNum::from_int(4) : in_backup));
        std::vector<std::string> reasons;
        for (const std::string& name : again.saves.list_quarantine()) {
            EXPECT_EQ(std::filesystem::file_size(again.saves.quarantine_dir() / name), 0u);
            reasons.push_back(name.substr(name.find('_') + 1));
        }
        std::sort(reasons.begin(), reasons.end());
        ASSERT_EQ(reasons.size(), c.quarantined.size());
        for (std::size_t i = 0; i < reasons.size(); ++i) EXPECT_THAT(reasons[i], MatchesRegex(c.quarantined[i]));
    }
}

}  // namespace
}  // namespace dd::testing
