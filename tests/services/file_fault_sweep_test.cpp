// Every file operation of a save after a good save, of each recovery at boot, of a confirmed import and of an
// export meets each fault a disk gives, one operation at a time, and a kill right after it. After each point what
// the player was told must match what is on the disk, and a fresh boot must find the old game or the new one
// whole: never a new game, and nothing good in quarantine.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/save_transfer.h"
#include "game_fixture.h"
#include "platform/fault_injecting_file_system.h"
#include "platform/memory_file_system.h"

namespace dd::testing {
namespace {

// A game told apart by two members that a save writes far apart, so a file mixed from two games is caught.
struct Marker {
    std::int64_t caps;
    std::int64_t scrap;
    bool operator==(const Marker&) const = default;
};
constexpr Marker OLD{777, 3};
constexpr Marker NEW{555, 9};
constexpr Marker FRESH{4, 0};  // a new game on the basic content

void mark(SaveRecord& record, Marker marker) {
    record.caps = BigNum::from_int(marker.caps);
    SaveBusiness& scrap = venture_entry(record, "scrap");
    scrap.owned = scrap.bought = BigNum::from_int(marker.scrap);
}

std::optional<Marker> marker_of(const BigNum& caps, const BigNum& scrap) {
    for (const Marker marker : {OLD, NEW, FRESH}) {
        if (caps.matches_int(marker.caps) && scrap.matches_int(marker.scrap)) return marker;
    }
    return std::nullopt;
}

std::optional<Marker> marker_of(const GameState& state) {
    return marker_of(state.caps, state.runtimes.find("scrap")->owned);
}

const char* marker_name(std::optional<Marker> marker) {
    if (marker == OLD) return "the old game";
    if (marker == NEW) return "the new game";
    if (marker == FRESH) return "a new game";
    return "a game mixed or lost";
}

class FileFaultSweepTest : public GameTest {
protected:
    // What a point of the sweep ended with: the act's answer, and whether the process was taken to stop in it.
    struct Point {
        bool reported = false;
        bool killed = false;
    };
    struct Tally {
        std::size_t operations = 0;
        std::size_t points = 0;
        std::size_t checks = 0;
        std::size_t lost = 0;
    };

    ~FileFaultSweepTest() override {
        acting.reset();
        std::printf("fault sweep: %zu operations swept, %zu points x faults, %zu boots and files checked, %zu games "
                    "lost\n",
                    tally.operations, tally.points, tally.checks, tally.lost);
    }

    void fresh_disk() {
        acting.reset();
        disk = std::make_unique<MemoryFileSystem>();
        faulty = std::make_unique<FaultInjectingFileSystem>(*disk);
    }
    GameWorld& start_on(FileSystem& files) {
        acting.reset();
        acting = std::make_unique<GameWorld>(game_content("basic"), data_dir, clock, false, &files);
        acting->game.start();
        return *acting;
    }
    GameSim& game() { return acting->game; }
    void save_as(Marker marker) {
        edit_as_record(game(), [&](SaveRecord& r) { mark(r, marker); });
        ASSERT_TRUE(game().save_now());
    }

    // A fresh boot on what the disk holds, without faults: the game it plays. A quarantined file other than the
    // copy an import keeps must be one no boot could have used.
    std::optional<Marker> boot_on_disk() {
        acting.reset();
        GameWorld fresh(game_content("basic"), data_dir, clock, false, disk.get());
        fresh.game.start();
        ++tally.checks;
        for (const std::string& name : fresh.saves.list_quarantine()) {
            if (name.find("_replaced_") != std::string::npos) continue;
            const std::string text = disk->read_all(fresh.saves.quarantine_dir() / name).value_or("");
            EXPECT_FALSE(SaveCodec::decode(text, fresh.config.business_ids()).ok) << "quarantined: " << name;
        }
        return marker_of(fresh.game.state());
    }

