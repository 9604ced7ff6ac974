/*
 * Drives the save store through saving, loading, replacing and quarantining, then reads the files
 * themselves to see what each step left behind. A save moves the live text to the backup and ends
 * with no temporary file; a load that cannot use the live save turns to the backup or the
 * temporary copy, and puts damaged files in quarantine. The tests reach those states by saving
 * twice through the store and then harming files behind its back. One fixture lends them the
 * folder, the environment and a clock that stands still, and the environment has to be set before
 * the store is first asked for.
 */
#include "services/save_system.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/manual_clock.h"
#include "platform/memory_file_system.h"

namespace dd {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::MatchesRegex;
using ::testing::UnorderedElementsAre;

// The business ids handed to each load and replace. The repair test damages the entry of this very
// id.
const std::vector<std::string> KNOWN = {"scrap_stand"};

// Encodes a record in which only the caps are set, so the number tells one save from another.
// Tests compare whole files with a second call, which works because equal caps encode to equal
// text.
std::string save_with_caps(double caps) {
    SaveRecord record;
    record.caps = BigNum::from_float(caps);
    return SaveCodec::encode(record);
}

// Writes past the store, replacing what was there, with no rotation and no temporary file. The
// parent folder must exist already: a failed open is not reported and simply leaves no file.
void write_file(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A missing file reads as an empty string, so a match with a non-empty text also proves that the
// file is there.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every test gets its own folder as the user data directory, removed afterwards.
class SaveSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        root_ = fs::temp_directory_path() / ("dd_save_system_" + std::to_string(stamp));
        fs::create_directories(root_);
        // The data folder is named but not created: the store has to make it at its first save,
        // and a test that writes files there beforehand must create it itself.
        environment_.data_dir = root_ / "data";
    }
    void TearDown() override { fs::remove_all(root_); }

    // Builds the store at the first call and returns the same one from then on. A test can
    // therefore still change environment_ before that call, as the one with the impossible
    // directory does.
    SaveSystem& store() {
        if (!store_) store_ = std::make_unique<SaveSystem>(environment_, clock_);
        return *store_;
    }
    // Reads from the real disk in the order the store lists the names, so it serves only store()
    // and not a store over files in memory.
    std::vector<std::string> quarantined_texts() {
        std::vector<std::string> texts;
        for (const std::string& name : store().list_quarantine()) texts.push_back(read_file(store().quarantine_dir() / name));
        return texts;
    }

    fs::path root_;
    FixedEnvironment environment_;
    // No test here moves it, so stamps taken from it repeat, and names built on them would collide
    // unless the store tells them apart.
    ManualClock clock_;
    // Declared last and so destroyed first, while the environment and the clock it was built from
    // are still alive.
    std::unique_ptr<SaveSystem> store_;
};

TEST_F(SaveSystemTest, TwoSavesLeaveLiveAndBackupWithoutTemporary) {
    // Neither word is a save the store could load: save_text writes what it is given without
    // judging it.
    ASSERT_TRUE(store().save_text("first"));
    ASSERT_TRUE(store().save_text("second"));
    EXPECT_EQ(read_file(store().save_path()), "second");
    EXPECT_EQ(read_file(store().bak_path()), "first");
    EXPECT_FALSE(fs::exists(store().tmp_path()));
    EXPECT_EQ(store().directory(), environment_.data_dir);
    EXPECT_FALSE(store().test_mode());
}

// Over files held in memory the store takes the same steps, and nothing reaches the disk.
TEST_F(SaveSystemTest, FilesHeldInMemoryGetTheSameRotationAndRecovery) {
    // Declared before the store that uses it, so that it outlives the store.
    MemoryFileSystem files;
    SaveSystem memory(environment_, clock_, files);
    ASSERT_TRUE(memory.save_text(save_with_caps(777)));
    ASSERT_TRUE(memory.save_text(save_with_caps(5)));
    EXPECT_EQ(files.read_all(memory.bak_path()), save_with_caps(777));
    EXPECT_FALSE(files.exists(memory.tmp_path()));
    // The damage has to go through the same memory files, since the disk helper above would not
    // reach them.
    ASSERT_TRUE(files.write_synced(memory.save_path(), "NOT JSON"));

    const SaveLoadResult result = memory.load_from_disk(KNOWN);
    EXPECT_EQ(result.source, "backup");
    EXPECT_TRUE(result.data.caps.matches_int(777));
    EXPECT_THAT(memory.list_quarantine(), ElementsAre(MatchesRegex("[0-9]+_rejected_main_save\\.json")));
    EXPECT_EQ(files.read_all(memory.save_path()), save_with_caps(777));
    // SetUp left this folder uncreated, so its absence shows that no step touched the disk.
    EXPECT_FALSE(fs::exists(environment_.data_dir));
}

