/*
 * Exercises the two ways of starting over: commit_prestige, which trades a run for cores, and
 * reset_progress, which wipes the game and sets the old save aside. play_a_rich_run fills a loaded
 * game with values that one of them must clear and the other may keep. snapshot turns the whole
 * save into text, so an untouched or restored state is proved by one comparison, and save.json is
 * decoded again where it matters what reached the disk. The prestige path saves as part of the
 * reset and undoes the reset when that save fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "core/save_codec.h"
#include "services/game_actions_fixture.h"

namespace dd::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAre;

// Both helpers work on the world that new_game builds, so a test must call that first.
class PrestigeTest : public ActionsTest {
protected:
    // A run worth one core (a lifetime of 1e12 caps) with something of every kind that a reset clears or keeps.
    void play_a_rich_run() {
        set_up([&](SaveRecord& r) {
            r.caps = BigNum::from_float(1e6);
            // The three lifetimes differ on purpose: 1e12 for this run, 5e12 in all and 2e12 for
            // the best run. A reset that mixed them up would give a visibly wrong figure.
            r.lifetime_run = BigNum::from_float(1e12);
            r.lifetime_all = BigNum::from_float(5e12);
            r.best_run = BigNum::from_float(2e12);
            // The figures agree with each other: 7 cores held and 3 spent make the 10 earned,
            // which is also what the single history entry gained.
            r.cores = BigNum::from_int(7);
            r.cores_spent = BigNum::from_int(3);
            r.cores_earned = BigNum::from_int(10);
            r.prestige_count = 1;
            r.prestige_history.push_back(SaveHistoryEntry{START_UNIX, BigNum::from_int(10), BigNum::from_float(1e13)});
        });
        own("scrap_yard", 30);
        own("water_stand", 5);
        set_up([&](SaveRecord& r) {
            venture_entry(r, "water_stand").has_manager = true;
            venture_entry(r, "water_stand").running = true;
            venture_entry(r, "water_stand").progress = 2.5;
            r.managers = {"mgr_water_stand", "mgr_scrap_yard_clerk"};
            // retired_upgrade is unknown to the content and turns up in unknown_upgrades after
            // loading, where the reset treats it differently from the two known ones.
            r.upgrades = {"scrap_yard_revenue_1", "seed_fund", "retired_upgrade"};
            r.manager_extras = {"retired_manager"};
            // 100 and 0.4 differ from the 1 and 0.7 of a fresh game, so it shows whether a reset
            // kept them.
            r.buy_preset = 100;
            r.sfx_volume = 0.4;
            r.hints_dismissed = true;
        });
    }

    std::string snapshot() const { return SaveCodec::encode(world->game.to_save_data()); }
};

// The rule under the settings it is told with, whatever the shipped tuning: one core per trillion caps, 2% a core.
TEST_F(PrestigeTest, PreviewClaimsWholeCoresFromTheRunLifetime) {
    new_game(shipped_content());
    // Changed after new_game, which loads the shipped tuning, and before the first preview is
    // asked for.
    EconomySettings& economy = world->config.economy;
    economy.prestige_coefficient = 1.0;
    economy.prestige_threshold = 1e12;
    economy.prestige_exponent = 1.0;
    economy.min_prestige_gain = 1.0;
    economy.core_bonus_per_core = 0.02;
    struct Case {
        double lifetime;
        double gain;
        bool can;
    };
    // With these settings the gain is the whole part of lifetime / 1e12: 1e11 gives 0.1 and so 0,
    // below the minimum of 1, while 3.5e12 gives 3.
    for (const Case& c : {Case{1e11, 0, false}, Case{1e12, 1, true}, Case{3.5e12, 3, true}}) {
        SCOPED_TRACE(c.lifetime);
        set_up([&](SaveRecord& r) { r.lifetime_run = BigNum::from_float(c.lifetime); });
        const PrestigePreview preview = game().prestige_preview();
        EXPECT_TRUE(is_amount(preview.gain, c.gain));
        EXPECT_EQ(preview.can(), c.can);
    }

    // Without cores, and without a gain to come, both factors are the neutral 1.
    set_up([&](SaveRecord& r) { r.lifetime_run = BigNum(); });
    EXPECT_TRUE(is_amount(game().prestige_preview().current_factor, 1));
    EXPECT_TRUE(is_amount(game().prestige_preview().future_factor, 1));

    // 5 cores at potency 2 now; 10 cores at potency 1 after the reset: 1 + 0.2 either way.
    set_up([&](SaveRecord& r) {
        r.cores = BigNum::from_int(5);
        r.lifetime_run = BigNum::from_float(5e12);
        r.upgrades = {"seed_fund", "core_potency_1"};
    });
    // The gain is 5e12 / 1e12 = 5, so the future counts 5 + 5 cores. The doubled potency comes
    // from an upgrade, and upgrades are lost in the reset.
    const PrestigePreview preview = game().prestige_preview();
    EXPECT_TRUE(is_amount(preview.gain, 5));
    EXPECT_TRUE(is_amount(preview.current_factor, 1.2));
    EXPECT_TRUE(is_amount(preview.future_factor, 1.2));
}

TEST_F(PrestigeTest, ResetClearsTheRunAndKeepsCoresHistoryAndSettings) {
    new_game(shipped_content());
    play_a_rich_run();
    // Read before the reset and compared exactly with the new history entry, which works because
    // the clock belongs to the fixture.
    const std::int64_t now = clock.unix_seconds();

    EXPECT_TRUE(game().commit_prestige());
    // The second reset of this player is an achievement, announced once the reset is saved.
    EXPECT_THAT(sounds(), ElementsAre("prestige", "upgrade"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Reset complete. 1 Cores gained.", "good"},
                                       Notice{"Achievement reached: Second Wind.", "good"}));
    EXPECT_THAT(signals(), ElementsAre("state_changed", "caps_changed"));

    // One core is gained: 7 held become 8 and 10 earned become 11, while the 3 spent do not move.
    EXPECT_TRUE(is_amount(game().state().cores, 8));
    EXPECT_TRUE(is_amount(game().state().cores_earned, 11));
    EXPECT_TRUE(is_amount(game().state().cores_spent, 3));
    EXPECT_EQ(game().state().prestige_count, 2);
    ASSERT_THAT(game().state().prestige_history, SizeIs(2));
    EXPECT_EQ(game().state().prestige_history.back().unix, now);
    EXPECT_TRUE(is_amount(game().state().prestige_history.back().gained, 1));
    EXPECT_TRUE(is_amount(game().state().prestige_history.back().lifetime, 1e12));

    // A fresh game starts with 4 caps, so 40 is ten times that.
    EXPECT_TRUE(is_amount(game().state().caps, 40));  // the seed fund of the closed run multiplies the new one's caps
    EXPECT_TRUE(game().state().lifetime_run.is_zero());
    // The closed run is not added to the overall lifetime by the reset, and its 1e12 does not beat
    // the best run of 2e12.
    EXPECT_TRUE(is_amount(game().state().lifetime_all, 5e12));
    EXPECT_TRUE(is_amount(game().state().best_run, 2e12));
    // Goes through every venture, not just the two that were given copies, so a stray leftover
    // elsewhere would show too.
    for (const BusinessRuntime& runtime : game().state().runtimes) {
        SCOPED_TRACE(runtime.id);
        EXPECT_TRUE(runtime.owned.is_zero());
        EXPECT_TRUE(runtime.bought.is_zero());
        EXPECT_FALSE(runtime.running || runtime.has_manager);
        EXPECT_EQ(runtime.progress, 0.0);
    }
    EXPECT_THAT(game().state().hired_managers, IsEmpty());
    EXPECT_THAT(game().state().purchased, IsEmpty());
    // Names the content does not know outlive the reset, although known upgrades and hired
    // managers are cleared.
    EXPECT_THAT(game().state().unknown_upgrades, ElementsAre("retired_upgrade"));
    EXPECT_THAT(game().state().manager_extras, ElementsAre("retired_manager"));
    // The gate closes again, since the copies that had opened it are gone.
    EXPECT_FALSE(game().is_unlocked("water_stand"));
    EXPECT_TRUE(is_amount(game().unit_cost("scrap_yard"), 4));
    EXPECT_EQ(game().state().buy_preset, 100);
    EXPECT_EQ(game().state().sfx_volume, 0.4);
    EXPECT_TRUE(game().state().hints_dismissed);

    const SaveDecodeResult saved = SaveCodec::decode(read_file("save.json"), {});
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_TRUE(is_amount(saved.data.cores, 8));
    EXPECT_EQ(saved.data.prestige_count, 2);

    settle();
    // Buying the same upgrade again shows that the purchase was truly cleared. It costs 3 of the 8
    // cores.
    EXPECT_TRUE(game().try_buy_upgrade("seed_fund"));
    EXPECT_TRUE(is_amount(game().state().cores, 5));
}

// The first reset clears the run's lifetime, so the second has no gain to claim. It is refused
// with a notice, but without a sound, a signal or any change to the save.
TEST_F(PrestigeTest, SecondResetWithoutNewEarningsIsRefusedSilently) {
    new_game(shipped_content());
    set_up([&](SaveRecord& r) { r.lifetime_run = BigNum::from_float(1e12); });
    ASSERT_TRUE(game().commit_prestige());
    settle();
    const std::string before = snapshot();

    EXPECT_FALSE(game().commit_prestige());
    EXPECT_THAT(notices(), ElementsAre(Notice{"Not enough progress for a Fusion Core reset.", "bad"}));
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_THAT(signals(), IsEmpty());
    EXPECT_EQ(snapshot(), before);
}

TEST_F(PrestigeTest, HistoryKeepsOnlyTheNewestResets) {
    new_game(shipped_content());  // keeps 20 entries
    for (int reset = 1; reset <= 21; ++reset) {
        // The lifetime has to be set anew each time because every reset clears it. Multiplying by
        // the loop counter marks each history entry with the number of its reset.
        set_up([&](SaveRecord& r) { r.lifetime_run = BigNum::from_float(1e12 * reset); });
        ASSERT_TRUE(game().commit_prestige());
    }
    ASSERT_THAT(game().state().prestige_history, SizeIs(20));
    // Of 21 resets the first, at 1e12, has dropped out. The count of resets is not trimmed along
    // with the list.
    EXPECT_TRUE(is_amount(game().state().prestige_history.front().lifetime, 2e12));
    EXPECT_TRUE(is_amount(game().state().prestige_history.back().lifetime, 21e12));
    EXPECT_EQ(game().state().prestige_count, 21);
}

// A save kept by a game with a longer history, or edited by hand, loads with what play keeps.
TEST_F(PrestigeTest, ALongerHistoryIsTrimmedAtLoad) {
    new_game(shipped_content());  // keeps 20 entries
    set_up([](SaveRecord& r) {
        // The time stamps run from 0 to 499, so keeping the newest 20 leaves 480 to 499.
        for (int entry = 0; entry < 500; ++entry)
            r.prestige_history.push_back(SaveHistoryEntry{entry, BigNum::from_int(1), BigNum::from_float(1e12)});
    });
    ASSERT_THAT(game().state().prestige_history, SizeIs(20));
    EXPECT_EQ(game().state().prestige_history.front().unix, 480);
    EXPECT_EQ(game().state().prestige_history.back().unix, 499);
}

// A count read at the largest whole number the save can hold (a prestige count of 1e300) stays there through a
// reset: the statistics never read negative, and the save the reset writes loads again.
TEST_F(PrestigeTest, ACountAtItsBoundStaysThereAndItsSaveLoads) {
    new_game(shipped_content());
    std::string text = snapshot();
    // The text must match what the encoder writes for a new game, spacing included. If it did not,
    // find would return npos and replace would throw std::out_of_range.
    const std::string written = "\"prestige_count\":0";
    text.replace(text.find(written), written.size(), "\"prestige_count\":1e300");
    const SaveDecodeResult decoded = SaveCodec::decode(text, world->config.business_ids());
    ASSERT_TRUE(decoded.ok) << decoded.error;
    game().load_record(decoded.data);
    set_up([](SaveRecord& r) { r.lifetime_run = BigNum::from_float(1e12); });

    ASSERT_TRUE(game().commit_prestige());
    // One more reset would take a 64-bit count past its largest value, which is undefined for
    // signed integers, so the count has to stop at the bound.
    EXPECT_EQ(game().state().prestige_count, std::numeric_limits<std::int64_t>::max());
    const SaveDecodeResult saved = SaveCodec::decode(read_file("save.json"), world->config.business_ids());
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_EQ(saved.data.prestige_count, std::numeric_limits<std::int64_t>::max());
}

// The save folder lies beneath a plain file and so cannot be created. The reset fails at its save,
// and the game must return to the exact state before it.
TEST_F(PrestigeTest, ResetThatCannotBeSavedIsRolledBackWhole) {
    // The stream is a temporary and closes at the end of this statement, so the file is on disk
    // before new_game is given a path below it.
    std::ofstream(data_dir / "blocker") << "a file where the save folder's parent should be";
    new_game(shipped_content(), data_dir / "blocker" / "saves");
    play_a_rich_run();
    const std::string before = snapshot();

    EXPECT_FALSE(game().commit_prestige());
    EXPECT_EQ(snapshot(), before);
    const std::string folder = (data_dir / "blocker" / "saves").string();
    // The order matters: first the failed write is reported, then the reset that was called off
    // because of it.
    EXPECT_THAT(notices(),
                ElementsAre(Notice{"Progress cannot be saved: " + folder + " cannot be written.", "bad"},
                            Notice{"The reset was cancelled because the save could not be written.", "bad"}));
    EXPECT_THAT(sounds(), IsEmpty());
    // Listeners are told to refresh although the state is the same as before, but no change of
    // caps is announced.
    EXPECT_THAT(signals(), ElementsAre("state_changed"));
    EXPECT_TRUE(venture("water_stand").has_manager);
    EXPECT_TRUE(game().state().ready_for_play);
}

TEST_F(PrestigeTest, ManualResetQuarantinesTheSaveAndStartsAfresh) {
    new_game(shipped_content());
    play_a_rich_run();
    ASSERT_TRUE(game().save_now());
    // The second save is what gives the first one a place as the backup, and both files are
    // expected in quarantine below.
    ASSERT_TRUE(game().save_now());  // a live save and its backup
    settle();

    game().reset_progress();
    EXPECT_THAT(notices(), ElementsAre(Notice{"Progress was reset. The previous save was quarantined.", "info"}));
    EXPECT_THAT(sounds(), IsEmpty());
    // Other signals may accompany this one, so the list is not compared whole.
    EXPECT_THAT(signals(), Contains("state_changed"));
    // Only the endings are fixed; what precedes them in the file names, and the order of the
    // listing, are left open.
    EXPECT_THAT(world->saves.list_quarantine(),
                UnorderedElementsAre(EndsWith("_manual_reset_save.json"), EndsWith("_manual_reset_save.json.bak")));
    EXPECT_TRUE(game().state().cores.is_zero());
    EXPECT_THAT(game().state().prestige_history, IsEmpty());
    // Unlike a prestige reset, this one also returns the settings to their defaults.
    EXPECT_EQ(game().state().buy_preset, 1);
    EXPECT_EQ(game().state().sfx_volume, 0.7);
    const SaveDecodeResult saved = SaveCodec::decode(read_file("save.json"), {});
    ASSERT_TRUE(saved.ok) << saved.error;
    EXPECT_TRUE(is_amount(saved.data.caps, 4));

    // In a new folder there is no save to set aside, so the notice leaves out the sentence about
    // quarantine.
    new_game(shipped_content(), data_dir / "empty");
    game().reset_progress();
    EXPECT_THAT(notices(), ElementsAre(Notice{"Progress was reset.", "info"}));
    EXPECT_THAT(world->saves.list_quarantine(), IsEmpty());
}

// Whatever a run gathered, settings and strangers included, a manual reset writes what a first start writes.
TEST_F(PrestigeTest, ManualResetKeepsNothingAFirstStartLacks) {
    new_game(shipped_content());
    // Taken before anything is played, as the measure for the state after the reset.
    const std::string first_start = snapshot();
    play_a_rich_run();
    // Adds what the rich run lacks: more settings, play time, a business unknown to the content
    // and an unknown field.
    set_up([](SaveRecord& r) {
        r.music_volume = 0.9;
        r.notation = Notation::engineering;
        r.play_time = {5000.0, 1200.0};
        r.business_extras.insert("salt_pan", Json{{"owned", 9}});
        r.unknown_fields = Json{{"future", 1}};
        r.last_active = START_UNIX - 60;
    });

    game().reset_progress();
    SaveRecord after = game().to_save_data();
    after.last_active = 0;  // the reset's own save stamps it
    // Comparing the encoded text covers each field the encoder writes, so a field added to the
    // save later is checked here without a new line.
    EXPECT_EQ(SaveCodec::encode(after), first_start);
}

// With unplayable content the call has no effect at all, so no fresh save is written either.
TEST_F(PrestigeTest, ManualResetDoesNothingWhileTheContentIsUnplayable) {
    new_game(game_content("unplayable"));
    game().reset_progress();
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_THAT(signals(), IsEmpty());
    EXPECT_FALSE(exists("save.json"));
}

}  // namespace
}  // namespace dd::testing
