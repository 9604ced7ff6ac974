// Achievements on a small chain: each condition is reached by the change it watches, announced once, stamped with
// the wall clock; rewards join the multipliers and outlive a reset; Reset progress erases them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "services/achievement_tracker.h"
#include "services/game_actions_fixture.h"

namespace dd::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The basic chain (scrap, water, mill, network) with one achievement for every kind of condition.
constexpr const char* ACHIEVEMENTS = R"([
  {"id": "scrap_1", "name": "First Heap", "condition": {"type": "venture_owned", "venture": "scrap", "amount": 1},
   "reward": {"type": "revenue", "venture": "scrap", "multiplier": 1.5}},
  {"id": "scrap_10", "condition": {"type": "venture_owned", "venture": "scrap", "amount": 10}},
  {"id": "water_1", "condition": {"type": "venture_owned", "venture": "water", "amount": 1}},
  {"id": "all_1", "condition": {"type": "every_venture_owned", "amount": 1}, "reward": {"type": "speed", "multiplier": 2}},
  {"id": "run_100", "condition": {"type": "caps_run", "amount": 100}},
  {"id": "all_1000", "condition": {"type": "caps_all", "amount": 1000}, "reward": {"type": "revenue", "multiplier": 1.25}},
  {"id": "cores_2", "condition": {"type": "cores_held", "amount": 2}},
  {"id": "cores_earned_5", "condition": {"type": "cores_earned", "amount": 5}},
  {"id": "resets_1", "condition": {"type": "resets", "amount": 1}},
  {"id": "upgrades_2", "condition": {"type": "upgrades_bought", "amount": 2}},
  {"id": "foremen_1", "condition": {"type": "foremen_hired", "amount": 1}},
  {"id": "clerks_1", "condition": {"type": "clerks_hired", "amount": 1}},
  {"id": "hour", "condition": {"type": "play_time", "amount": 3600}}
])";

// Adds a catalogue of its own to the new-game fixture. The inherited settle() here is the one from
// ActionsTest, which moves the clock a second and clears the record; the GameTest version, which
// waits for the saves to be written, is hidden by it but still runs inside read_file.
class AchievementsTest : public ActionsTest {
protected:
    // The base constructor has already emptied and created data_dir, so the copy has a parent
    // folder to go into. The content lies beside the save files and is removed with them.
    AchievementsTest() : content(data_dir / "content") {
        std::filesystem::copy(game_content("basic"), content, std::filesystem::copy_options::recursive);
        // Opening the stream without append replaces an achievements file the copy may have
        // brought. The temporary stream closes at the end of this statement, so the text is on
        // disk before new_game reads it.
        std::ofstream(content / "data" / "achievements.json") << ACHIEVEMENTS;
        new_game(content);
    }

    // The ids the game holds as reached.
    std::vector<std::string> reached() const {
        // Ids come out in the order the state's container yields them. The tests compare that
        // order too, so it has to be the order in which the achievements were recorded.
        std::vector<std::string> ids;
        for (const auto& [id, unix] : world->game.state().achievements) ids.push_back(id);
        return ids;
    }
    std::vector<std::string> announced() const {
        std::vector<std::string> names;
        for (const Notice& notice : notices()) {
            // Other notices sent by the same action are left out, so a case need not list them.
            if (notice.message.starts_with("Achievement reached: ")) names.push_back(notice.message);
        }
        return names;
    }

    std::filesystem::path content;
};

TEST_F(AchievementsTest, TheCatalogueReadsEveryKindOfCondition) {
    EXPECT_TRUE(world->config.warnings.empty()) << world->config.error_banner();
    EXPECT_EQ(world->config.achievements.size(), 13u);
    EXPECT_THAT(reached(), IsEmpty());  // a new game has reached nothing
}

