// Carrying a save to another machine, and the play time and notation that travel with it.
#include <gmock/gmock.h>

#include "core/save_transfer.h"
#include "game_fixture.h"

namespace dd::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Keeps two worlds side by side: the usual one from the base fixture that exports, and a second
// one that imports.
class TransferTest : public GameTest {
protected:
    // A second machine: its own data folder, the same clock.
    GameWorld& other_machine() {
        other_dir = data_dir / "other";
        std::filesystem::create_directories(other_dir);
        // Both worlds share one clock, so time advanced between export and import passes for the
        // second machine as well. The reference returned stays valid until the next call replaces
        // this world.
        other = std::make_unique<GameWorld>(game_content("basic"), other_dir, clock, false);
        other->game.start();
        // Drops what the start itself reported, so that tests see only the events of the import.
        other->forget();
        return *other;
    }
    // Adds an unknown field, a notation and play times on top of the rich record, so their arrival
    // on the other machine can be told from its own values.
    void play_a_rich_game() {
        set_up([](SaveRecord& r) {
            fill_rich_record(r);
            r.unknown_fields = Json{{"future", 1}};
            r.notation = Notation::engineering;
            r.play_time = {5000.0, 1200.0};
        });
    }

    std::filesystem::path other_dir;
    std::unique_ptr<GameWorld> other;
};

TEST_F(TransferTest, ARichGameTravelsWholeAndTheTimeBetweenIsCredited) {
    boot();
    play_a_rich_game();
    const std::string text = game().export_text();
    ASSERT_TRUE(text.starts_with("DMD1:"));
    // These ten minutes lie between export and import and must be credited as an absence.
    clock.advance(600);

    GameWorld& there = other_machine();
    // Read before the import, because this is the text that should turn up in quarantine
    // afterwards.
    const std::string replaced = read_file("other/save.json");
    // Pasted text often brings blanks and line ends with it; they must not count as damage.
    const ImportQuote quote = there.game.quote_import("\n  " + text + "\r\n");
    ASSERT_TRUE(quote.can()) << import_refusal_text(quote);
    EXPECT_TRUE(quote.data.caps.matches_int(12345));
    EXPECT_TRUE(quote.data.cores.matches_int(6));
    EXPECT_TRUE(quote.data.runtimes.find("scrap")->owned.matches_int(7));
    // The record keeps the time of the export, not of the import. The absence is measured from it.
    EXPECT_EQ(quote.data.last_active, START_UNIX);
    EXPECT_TRUE(there.game.state().caps.matches_int(4));  // a quote changes nothing

    ASSERT_TRUE(there.game.try_import(text));
    GameSim& g = there.game;
    EXPECT_THAT(there.notices(),
                ElementsAre(Notice{"Save imported. The replaced save was moved to quarantine.", "good"}));
    // Caps are signalled twice, first for the imported balance and again once the absence has been
    // credited, and the offline report is announced last.
    EXPECT_THAT(there.signals(), ElementsAre("caps_changed", "state_changed", "caps_changed", "offline_ready"));
    // The absence since the export ran the automated scrap yard.
    ASSERT_TRUE(g.state().last_offline_report);
    EXPECT_EQ(g.state().last_offline_report->elapsed, 600);
    EXPECT_TRUE(g.state().caps.gt(BigNum::from_int(12345)));
    // Both counters grow by the 600 seconds away: 5000 becomes 5600 and 1200 becomes 1800.
    EXPECT_DOUBLE_EQ(g.state().play_time.played_seconds, 5600.0);
    EXPECT_DOUBLE_EQ(g.state().play_time.run_seconds, 1800.0);
    EXPECT_EQ(g.state().notation, Notation::engineering);
    EXPECT_DOUBLE_EQ(there.sound.sfx_volume, 0.4);
    EXPECT_EQ(g.state().buy_preset, 100);
    EXPECT_EQ(g.state().purchased, IdSet{"scrap_revenue_1"});
    EXPECT_TRUE(g.state().hired_managers.contains("clerk_scrap"));
    EXPECT_EQ(g.state().prestige_history.size(), 1u);
    EXPECT_EQ(g.state().unknown_fields, (Json{{"future", 1}}));
    EXPECT_EQ(g.state().achievements.get("retired_goal"), START_UNIX - 50);
    EXPECT_TRUE(g.state().runtimes.find("water")->owned.eq_approx(BigNum::from_float(1e40)));

    // The replaced game lies in quarantine, byte for byte, and the imported one is the live save.
    const std::vector<std::string> quarantined = there.saves.list_quarantine();
    // Quarantine names have a varying front part, so the file is found by its ending.
    const auto live = std::find_if(quarantined.begin(), quarantined.end(),
                                   [](const std::string& name) { return name.ends_with("_replaced_save.json"); });
    ASSERT_NE(live, quarantined.end());
    EXPECT_EQ(read_file("other/quarantine/" + *live), replaced);
    // The file already holds more than the exported 12345 caps, so the save was written after the
    // absence was credited.
    const SaveDecodeResult saved = SaveCodec::decode(read_file("other/save.json"), there.config.business_ids());
    EXPECT_TRUE(saved.data.caps.gt(BigNum::from_int(12345)));
}

