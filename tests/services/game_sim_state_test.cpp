/*
 * Follows the game state from a new game into save.json and back out of it. build makes a world
 * without starting play, while boot starts one on the test's data folder, so a second boot reads
 * what the first one saved. Several tests write the save or the content by hand to see how
 * missing, unknown or contradictory entries are taken in. The rest check when the game writes its
 * save and when it must leave the file alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/save_codec.h"
#include "game_fixture.h"

namespace dd::testing {
namespace {

// With exceptions turned off, text that is not JSON gives a discarded value instead of a throw
// from the parser.
Json saved_json(const std::string& text) { return Json::parse(text, nullptr, false); }

class GameStateTest : public GameTest {};

TEST_F(GameStateTest, NewGameStartsFromTheEconomyAndSignalsOnce) {
    GameWorld& w = build();
    // Both values differ from the defaults, so the checks below prove that a new game resets them:
    // 0.1 back to 0.7 and 100 back to 1.
    edit_as_record(w.game, [&](SaveRecord& r) {
        r.sfx_volume = 0.1;
        r.buy_preset = 100;
    });
    w.game.start_new_game();

    EXPECT_TRUE(w.game.state().caps.matches_int(4));
    EXPECT_TRUE(w.game.state().ready_for_play);
    // Stops the test before the indexed reads below if the catalogue did not give four runtimes.
    // Their order matters too, from scrap at the front to network at the end.
    ASSERT_EQ(w.game.state().runtimes.size(), 4u);
    for (const BusinessRuntime& runtime : w.game.state().runtimes) {
        EXPECT_TRUE(runtime.owned.is_zero());
        EXPECT_FALSE(runtime.running);
    }
    EXPECT_EQ(w.game.state().runtimes[0].id, "scrap");
    EXPECT_EQ(w.game.state().runtimes[3].id, "network");
    EXPECT_DOUBLE_EQ(w.game.state().sfx_volume, 0.7);
    EXPECT_DOUBLE_EQ(w.game.state().music_volume, 0.25);
    EXPECT_EQ(w.game.state().buy_preset, 1);
    // Resetting the state is not enough; the sound service has to receive the same volumes.
    EXPECT_DOUBLE_EQ(w.sound.sfx_volume, 0.7);
    EXPECT_DOUBLE_EQ(w.sound.music_volume, 0.25);
    EXPECT_EQ(w.signals(), std::vector<std::string>{"state_changed"});
    EXPECT_FALSE(exists("save.json"));  // a new game does not save by itself
}

TEST_F(GameStateTest, RichStateSurvivesASaveAndABoot) {
    boot();
    GameSim& g = game();
    set_up([&](SaveRecord& r) {
        fill_rich_record(r);
        // 1e40 is far beyond a 64-bit integer, so the count survives only if it is saved as a big
        // number.
        venture_entry(r, "water").bought = BigNum::from_float(1e40);
        r.hints_dismissed = true;
    });
    ASSERT_TRUE(g.save_now());
    // Comparing the whole encoded text catches a field lost on the way even if no check below
    // names it.
    const std::string before = SaveCodec::encode(g.to_save_data());

    // The clock has not moved since the save, so the automated scrap venture has no absence to
    // earn from and the text must come back identical.
    boot();
    EXPECT_EQ(SaveCodec::encode(game().to_save_data()), before);
    EXPECT_TRUE(venture("water").owned.eq_approx(BigNum::from_float(1e40)));
    EXPECT_TRUE(venture("scrap").has_manager);
    EXPECT_TRUE(venture("scrap").running);
    EXPECT_DOUBLE_EQ(venture("scrap").progress, 0.25);
    EXPECT_TRUE(game().state().hired_managers.contains("clerk_scrap"));
    // The discount is not a number edited in above; it follows from the clerk being hired again
    // after the load.
    EXPECT_EQ(game().discount_percent("scrap"), 5);
    EXPECT_DOUBLE_EQ(world->sound.sfx_volume, 0.4);
    EXPECT_EQ(game().state().startup_note, "");
    // A boot leaves a report even when no time has passed, but such a report must not open a
    // popup.
    EXPECT_FALSE(game().state().last_offline_report->should_popup);
}

TEST_F(GameStateTest, ASavedRecordIsASnapshot) {
    boot();
    set_up([](SaveRecord& r) {
        r.prestige_history.push_back({1, BigNum::from_int(1), BigNum::from_int(2)});
        r.unknown_fields["future"] = 1;
    });
    // The record must own its data. The edits that follow clear a list, change a JSON field and
    // raise a count, and none of them may show up in it.
    const SaveRecord record = game().to_save_data();
    set_up([](SaveRecord& r) {
        r.prestige_history.clear();
        r.unknown_fields["future"] = 2;
        venture_entry(r, "scrap").owned = BigNum::from_int(9);
    });

    EXPECT_EQ(record.prestige_history.size(), 1u);
    EXPECT_EQ(record.unknown_fields["future"], 1);
    EXPECT_TRUE(record.runtimes.find("scrap")->owned.is_zero());
}

TEST_F(GameStateTest, ForemanRecordsAgreeInBothDirections) {
    struct Case {
        const char* name;
        const char* managers;
        bool entry_has_manager;
    };
    // A save can name a foreman in the managers list, in the venture's own entry, or in both.
    // Either one alone must give the full result in memory: the venture automated and the foreman
    // hired, once.
    const std::vector<Case> cases = {
        {"only the managers list names the foreman", R"(["boss_water"])", false},
        {"only the venture entry says automated", "[]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file("save.json", std::string(R"({"schema":1,"caps":{"m":1,"e":0},"lifetime_run":{"m":0,"e":0},)") +
                                    R"("lifetime_all":{"m":0,"e":0},"cores":{"m":0,"e":0},"last_active":0,)" +
                                    R"("businesses":{"water":{"owned":3,"has_manager":)" +
                                    (c.entry_has_manager ? "true" : "false") + "}},\"managers\":" + c.managers +
                                    "}");
        boot();
        EXPECT_TRUE(venture("water").has_manager);
        EXPECT_TRUE(game().state().hired_managers.contains("boss_water"));
        EXPECT_EQ(game().state().hired_managers.size(), 1u);
    }
}

TEST_F(GameStateTest, IdsTheCatalogueDoesNotKnowTravelBack) {
    // The save holds one unknown id of each kind: an upgrade, a manager, a venture and a top-level
    // field. It also brings a manager set aside earlier.
    write_file("save.json",
               R"({"schema":1,"caps":{"m":1,"e":0},"lifetime_run":{"m":0,"e":0},"lifetime_all":{"m":0,"e":0},)"
               R"("cores":{"m":0,"e":0},"last_active":0,"upgrades":["scrap_speed_1","gone_upgrade"],)"
               R"("managers":["boss_scrap","gone_manager"],"manager_extras":["older_manager"],)"
               R"("businesses":{"scrap":{"owned":2},"moon_base":{"owned":5}},"future_feature":{"x":1}})");
    boot();
    EXPECT_EQ(game().state().purchased, (IdSet{"scrap_speed_1"}));
    EXPECT_EQ(game().state().unknown_upgrades, std::vector<std::string>{"gone_upgrade"});
    EXPECT_EQ(game().state().hired_managers, (IdSet{"boss_scrap"}));
    // A manager that has just turned out to be unknown goes ahead of those already set aside.
    EXPECT_EQ(game().state().manager_extras, (std::vector<std::string>{"gone_manager", "older_manager"}));

    // Nothing here asked for a save, so the new layout in the file shows that the boot itself
    // wrote it.
    const Json saved = saved_json(read_file("save.json"));
    EXPECT_EQ(saved["upgrades"], Json::array({"scrap_speed_1", "gone_upgrade"}));
    EXPECT_EQ(saved["managers"], Json::array({"boss_scrap"}));
    EXPECT_EQ(saved["manager_extras"], Json::array({"gone_manager", "older_manager"}));
    EXPECT_EQ(saved["business_extras"]["moon_base"]["owned"], 5);
    // The unknown venture moves to business_extras and must not stay in the old place as well.
    EXPECT_FALSE(saved["businesses"].contains("moon_base"));
    EXPECT_EQ(saved["unknown"]["future_feature"]["x"], 1);
}

// One start on a broken release must not cost what it could not read: a clerk whose managers file was missing
// and a venture skipped for a typo come back with everything they had once the files are mended.
TEST_F(GameStateTest, AClerkAndAVentureSkippedForOneStartComeBack) {
    // The test damages its content, so it works on a private copy and leaves the shared catalogue
    // as it is.
    const std::filesystem::path root = data_dir / "content";
    std::filesystem::copy(game_content("basic"), root, std::filesystem::copy_options::recursive);
    const std::filesystem::path ventures = root / "data" / "businesses.json";
    const std::filesystem::path managers = root / "data" / "managers.json";
    std::ifstream in(ventures);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string mended((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();

    boot(root);
    set_up([](SaveRecord& r) {
        // 7 owned and 11 bought are deliberately different, so mixing up the two counts on the way
        // back would show.
        venture_entry(r, "water") = SaveBusiness{BigNum::from_int(7), BigNum::from_int(11), 1.5, true, true};
        r.managers = {"boss_water", "clerk_scrap"};
    });
    ASSERT_TRUE(game().save_now());

    std::string typo = mended;
    // 16 is the length of the text being replaced, comma included. If the catalogue no longer
    // contains that text, find returns npos and replace throws, so the test cannot go on with an
    // undamaged file.
    typo.replace(typo.find("\"base_cost\": 60,"), 16, "\"base_cost\": \"sixty\",");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next boot reads it.
    std::ofstream(ventures, std::ios::trunc) << typo;
    std::filesystem::rename(managers, root / "managers.json");
    boot(root);
    // The venture with the bad price is skipped, but its saved entry is kept among the extras.
    // Without that, the next save would drop the 7 copies.
    EXPECT_EQ(game().state().runtimes.find("water"), nullptr);
    EXPECT_TRUE(game().state().hired_managers.empty());
    EXPECT_TRUE(game().state().business_extras.contains("water"));

    std::ofstream(ventures, std::ios::trunc) << mended;
    std::filesystem::rename(root / "managers.json", managers);
    boot(root);
    EXPECT_EQ(game().state().hired_managers, (IdSet{"boss_water", "clerk_scrap"}));
    EXPECT_TRUE(game().state().manager_extras.empty());
    EXPECT_EQ(game().discount_percent("scrap"), 5);
    const BusinessRuntime& water = venture("water");
    EXPECT_TRUE(water.owned.matches_int(7));
    EXPECT_TRUE(water.bought.matches_int(11));
    EXPECT_DOUBLE_EQ(water.progress, 1.5);
    EXPECT_TRUE(water.running);
    EXPECT_TRUE(water.has_manager);
    EXPECT_FALSE(game().state().business_extras.contains("water"));
    // Once the venture is back, its set-aside entry has to go, or the save would hold the same
    // venture twice.
    EXPECT_FALSE(saved_json(read_file("save.json"))["business_extras"].contains("water"));
}

TEST_F(GameStateTest, AnUnplayableCatalogueWritesNothing) {
    boot();
    // The good save is the reference: neither the boot on bad content, nor a new game, nor two
    // save attempts may change a byte of it.
    const std::string good = read_file("save.json");
    ASSERT_FALSE(good.empty());

    boot(game_content("unplayable"));
    EXPECT_FALSE(game().state().ready_for_play);
    EXPECT_FALSE(game().state().simulation_enabled);
    EXPECT_NE(game().state().startup_note.find("No ventures are available."), std::string::npos);
    // Without a catalogue the state holds no ventures, so a save made now would replace real
    // progress with an empty game.
    EXPECT_FALSE(game().save_now());
    game().start_new_game();
    EXPECT_FALSE(game().state().ready_for_play);
    EXPECT_FALSE(game().save_now());
    EXPECT_EQ(read_file("save.json"), good);
    EXPECT_EQ(game().state().last_active, 0);
}

TEST_F(GameStateTest, VolumeSettersClampApplyAndSaveOnlyWhenAsked) {
    GameWorld& w = boot();
    const std::string saved = read_file("save.json");
    // Moves the time on so that a save made by the next calls would carry a later stamp and differ
    // from the text read above.
    clock.advance(5);
    w.forget();

    // 1.7 is cut to 1.0 and -3.0 is raised to 0.0, and the sound service receives the clamped
    // value.
    w.game.set_sfx_volume(1.7, false);
    w.game.set_music_volume(-3.0, false);
    EXPECT_DOUBLE_EQ(w.game.state().sfx_volume, 1.0);
    EXPECT_DOUBLE_EQ(w.sound.sfx_volume, 1.0);
    EXPECT_DOUBLE_EQ(w.game.state().music_volume, 0.0);
    EXPECT_EQ(read_file("save.json"), saved);
    EXPECT_TRUE(w.signals().empty());

    // The last argument asks for a save. It writes the whole state, so the effects volume set
    // earlier without saving reaches the file too.
    w.game.set_music_volume(0.5, true);
    const Json written = saved_json(read_file("save.json"));
    EXPECT_DOUBLE_EQ(written["settings"]["music"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(written["settings"]["sfx"].get<double>(), 1.0);
}

TEST_F(GameStateTest, SettingSettersSaveAndSignal) {
    GameWorld& w = boot();
    w.forget();
    w.game.set_buy_preset(-1);
    w.game.dismiss_hints();
    // Each setter signals once, and the file read below is already up to date without a call to
    // save_now.
    EXPECT_EQ(w.signals(), (std::vector<std::string>{"state_changed", "state_changed"}));
    const Json written = saved_json(read_file("save.json"));
    EXPECT_EQ(written["settings"]["buy_preset"], -1);
    EXPECT_EQ(written["settings"]["hints_dismissed"], true);
}

}  // namespace
}  // namespace dd::testing