// Another game's text takes the live save's place only as a save the store can load; the replaced save stays, byte
// for byte, in quarantine and as the backup, and a refused text leaves every file as it was.
TEST_F(SaveSystemTest, ReplacingTheLiveSaveKeepsACopyAndRefusesWhatIsNoSave) {
    // Two saves make the live text (2) and the backup (1) differ, so a refused text that rotated
    // the files anyway would show in either.
    ASSERT_TRUE(store().save_text(save_with_caps(1)));
    ASSERT_TRUE(store().save_text(save_with_caps(2)));
    // The first text does not parse at all; the second is valid JSON and is refused all the same.
    for (const char* refused : {"NOT JSON", "{\"schema\":1}"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(store().replace_live(refused, KNOWN, "replaced"), ReplaceOutcome::not_written);
        EXPECT_EQ(read_file(store().save_path()), save_with_caps(2));
        EXPECT_EQ(read_file(store().bak_path()), save_with_caps(1));
        EXPECT_FALSE(fs::exists(store().tmp_path()));
        EXPECT_TRUE(store().list_quarantine().empty());
    }

    // Now 3 is live and 2 is both backup and quarantined copy, while 1, the former backup, is
    // gone.
    EXPECT_EQ(store().replace_live(save_with_caps(3), KNOWN, "replaced"), ReplaceOutcome::applied);
    EXPECT_EQ(read_file(store().save_path()), save_with_caps(3));
    EXPECT_EQ(read_file(store().bak_path()), save_with_caps(2));
    EXPECT_FALSE(fs::exists(store().tmp_path()));
    EXPECT_THAT(store().list_quarantine(), ElementsAre(MatchesRegex("[0-9]+_replaced_save\\.json")));
    EXPECT_THAT(quarantined_texts(), ElementsAre(save_with_caps(2)));
}

// An export lands whole over the file it replaces, or not at all.
TEST_F(SaveSystemTest, ACopyWrittenAnywhereReplacesItsTargetWholeOrNotAtAll) {
    const fs::path target = root_ / "exports" / "game.dmd";
    EXPECT_FALSE(store().write_copy(target, "first")) << "its folder does not exist";
    EXPECT_FALSE(fs::exists(target.parent_path()));
    fs::create_directories(target.parent_path());
    ASSERT_TRUE(store().write_copy(target, "first"));
    ASSERT_TRUE(store().write_copy(target, "second"));
    EXPECT_EQ(read_file(target), "second");
    std::vector<std::string> names;
    // Listing the whole folder also catches a leftover under a name the test does not know.
    for (const auto& entry : fs::directory_iterator(target.parent_path())) names.push_back(entry.path().filename());
    EXPECT_THAT(names, ElementsAre("game.dmd")) << "nothing is left beside it";
}

TEST_F(SaveSystemTest, LoadsTheLiveSaveAndReportsRepairs) {
    ASSERT_TRUE(store().save_text(save_with_caps(42)));
    SaveLoadResult clean = store().load_from_disk(KNOWN);
    EXPECT_TRUE(clean.ok);
    EXPECT_EQ(clean.source, "save");
    EXPECT_EQ(clean.message, "");
    EXPECT_TRUE(clean.data.caps.matches_int(42));

    Json damaged = Json::parse(save_with_caps(42));
    // A count of -3 spoils one entry while the rest still decodes. The clean save of 42 is the
    // backup by now, yet the source stays "save": a repairable live save is preferred to an intact
    // older one.
    damaged["businesses"] = {{"scrap_stand", {{"owned", -3}}}};
    ASSERT_TRUE(store().save_text(damaged.dump()));
    const SaveLoadResult repaired = store().load_from_disk(KNOWN);
    EXPECT_TRUE(repaired.ok);
    EXPECT_TRUE(repaired.repaired);
    EXPECT_FALSE(repaired.recovered);
    EXPECT_EQ(repaired.source, "save");
    EXPECT_EQ(repaired.message, "Some damaged save entries were repaired.");
}

// 777 is the backup and 5 the live save when the damage comes, so 5 is lost and 777 returns.
// Unlike a mere repair, falling back sets both recovered and repaired.
TEST_F(SaveSystemTest, DamagedLiveSaveIsRestoredFromBackupAndQuarantined) {
    ASSERT_TRUE(store().save_text(save_with_caps(777)));
    ASSERT_TRUE(store().save_text(save_with_caps(5)));
    write_file(store().save_path(), "NOT JSON");

    const SaveLoadResult result = store().load_from_disk(KNOWN);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(result.data.caps.matches_int(777));
    EXPECT_TRUE(result.recovered);
    EXPECT_TRUE(result.repaired);
    EXPECT_EQ(result.source, "backup");
    EXPECT_EQ(result.message, "The save file was damaged. A backup was restored.");

    const std::vector<std::string> names = store().list_quarantine();
    ASSERT_THAT(names, ElementsAre(MatchesRegex("[0-9]+_rejected_main_save\\.json")));
    EXPECT_EQ(read_file(store().quarantine_dir() / names[0]), "NOT JSON");
    EXPECT_EQ(read_file(store().save_path()), save_with_caps(777));
    // The backup is copied back rather than moved, so it is still there should the restored live
    // save be damaged too.
    EXPECT_TRUE(fs::exists(store().bak_path()));
}

TEST_F(SaveSystemTest, CrashBetweenRenamesIsRestoredFromTheTemporaryCopy) {
    ASSERT_TRUE(store().save_text(save_with_caps(1)));
    ASSERT_TRUE(store().save_text(save_with_caps(2)));
    // Leaves no live save, 1 as the backup and 3 as the temporary copy. The load must pick 3, the
    // newer text, over 1; nothing was damaged, so nothing goes to quarantine.
    fs::remove(store().save_path());
    write_file(store().tmp_path(), save_with_caps(3));

    const SaveLoadResult result = store().load_from_disk(KNOWN);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.source, "tmp");
    EXPECT_EQ(result.message, "The save file was incomplete. A temporary copy was restored.");
    EXPECT_TRUE(result.data.caps.matches_int(3));
    EXPECT_EQ(read_file(store().save_path()), save_with_caps(3));
    EXPECT_TRUE(fs::exists(store().tmp_path()));
    EXPECT_TRUE(store().list_quarantine().empty());
}