    // The game in the copy an import keeps of the save it replaced.
    std::optional<Marker> kept_copy() const {
        for (const std::string& name : acting->saves.list_quarantine()) {
            if (!name.ends_with("_replaced_save.json")) continue;
            const std::string text = disk->read_all(acting->saves.quarantine_dir() / name).value_or("");
            const SaveDecodeResult decoded = SaveCodec::decode(text, acting->config.business_ids());
            if (decoded.ok) return marker_of(decoded.data.caps, decoded.data.runtimes.find("scrap")->owned);
        }
        return std::nullopt;
    }

    // Runs the act once without faults to count its operations, then again from the same start for every
    // operation and fault; judge checks each point and says whether a game was lost.
    void sweep(const char* story, const std::function<void()>& prepare, const std::function<bool()>& act,
               const std::function<bool(Point)>& judge) {
        SCOPED_TRACE(story);
        prepare();
        faulty->disarm();
        act();
        const std::size_t operations = faulty->operations();
        ASSERT_GT(operations, 0u);
        tally.operations += operations;
        for (const FileFault fault : ALL_FILE_FAULTS) {
            for (std::size_t nth = 1; nth <= operations; ++nth) {
                SCOPED_TRACE(std::string(file_fault_name(fault)) + " at operation " + std::to_string(nth));
                prepare();
                faulty->arm(nth, fault);
                Point point;
                point.reported = act();
                point.killed = faulty->stopped();
                ++tally.points;
                if (!judge(point)) ++tally.lost;
            }
        }
    }