// Each case sets a state just short of its goal (loaded as a save is, which reaches nothing new below it), then the
// action that crosses it.
TEST_F(AchievementsTest, EachConditionIsReachedByTheChangeItWatches) {
    // `before` edits the loaded record, `act` returns whether the action succeeded, and `newly`
    // lists the ids in the order they must be recorded.
    struct Case {
        const char* name;
        std::function<void(SaveRecord&)> before;
        std::function<bool(GameSim&)> act;
        std::vector<std::string> newly;
    };
    // Owned and bought are set together, as for copies the player paid for.
    const auto owned = [](SaveRecord& r, const char* id, std::int64_t copies) {
        venture_entry(r, id).owned = venture_entry(r, id).bought = BigNum::from_int(copies);
    };
    const std::vector<Case> cases = {
        {"the first copy", [](SaveRecord&) {}, [](GameSim& g) { return g.try_buy("scrap"); }, {"scrap_1"}},
        {"ten copies", [&](SaveRecord& r) { owned(r, "scrap", 9); r.caps = BigNum::from_int(100); },
         [](GameSim& g) { return g.try_buy("scrap"); }, {"scrap_10"}},
        {"the last venture owned completes every venture",
         [&](SaveRecord& r) {
             // With scrap, mill and network owned, one water copy meets two conditions at once:
             // its own and the one over all four ventures.
             owned(r, "scrap", 100);
             owned(r, "mill", 1);
             owned(r, "network", 1);
             r.caps = BigNum::from_int(1000);
         },
         [](GameSim& g) { return g.try_buy("water"); }, {"water_1", "all_1"}},
        {"caps earned in the run and in all",
         [&](SaveRecord& r) {
             // The venture is loaded in mid-run, so the one-second tick pays out. That single
             // payment has to lift the run total from 99 past 100 and the overall total from 999
             // past 1000.
             owned(r, "scrap", 5);
             venture_entry(r, "scrap").running = true;
             r.lifetime_run = BigNum::from_int(99);
             r.lifetime_all = BigNum::from_int(999);
         },
         [](GameSim& g) {
             g.tick(1.0);
             return true;
         },
         {"run_100", "all_1000"}},
        {"a reset, its cores held and earned",
         [](SaveRecord& r) { r.lifetime_run = BigNum::from_float(1e13); },
         [](GameSim& g) { return g.commit_prestige(); }, {"resets_1", "cores_2", "cores_earned_5"}},
        {"a second upgrade",
         [](SaveRecord& r) {
             r.upgrades = {"scrap_speed_1"};
             r.caps = BigNum::from_int(20000);
         },
         [](GameSim& g) { return g.try_buy_upgrade("global_revenue_1"); }, {"upgrades_2"}},
        {"a foreman", [&](SaveRecord& r) { owned(r, "scrap", 1); r.caps = BigNum::from_int(1000); },
         [](GameSim& g) { return g.try_hire("boss_scrap"); }, {"foremen_1"}},
        {"a price clerk",
         [&](SaveRecord& r) {
             // Four ventures and four foremen meet all_1 and foremen_1 on loading, so hiring the
             // clerk must add clerks_1 and not count as another foreman goal.
             for (const char* id : {"scrap", "water", "mill", "network"}) owned(r, id, 1);
             r.managers = {"boss_scrap", "boss_water", "boss_mill", "boss_network"};
             r.caps = BigNum::from_int(5000);
         },
         [](GameSim& g) { return g.try_hire("clerk_scrap"); }, {"clerks_1"}},
        {"play time", [](SaveRecord& r) { r.play_time.played_seconds = 3599.5; },
         [](GameSim& g) {
             g.apply_elapsed(1);
             return true;
         },
         {"hour"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each case keeps achievements reached in one from counting as already
        // held in the next.
        new_game(content);
        set_up(c.before);
        // Taken after loading, because the prepared state may itself meet lower goals, which are
        // recorded without an announcement.
        const std::vector<std::string> before = reached();
        settle();
        // Moves the wall clock away from the time of loading, so the stamp checked below can only
        // match if it was taken during the action.
        clock.advance(100);
        ASSERT_TRUE(c.act(game()));
        std::vector<std::string> expected = before;
        expected.insert(expected.end(), c.newly.begin(), c.newly.end());
        EXPECT_EQ(reached(), expected);
        std::vector<std::string> messages;
        for (const std::string& id : c.newly) {
            EXPECT_EQ(game().state().achievements.get(id), clock.unix_seconds());
            messages.push_back("Achievement reached: " + world->config.achievement_by_id.get(id)->name + ".");
        }
        EXPECT_THAT(announced(), ElementsAreArray(messages));
        // Looks for the sound among the others, since the action may play sounds of its own.
        EXPECT_THAT(sounds(), ::testing::Contains("upgrade"));
    }
}

TEST_F(AchievementsTest, OneIsAnnouncedOnceAndAStateLoadedPastItIsRecordedQuietly) {
    ASSERT_TRUE(game().try_buy("scrap"));
    settle();
    // Twelve copies pass both scrap goals, but scrap_1 is already held from the purchase. Neither
    // may send a notice now, yet both count as new until they are marked as seen.
    set_up([](SaveRecord& r) { venture_entry(r, "scrap").owned = BigNum::from_int(12); });
    EXPECT_THAT(reached(), ElementsAre("scrap_1", "scrap_10"));
    EXPECT_THAT(notices(), IsEmpty());
    EXPECT_EQ(game().new_achievements(), 2);

    game().mark_achievements_seen();
    EXPECT_EQ(game().new_achievements(), 0);
    EXPECT_EQ(game().to_save_data().achievements_seen, 2);
}

TEST_F(AchievementsTest, RewardsJoinTheMultipliersOutliveAResetAndGoWithResetProgress) {
    ASSERT_TRUE(game().try_buy("scrap"));
    EXPECT_DOUBLE_EQ(game().flat_revenue_multiplier("scrap"), 1.5);
    EXPECT_DOUBLE_EQ(game().flat_revenue_multiplier("water"), 1.0);
    set_up([](SaveRecord& r) {
        // Together with the scrap bought above this completes all_1 (speed x2), and the 5000 caps
        // below reach all_1000 (revenue x1.25). The run total of 1e13 is there to make the reset
        // possible.
        for (const char* id : {"water", "mill", "network"}) venture_entry(r, id).owned = BigNum::from_int(1);
        r.lifetime_all = BigNum::from_int(5000);
        r.lifetime_run = BigNum::from_float(1e13);
        r.upgrades = {"global_speed_1"};
    });
    EXPECT_DOUBLE_EQ(game().flat_speed_multiplier("mill"), 4.0);  // the upgrade's 2 and the achievement's 2
    EXPECT_DOUBLE_EQ(game().flat_revenue_multiplier("scrap"), 1.5 * 1.25);

    ASSERT_TRUE(game().commit_prestige());
    EXPECT_TRUE(game().state().purchased.empty());
    EXPECT_TRUE(game().state().achievements.contains("all_1"));
    // The reset takes the upgrade's 2 and leaves the achievement's 2. Scrap's revenue stays at 1.5
    // x 1.25 = 1.875, so the cores gained do not enter this multiplier.
    EXPECT_DOUBLE_EQ(game().flat_speed_multiplier("mill"), 2.0);
    EXPECT_DOUBLE_EQ(game().flat_revenue_multiplier("scrap"), 1.5 * 1.25);

    game().reset_progress();
    EXPECT_THAT(reached(), IsEmpty());
    EXPECT_EQ(game().new_achievements(), 0);
    EXPECT_DOUBLE_EQ(game().flat_speed_multiplier("mill"), 1.0);
    EXPECT_DOUBLE_EQ(game().flat_revenue_multiplier("scrap"), 1.0);
}

TEST_F(AchievementsTest, AnIdTheCatalogueDoesNotKnowIsKeptAndWrittenBackWithoutAReward) {
    set_up([](SaveRecord& r) { r.achievements.insert("retired_goal", 1234); });
    ASSERT_TRUE(game().save_now());
    // Boots from the save just written, so the unknown id has to survive decoding as well as
    // encoding, with its stamp of 1234 unchanged.
    boot(content);
    EXPECT_EQ(game().state().achievements.get("retired_goal"), 1234);
    const SaveDecodeResult saved = SaveCodec::decode(read_file("save.json"), world->config.business_ids());
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.data.achievements.get("retired_goal"), 1234);
    EXPECT_DOUBLE_EQ(game().flat_revenue_multiplier("water"), 1.0);
}

// The index: a change looks only at the achievements of what it moved, even when others are met too.
TEST_F(AchievementsTest, TheTrackerLooksOnlyAtWhatAChangeWatches) {
    GameState state;
    // Runtimes are added in catalogue order, because the tracker is given a venture by index: 0 is
    // scrap and 1 is water.
    for (const BusinessRecord& business : world->config.businesses) state.runtimes.add(BusinessRuntime{{}, business.id});
    state.runtimes[0].owned = BigNum::from_int(10);
    state.runtimes[1].owned = BigNum::from_int(1);
    // The run total stays at zero, so an earnings change may yield all_1000 but not run_100.
    state.lifetime_all = BigNum::from_int(1000);
    state.prestige_count = 3;

    AchievementTracker tracker;
    // Goals the state already meets are not used up by the rebuild; they wait for the first
    // take_met that watches them.
    tracker.rebuild(world->config, state);
    const auto ids = [](const std::vector<const AchievementRecord*>& met) {
        std::vector<std::string> out;
        for (const AchievementRecord* each : met) out.push_back(each->id);
        return out;
    };
    const ConfigDatabase& config = world->config;
    EXPECT_THAT(ids(tracker.take_met(AchievementWatch::earnings, state, config)), ElementsAre("all_1000"));
    // Mill and network have no copies, so all_1 stays unmet and water_1 comes alone. Scrap's two
    // goals are met as well but belong to index 0.
    EXPECT_THAT(ids(tracker.take_met(AchievementWatch::copies, state, config, 1)), ElementsAre("water_1"));
    EXPECT_THAT(ids(tracker.take_met(AchievementWatch::copies, state, config, 0)), ElementsAre("scrap_1", "scrap_10"));
    EXPECT_THAT(ids(tracker.take_met(AchievementWatch::copies, state, config, 0)), IsEmpty());  // taken once
    EXPECT_THAT(ids(tracker.take_met(AchievementWatch::resets, state, config)), ElementsAre("resets_1"));
    EXPECT_THAT(ids(tracker.take_met(AchievementWatch::hires, state, config)), IsEmpty());
}

}  // namespace
}  // namespace dd::testing