// With all three files unreadable the load fails, but had_files stays true, which sets this apart
// from a first start. The two equal "{" texts must both turn up, so neither file may overwrite the
// other in quarantine.
TEST_F(SaveSystemTest, NothingUsableQuarantinesEveryFile) {
    fs::create_directories(environment_.data_dir);
    write_file(environment_.data_dir / "save.json", "{");
    write_file(environment_.data_dir / "save.json.bak", "{");
    write_file(environment_.data_dir / "save.json.tmp", "nope");

    const SaveLoadResult result = store().load_from_disk(KNOWN);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.had_files);
    EXPECT_EQ(result.source, "");
    EXPECT_EQ(result.message,
              "The save file was damaged and no backup could be read. The damaged files were moved to quarantine and "
              "a new game was started.");
    EXPECT_THAT(quarantined_texts(), UnorderedElementsAre("{", "{", "nope"));
    for (const std::string& name : store().list_quarantine()) EXPECT_THAT(name, MatchesRegex("[0-9]+_corrupt_save\\.json.*"));
    EXPECT_FALSE(fs::exists(store().save_path()));
}

// Looking for a save must not create the quarantine folder as a side effect.
TEST_F(SaveSystemTest, NoFilesMeansANewGameAndNothingMoved) {
    const SaveLoadResult result = store().load_from_disk(KNOWN);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.had_files);
    EXPECT_EQ(result.message, "");
    EXPECT_FALSE(fs::exists(store().quarantine_dir()));
}