    std::unique_ptr<MemoryFileSystem> disk;
    std::unique_ptr<FaultInjectingFileSystem> faulty;
    std::unique_ptr<GameWorld> acting;
    Tally tally;
};

TEST_F(FileFaultSweepTest, ASaveAfterAGoodSaveKeepsOneGameWhole) {
    sweep(
        "save",
        [&] {
            fresh_disk();
            start_on(*faulty);
            save_as(OLD);
            edit_as_record(game(), [](SaveRecord& r) { mark(r, NEW); });
        },
        [&] { return game().save_now(); },
        [&](Point point) {
            const std::optional<Marker> found = boot_on_disk();
            EXPECT_TRUE(found == OLD || found == NEW) << marker_name(found);
            EXPECT_TRUE(!point.reported || point.killed || found == NEW) << "a save reported done is not on the disk";
            return found == OLD || found == NEW;
        });
}

// Each start a boot recovers from, set up by the store's own saves and then damaged; the boot itself is swept.
TEST_F(FileFaultSweepTest, EveryRecoveryAtBootFindsTheGameItShould) {
    struct Recovery {
        const char* name;
        std::function<void(MemoryFileSystem&, const SaveSystem&)> damage;  // after saves of OLD, then NEW
        Marker expected;
    };
    const std::vector<Recovery> recoveries = {
        {"a damaged live save, the backup restored",
         [](MemoryFileSystem& files, const SaveSystem& saves) { files.write_synced(saves.save_path(), "{"); }, OLD},
        {"a crash between the renames, the temporary copy restored",
         [](MemoryFileSystem& files, const SaveSystem& saves) {
             files.rename(saves.save_path(), saves.tmp_path());
         },
         NEW},
        {"a live save with a damaged entry, repaired",
         [](MemoryFileSystem& files, const SaveSystem& saves) {
             Json raw = Json::parse(files.read_all(saves.save_path()).value_or("{}"));
             raw["businesses"]["water"] = "not an entry";
             files.write_synced(saves.save_path(), raw.dump());
         },
         NEW},
        {"nothing readable, a new game",
         [](MemoryFileSystem& files, const SaveSystem& saves) {
             for (const auto& path : {saves.save_path(), saves.bak_path(), saves.tmp_path()})
                 files.write_synced(path, "{");
         },
         FRESH},
    };
    for (const Recovery& recovery : recoveries) {
        sweep(
            recovery.name,
            [&] {
                fresh_disk();
                start_on(*disk);
                save_as(OLD);
                save_as(NEW);
                recovery.damage(*disk, acting->saves);
                acting.reset();
            },
            [&] {
                start_on(*faulty);
                return marker_of(game().state()) == recovery.expected;
            },
            [&](Point point) {
                EXPECT_TRUE(point.killed || point.reported) << "the boot played " << marker_name(marker_of(game().state()));
                const std::optional<Marker> found = boot_on_disk();
                EXPECT_EQ(found, recovery.expected) << marker_name(found);
                return found == recovery.expected;
            });
    }
}

// Every step of the import can fail, and each failure names its step.
TEST_F(FileFaultSweepTest, AConfirmedImportLeavesTheOldGameOrTheImportedOneLive) {
    std::set<std::string> answers;
    for (const bool with_backup : {true, false}) {
        std::string text;
        sweep(
            with_backup ? "import over a live save and a backup" : "import over a live save alone",
            [&] {
                fresh_disk();
                start_on(*faulty);
                SaveRecord imported = game().to_save_data();
                mark(imported, NEW);
                imported.last_active = clock.unix_seconds();
                text = wrap_save(SaveCodec::encode(imported));
                save_as(OLD);
                if (!with_backup) disk->remove(acting->saves.bak_path());
                acting->forget();
            },
            [&] { return game().try_import(text); },
            [&](Point point) {
                const std::optional<Marker> in_play = marker_of(game().state());
                if (!point.killed) {
                    EXPECT_EQ(in_play, point.reported ? NEW : OLD) << "in play: " << marker_name(in_play);
                    EXPECT_EQ(acting->notices().back().kind, point.reported ? "good" : "bad");
                    answers.insert(acting->notices().back().message);
                }
                const bool applied = point.reported && !point.killed;
                EXPECT_TRUE(!applied || kept_copy() == OLD) << "no copy of the replaced game in quarantine";
                const std::optional<Marker> found = boot_on_disk();
                const bool told_truth = point.killed ? found == OLD || found == NEW : found == (applied ? NEW : OLD);
                EXPECT_TRUE(told_truth) << marker_name(found);
                return found == OLD || found == NEW;
            });
    }
    std::set<std::string> expected = {"Save imported. The replaced save was moved to quarantine."};
    for (const ImportRefusal refusal : {ImportRefusal::current_not_saved, ImportRefusal::not_written,
                                        ImportRefusal::not_kept, ImportRefusal::not_put_in_place})
        expected.insert(import_refusal_text(refusal));
    EXPECT_EQ(answers, expected);
}

TEST_F(FileFaultSweepTest, AnExportToAFileLeavesTheEarlierFileOrTheNewOneWhole) {
    const std::filesystem::path path = data_dir / "exports" / "game.dmd";
    for (const bool earlier_file : {true, false}) {
        std::string earlier;
        std::string wanted;
        sweep(
            earlier_file ? "export over an earlier export" : "export to a new file",
            [&] {
                fresh_disk();
                start_on(*faulty);
                save_as(OLD);
                disk->create_directories(path.parent_path());
                earlier = game().export_text() + "\n";
                if (earlier_file) disk->write_synced(path, earlier);
                edit_as_record(game(), [](SaveRecord& r) { mark(r, NEW); });
                wanted = game().export_text() + "\n";
                acting->forget();
            },
            [&] { return game().export_to_file(path); },
            [&](Point point) {
                const std::optional<std::string> found = disk->read_all(path);
                const std::optional<std::string> before = earlier_file ? std::optional(earlier) : std::nullopt;
                ++tally.checks;
                if (!point.killed) {
                    EXPECT_EQ(found, point.reported ? std::optional(wanted) : before);
                    EXPECT_EQ(acting->notices().back().kind, point.reported ? "good" : "bad");
                }
                const bool whole = found == wanted || found == before;
                EXPECT_TRUE(whole) << "the file holds " << found.value_or("nothing").size() << " bytes of neither";
                return whole;
            });
    }
}

}  // namespace
}  // namespace dd::testing