TEST_F(TransferTest, EveryBadTextIsRefusedAndChangesNothing) {
    boot();
    play_a_rich_game();
    const std::string good = game().export_text();
    GameWorld& there = other_machine();
    const std::string live = read_file("other/save.json");
    std::string changed = good;
    // Swaps one character for another valid one, whichever was there, so the text always differs
    // but keeps its length and form. Only the check can notice that.
    changed[40] = changed[40] == 'A' ? 'B' : 'A';
    // The rows go from the outside in: no text, no known prefix, a cut body, a wrong check, and
    // lastly a sound wrapper around a save that cannot be used. In that last group the decoder's
    // own complaint is added to the sentence.
    const std::tuple<std::string, ImportRefusal, std::string> cases[] = {
        {"", ImportRefusal::empty, "There is no save text to import."},
        {"   \n", ImportRefusal::empty, "There is no save text to import."},
        {"{\"schema\":1}", ImportRefusal::foreign, "This text is not an exported save."},
        {good.substr(0, good.size() / 2), ImportRefusal::damaged, "The save text is damaged or incomplete."},
        {good.substr(0, good.size() - 3), ImportRefusal::damaged, "The save text is damaged or incomplete."},
        {changed, ImportRefusal::check_failed,
         "The save text does not match its check. It may have been cut short or changed."},
        {wrap_save("{\"schema\":1}"), ImportRefusal::unreadable,
         "The save in this text cannot be used. Save is missing caps."},
        {wrap_save("[1,2]"), ImportRefusal::unreadable,
         "The save in this text cannot be used. Save is not a JSON object."},
    };
    // All rows run against the same world, so a refusal that changed anything would also disturb
    // the rows after it.
    for (const auto& [text, refusal, reason] : cases) {
        SCOPED_TRACE(reason);
        clock.advance(1.0);  // past the deny sound's cooldown
        there.forget();
        const ImportQuote quote = there.game.quote_import(text);
        EXPECT_FALSE(quote.can());
        EXPECT_EQ(quote.refusal, refusal);
        EXPECT_EQ(import_refusal_text(quote), reason);
        EXPECT_FALSE(there.game.try_import(text));
        EXPECT_THAT(there.notices(), ElementsAre(Notice{reason, "bad"}));
        EXPECT_THAT(there.sounds(), ElementsAre("deny"));
        EXPECT_TRUE(there.signals().empty());
        EXPECT_TRUE(there.game.state().caps.matches_int(4));
        EXPECT_EQ(read_file("other/save.json"), live);
        // The current save may be set aside only once the text has been accepted, so a refused
        // import leaves quarantine empty.
        EXPECT_TRUE(there.saves.list_quarantine().empty());
    }
}