TEST_F(SaveSystemTest, OversizedLiveSaveFallsBackWithoutBeingParsed) {
    ASSERT_TRUE(store().save_text(save_with_caps(9)));
    ASSERT_TRUE(store().save_text(save_with_caps(10)));
    // Ten bytes past the limit, and opening brackets only, so a parser let loose on it would nest
    // one level deeper with each byte.
    write_file(store().save_path(), std::string(SaveCodec::MAX_TEXT_BYTES + 10, '['));

    const SaveLoadResult result = store().load_from_disk(KNOWN);
    EXPECT_EQ(result.source, "backup");
    EXPECT_TRUE(result.data.caps.matches_int(9));
    EXPECT_EQ(store().list_quarantine().size(), 1u);
}

// The first load puts the backup back as the live save, which is then damaged again. Both loads
// quarantine under the same reason and the same clock reading, so a name made of these alone would
// let the second file replace the first.
TEST_F(SaveSystemTest, RepeatedQuarantineInTheSameMicrosecondKeepsBothFiles) {
    ASSERT_TRUE(store().save_text(save_with_caps(1)));
    ASSERT_TRUE(store().save_text(save_with_caps(2)));
    write_file(store().save_path(), "first damage");
    ASSERT_TRUE(store().load_from_disk(KNOWN).ok);
    write_file(store().save_path(), "second damage");
    ASSERT_TRUE(store().load_from_disk(KNOWN).ok);
    EXPECT_THAT(quarantined_texts(), UnorderedElementsAre("first damage", "second damage"));
}

// The temporary file is written before any rename, so a failure there leaves both older saves in
// place: "two" live and "one" as backup.
TEST_F(SaveSystemTest, FailedTemporaryWriteLeavesLiveSaveUntouched) {
    ASSERT_TRUE(store().save_text("one"));
    ASSERT_TRUE(store().save_text("two"));
    fs::create_directory(store().tmp_path());  // a folder where the temporary file must go: opening it fails

    EXPECT_FALSE(store().save_text("three"));
    EXPECT_EQ(read_file(store().save_path()), "two");
    EXPECT_EQ(read_file(store().bak_path()), "one");
}

TEST_F(SaveSystemTest, ImpossibleDirectoryReportsFailure) {
    write_file(root_ / "blocker", "a file, not a folder");
    // A path below a regular file can never become a folder. It is set before store() is first
    // called, so the store starts out with it.
    environment_.data_dir = root_ / "blocker" / "data";

    EXPECT_FALSE(store().save_text(save_with_caps(1)));
    store().write_raw("notes.txt", "x");
    EXPECT_EQ(store().read_raw("notes.txt"), "");
    EXPECT_FALSE(store().load_from_disk(KNOWN).had_files);
    EXPECT_FALSE(store().quarantine_current("manual_reset"));
    EXPECT_TRUE(store().list_quarantine().empty());
}

TEST_F(SaveSystemTest, QuarantineCurrentMovesEveryFileThatExists) {
    EXPECT_FALSE(store().quarantine_current("manual_reset"));
    ASSERT_TRUE(store().save_text("a"));
    ASSERT_TRUE(store().save_text("b"));
    // A completed save leaves no temporary file, so one is placed by hand to have all three
    // present.
    write_file(store().tmp_path(), "c");

    EXPECT_TRUE(store().quarantine_current("manual_reset"));
    EXPECT_THAT(store().list_quarantine(),
                UnorderedElementsAre(MatchesRegex("[0-9]+_manual_reset_save\\.json"),
                                     MatchesRegex("[0-9]+_manual_reset_save\\.json\\.bak"),
                                     MatchesRegex("[0-9]+_manual_reset_save\\.json\\.tmp")));
    EXPECT_FALSE(fs::exists(store().save_path()));
    EXPECT_FALSE(fs::exists(store().bak_path()));
    EXPECT_FALSE(fs::exists(store().tmp_path()));
}

TEST_F(SaveSystemTest, RawFilesStayInsideTheDirectory) {
    EXPECT_EQ(store().read_raw("missing.txt"), "");
    store().write_raw("notes.txt", "hello");
    EXPECT_EQ(store().read_raw("notes.txt"), "hello");
    store().write_raw("../escaped.txt", "x");
    EXPECT_FALSE(fs::exists(root_ / "escaped.txt"));
    // This path leads back to the notes.txt that was just read, and still yields nothing: a name
    // that climbs out is refused even when it ends up inside.
    EXPECT_EQ(store().read_raw("../data/notes.txt"), "");
}

// One way of starting the game and whether it must give an isolated session. Runtime and user
// arguments are kept apart because the same word counts in one list and not in the other.
struct IsolationCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> variables;
    std::vector<std::string> args;
    std::vector<std::string> user_args;
    bool isolated;
};

TEST_F(SaveSystemTest, IsolatedModeUsesAFreshFolderAndNeverTouchesThePlayersSave) {
    const std::vector<IsolationCase> cases = {
        {"variable", {{"EMBERVALE_TEST", "1"}}, {"game"}, {}, true},
        {"variable not 1", {{"EMBERVALE_TEST", "true"}}, {"game"}, {}, false},
        {"runtime argument", {}, {"game", "--script=run_tests.gd"}, {}, true},
        {"user argument", {}, {"game"}, {"--test"}, true},
        {"user argument must match whole", {}, {"game"}, {"--testing"}, false},
        {"--test among runtime arguments only", {}, {"game", "--test"}, {}, false},
    };
    fs::create_directories(environment_.data_dir);
    write_file(environment_.data_dir / "save.json", save_with_caps(100));
    std::vector<fs::path> sessions;
    for (const IsolationCase& c : cases) {
        SCOPED_TRACE(c.name);
        environment_.variables = c.variables;
        environment_.args = c.args;
        environment_.user_args = c.user_args;
        // A new store for each case, as store() would keep the one built under the first case's
        // settings.
        SaveSystem isolated(environment_, clock_);
        EXPECT_EQ(isolated.test_mode(), c.isolated);
        // A store that is not isolated works on the player's own folder, so saving here would
        // spoil the comparison after the loop.
        if (!c.isolated) continue;
        EXPECT_EQ(isolated.directory().parent_path(), environment_.data_dir / "test_sessions");
        EXPECT_THAT(isolated.directory().filename().string(), MatchesRegex("[0-9]+"));
        EXPECT_TRUE(fs::is_directory(isolated.directory()));
        EXPECT_FALSE(isolated.load_from_disk(KNOWN).had_files);
        // The save also keeps the session's folder from being removed when the store goes out of
        // scope, which the last check relies on.
        EXPECT_TRUE(isolated.save_text(save_with_caps(1)));
        sessions.push_back(isolated.directory());
    }
    EXPECT_EQ(read_file(environment_.data_dir / "save.json"), save_with_caps(100));
    // A backup would betray a save made over the player's file, even one that wrote the same text.
    EXPECT_FALSE(fs::exists(environment_.data_dir / "save.json.bak"));
    // The clock never moved, yet every session got its own folder.
    EXPECT_EQ(std::set<fs::path>(sessions.begin(), sessions.end()).size(), sessions.size());
    for (const fs::path& session : sessions) EXPECT_TRUE(fs::exists(session / "save.json"));
}

// Each store lives in its own block because the cleanup happens when it is destroyed. The folder
// exists from construction on and goes only if nothing was saved in it.
TEST_F(SaveSystemTest, AnIsolatedSessionThatSavedNothingLeavesNoFolder) {
    environment_.user_args = {"--test"};
    fs::path kept;
    {
        SaveSystem saved(environment_, clock_);
        ASSERT_TRUE(saved.save_text(save_with_caps(1)));
        kept = saved.directory();
    }
    fs::path empty;
    {
        SaveSystem unused(environment_, clock_);
        empty = unused.directory();
        EXPECT_TRUE(fs::is_directory(empty));
    }
    EXPECT_FALSE(fs::exists(empty));
    EXPECT_TRUE(fs::exists(kept / "save.json"));
    {
        SaveSystem last(environment_, clock_);
        // With the kept session gone, the folder of this last store is the only one left. Its end
        // takes that folder and then the empty test_sessions, but stops short of the data folder,
        // although that is empty too.
        fs::remove_all(kept);
    }
    EXPECT_FALSE(fs::exists(environment_.data_dir / "test_sessions"));
    EXPECT_TRUE(fs::is_directory(environment_.data_dir));
}

}  // namespace
}  // namespace dd