// Without a save of the current game to set aside, an import would lose it: the import is refused.
TEST_F(TransferTest, AFolderThatCannotBeWrittenRefusesTheImportAndKeepsTheGame) {
    boot();
    play_a_rich_game();
    const std::string text = game().export_text();
    // A regular file stands where a folder is needed, so the save folder below it cannot be
    // created.
    write_file("blocker", "a file where the save folder's parent should be");
    world = std::make_unique<GameWorld>(game_content("basic"), data_dir / "blocker" / "saves", clock, false);
    world->game.start();
    // Lets the deny sound's cooldown pass, so that the refusal below is heard.
    clock.advance(1.0);
    world->forget();
    EXPECT_FALSE(world->game.try_import(text));
    EXPECT_THAT(world->notices(),
                ElementsAre(Notice{"The current game could not be saved, so nothing was imported.", "bad"}));
    EXPECT_THAT(world->sounds(), ElementsAre("deny"));
    // The game runs on in memory with its 4 caps although it has nowhere to save.
    EXPECT_TRUE(world->game.state().caps.matches_int(4));
}

TEST_F(TransferTest, ARecordWithDamagedPiecesImportsRepaired) {
    boot();
    SaveRecord record = game().to_save_data();
    Json raw = Json::parse(SaveCodec::encode(record));
    // The JSON stays well formed and is wrapped again with a matching check; only this one entry
    // has the wrong type. The import goes ahead without it and reports the repair instead of
    // refusing the whole save.
    raw["businesses"]["water"] = "not an entry";
    const ImportQuote quote = game().quote_import(wrap_save(raw.dump()));
    ASSERT_TRUE(quote.can()) << import_refusal_text(quote);
    EXPECT_TRUE(quote.repaired);
    EXPECT_FALSE(quote.data.runtimes.contains("water"));
}

TEST_F(TransferTest, NothingIsExportedOrImportedWithoutPlayableContent) {
    boot();
    // Exported while the content still loads, so the refusal below comes from the content and not
    // from a bad text.
    const std::string text = game().export_text();
    boot(game_content("unplayable"));
    EXPECT_EQ(game().export_text(), "");
    world->forget();
    EXPECT_FALSE(game().try_import(text));
    EXPECT_THAT(world->notices(),
                ElementsAre(Notice{"A save cannot be imported while the game content does not load.", "bad"}));
}

// Play time stops at the most a save holds, so the save it is written to loads whole.
TEST_F(TransferTest, PlayTimeStopsWhereASaveCanHoldIt) {
    boot();
    // One counter starts a second below the limit and the other exactly on it. The 600 seconds
    // that follow must stop both at the limit.
    set_up([](SaveRecord& r) { r.play_time = {SaveStats::MAX_SECONDS - 1.0, SaveStats::MAX_SECONDS}; });
    game().on_lifecycle(LifecycleEvent::app_paused);
    clock.advance(600);
    game().on_lifecycle(LifecycleEvent::app_resumed);
    EXPECT_EQ(game().state().play_time.played_seconds, SaveStats::MAX_SECONDS);
    EXPECT_EQ(game().state().play_time.run_seconds, SaveStats::MAX_SECONDS);
    const SaveDecodeResult saved = SaveCodec::decode(read_file("save.json"), world->config.business_ids());
    ASSERT_TRUE(saved.ok) << saved.error;
    // A value over the limit would have to be repaired on loading, so an unrepaired record shows
    // that it was cut before it was written.
    EXPECT_FALSE(saved.repaired);
    EXPECT_EQ(saved.data.play_time.played_seconds, SaveStats::MAX_SECONDS);
}

TEST_F(TransferTest, PlayTimeCountsFramesAndAbsencesAndARunStartsAfresh) {
    boot();
    GameSim& g = game();
    // Moves the clock and the simulation by the same amount, as a real frame does. If the clock
    // ran further, the difference would count as an absence.
    auto frame = [&](double delta) {
        clock.advance(delta);
        g.frame(delta);
    };
    frame(0.5);
    frame(0.5);
    frame(20.0);  // a stalled frame simulates one second; the rest of it is an absence
    // 0.5 + 0.5 + 20 gives 21, so the stalled frame counts in full although only part of it was
    // simulated.
    EXPECT_DOUBLE_EQ(g.state().play_time.played_seconds, 21.0);
    g.on_lifecycle(LifecycleEvent::app_paused);
    clock.advance(100);
    g.on_lifecycle(LifecycleEvent::app_resumed);
    EXPECT_DOUBLE_EQ(g.state().play_time.played_seconds, 121.0);
    EXPECT_DOUBLE_EQ(g.state().play_time.run_seconds, 121.0);
    // Time that no event reported (a machine asleep) is an absence too.
    clock.advance(300);
    frame(1.0);
    // The 121 seconds so far, the 300 nobody reported and the 1 of this frame make 422.
    EXPECT_DOUBLE_EQ(g.state().play_time.played_seconds, 422.0);

    // An absence across a boot counts too, cut to the offline cap as its earnings are; the boot starts from the
    // last save, made as the gap was credited, before the second of the frame that followed it.
    clock.advance(100000);
    boot();
    EXPECT_DOUBLE_EQ(game().state().play_time.played_seconds, 421.0 + 43200);

    // Enough lifetime earnings in this run for a prestige to be allowed.
    set_up([](SaveRecord& r) { r.lifetime_run = BigNum::from_float(1e15); });
    ASSERT_TRUE(game().prestige_preview().can());
    ASSERT_TRUE(game().commit_prestige());
    // A prestige restarts only the run's clock; the total goes on. A full reset, further down,
    // clears the total too.
    EXPECT_DOUBLE_EQ(game().state().play_time.run_seconds, 0.0);
    EXPECT_DOUBLE_EQ(game().state().play_time.played_seconds, 421.0 + 43200);
    // The wall clock stands still here, so the half second comes from the frame alone.
    game().frame(0.5);
    EXPECT_DOUBLE_EQ(game().state().play_time.run_seconds, 0.5);

    game().reset_progress();
    EXPECT_DOUBLE_EQ(game().state().play_time.played_seconds, 0.0);
}

// One session of frames, a stalled frame, time in the background and time no event reported: a booted game counts
// about the wall time that passed, an isolated one counts none of it.
TEST_F(TransferTest, IsolatedModeCountsNoPlayTime) {
    for (const bool isolated : {false, true}) {
        SCOPED_TRACE(isolated ? "isolated" : "booted");
        // Both passes use the same data folder and the booted one goes first, so the isolated game
        // must also start without the time the other has played.
        boot(game_content("basic"), isolated);
        GameSim& g = game();
        const auto frame = [&](double seconds) {
            clock.advance(seconds);
            g.frame(seconds);
        };
        frame(0.5);
        frame(20.0);
        g.on_lifecycle(LifecycleEvent::app_paused);
        clock.advance(100);
        g.on_lifecycle(LifecycleEvent::app_resumed);
        clock.advance(300);
        frame(0.5);
        // The parts add up to 421 seconds. The checks allow one second either way, since the count
        // need only be about the wall time.
        const double wall = 0.5 + 20.0 + 100 + 300 + 0.5;
        EXPECT_NEAR(g.state().play_time.played_seconds, isolated ? 0.0 : wall, 1.0);
        EXPECT_NEAR(g.state().play_time.run_seconds, isolated ? 0.0 : wall, 1.0);
    }
}

TEST_F(TransferTest, NotationFollowsEveryTextSavesAndSignals) {
    boot();
    world->forget();
    game().set_notation(Notation::short_scale);
    EXPECT_THAT(world->signals(), ElementsAre("state_changed"));
    // The save stores the notation as a word, not as a number.
    EXPECT_EQ(Json::parse(read_file("save.json"))["settings"]["notation"], "short");
    EXPECT_EQ(game().format_caps(BigNum::from_int(1500)), "1.50K Caps");
    EXPECT_EQ(game().format_price("water", BigNum::from_float(2.5e6)), "2.50M Water Stand");
    // A report made by hand is enough, as the summary is built from what it is given.
    OfflineReport report;
    report.elapsed = 60;
    report.earned = BigNum::from_float(7.46e6);
    EXPECT_THAT(game().offline_summary(report), HasSubstr("earned 7.46M Caps."));
    // The new notation was saved by its setter, so a fresh boot must find it without a further
    // save.
    boot();
    EXPECT_EQ(game().state().notation, Notation::short_scale);
}

}  // namespace
}  // namespace dd::testing
