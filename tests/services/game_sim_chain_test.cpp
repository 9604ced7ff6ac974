/*
 * Checks the rules of the venture chain against a booted game: unlocking, milestones, upgrades,
 * prices, returned copies, cycle times and income. A test writes ownership, upgrades or clerks
 * into the state through set_up, then asks the game for derived answers and compares them with
 * worked numbers. A change to world->config counts only once the state is taken again, so
 * catalogue_edited has to come between such a change and the next question. The last test sets a
 * game that has been played for a while against one that has just loaded the same save data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"

namespace dd::testing {
namespace {

class GameChainTest : public GameTest {
protected:
    void SetUp() override { boot(); }

    void own(const std::string& id, double copies) {
        set_up([&](SaveRecord& r) {
            SaveBusiness& entry = venture_entry(r, id);
            // owned is the count held now and bought is the count that unlocking remembers, so
            // setting both stands for copies paid for and not yet spent. An earlier count for the
            // same id is replaced, not added to.
            entry.owned = entry.bought = BigNum::from_float(copies);
        });
    }
    // An upgrade in the bought list of the state, paid for by nobody.
    void buy_free(const std::string& id) {
        set_up([&](SaveRecord& r) { r.upgrades.push_back(id); });
    }
    // The game gathers what it derives from the catalogue (prices, effects, the core factor) as it takes a state,
    // so a test that edits the catalogue under a running game has it take its state again.
    void catalogue_edited() {
        // The empty edit still sends the record through set_up, and that is enough to have
        // everything derived afresh.
        set_up([](SaveRecord&) {});
    }
    // The reference points into the live config, so a write through it changes the catalogue
    // itself. An unknown id throws, which gtest reports as a failed test.
    ManagerRecord& clerk(const std::string& id) {
        for (ManagerRecord& manager : world->config.managers) {
            if (manager.id == id) return manager;
        }
        throw std::logic_error("no such clerk in the fixture");
    }
    UpgradeRecord& upgrade(const std::string& id) {
        for (UpgradeRecord& record : world->config.upgrades) {
            if (record.id == id) return record;
        }
        throw std::logic_error("no such upgrade in the fixture");
    }
};

TEST_F(GameChainTest, BoughtCopiesKeepTheNextVentureUnlocked) {
    EXPECT_TRUE(game().is_unlocked("scrap"));
    EXPECT_FALSE(game().is_unlocked("water"));
    EXPECT_EQ(game().unlock_reason("water"), "Own 1 Scrap Heap to unlock.");

    own("scrap", 1);
    EXPECT_TRUE(game().is_unlocked("water"));
    // Spent on a water stand; bought remembers.
    set_up([](SaveRecord& r) { venture_entry(r, "scrap").owned = BigNum(); });
    EXPECT_TRUE(game().is_unlocked("water"));
    EXPECT_EQ(game().unlock_reason("water"), "");

    // Water has no copies yet, held or bought, so mill is locked and the reason names the full
    // count it needs.
    EXPECT_EQ(game().unlock_reason("mill"), "Own 25 Water Stand to unlock.");
    // Returned copies unlock as well.
    set_up([](SaveRecord& r) { venture_entry(r, "water").owned = BigNum::from_int(25); });
    EXPECT_TRUE(game().is_unlocked("mill"));
}

TEST_F(GameChainTest, IdsOutsideTheChainGetNeutralAnswers) {
    // With this x2 global upgrade in place, the flat multiplier of an unknown id below is 2.0,
    // which tells a global effect apart from a plain neutral 1.0.
    buy_free("global_revenue_1");
    GameSim& g = game();
    EXPECT_FALSE(g.is_unlocked("nowhere"));
    EXPECT_EQ(g.unlock_reason("nowhere"), "");
    EXPECT_EQ(g.unlock_reason("scrap"), "");
    EXPECT_EQ(g.previous_id("nowhere"), "");
    EXPECT_EQ(g.previous_id("scrap"), "");
    EXPECT_EQ(g.previous_id("mill"), "water");
    EXPECT_FALSE(g.pays_caps("nowhere"));
    EXPECT_TRUE(g.pays_caps("scrap"));
    EXPECT_FALSE(g.pays_caps("water"));
    EXPECT_TRUE(g.pays_caps("network"));
    EXPECT_DOUBLE_EQ(g.milestone_multiplier("nowhere"), 1.0);
    EXPECT_DOUBLE_EQ(g.flat_revenue_multiplier("nowhere"), 2.0);  // only the global effects
    // -1 stands for no further milestone, here as well as for a venture that has passed its last
    // one.
    EXPECT_EQ(g.next_milestone("nowhere"), -1);
    EXPECT_EQ(g.return_per_copy("nowhere"), 0);
    EXPECT_TRUE(g.cycle_return("nowhere", 3).is_zero());
    EXPECT_EQ(g.discount_percent("nowhere"), 0);
}

TEST_F(GameChainTest, MilestonesFollowTheCopiesHeldAndTheOverrides) {
    struct Case {
        const char* id;
        double owned;
        double milestone;
        std::int64_t next;
    };
    // Multipliers compound with each threshold passed: scrap at 100 copies has passed 25, 50 and
    // 100, so 2 x 2 x 2 = 8, while mill's own x3 gives 3 x 3 = 9 at 50. The pair 24 and 25 pins
    // down that a threshold counts from exactly its own number.
    const std::vector<Case> cases = {
        {"scrap", 24, 1.0, 25},  {"scrap", 25, 2.0, 50},   {"scrap", 50, 4.0, 100}, {"scrap", 100, 8.0, -1},
        {"mill", 25, 3.0, 50},   {"mill", 50, 9.0, 100},   // only multipliers overridden
        {"network", 25, 2.0, 50},                          // an empty override changes nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.owned));
        own(c.id, c.owned);
        EXPECT_DOUBLE_EQ(game().milestone_multiplier(c.id), c.milestone);
        EXPECT_EQ(game().next_milestone(c.id), c.next);
    }
}

TEST_F(GameChainTest, UpgradesMultiplyTheirOwnVentureOrAll) {
    // 25 copies put both ventures past their first milestone, worth x2. Scrap's own x2 upgrade
    // then makes 4.0, and water stays at 2.0.
    own("scrap", 25);
    own("water", 25);
    buy_free("scrap_revenue_1");
    EXPECT_DOUBLE_EQ(game().flat_revenue_multiplier("scrap"), 4.0);
    EXPECT_DOUBLE_EQ(game().flat_revenue_multiplier("water"), 2.0);

    EXPECT_DOUBLE_EQ(game().cycle_duration("scrap"), 0.6);
    buy_free("scrap_speed_1");
    EXPECT_DOUBLE_EQ(game().cycle_duration("scrap"), 0.3);
    // The two speed upgrades multiply to 2 x 2 = 4 for scrap. Water gets only the global one, so
    // its 3 s cycle becomes 1.5 s.
    buy_free("global_speed_1");
    EXPECT_DOUBLE_EQ(game().flat_speed_multiplier("scrap"), 4.0);
    EXPECT_DOUBLE_EQ(game().cycle_duration("water"), 1.5);

    EXPECT_DOUBLE_EQ(game().core_potency(), 1.0);
    buy_free("core_potency_1");
    EXPECT_DOUBLE_EQ(game().core_potency(), 2.0);
    EXPECT_TRUE(game().core_factor().matches_int(1));  // no cores held
    // The fixture's bonus is 0.02 per core, so the factor is 1 + 5 x 0.02 x 2 = 1.2; without the
    // potency upgrade it would be 1.1.
    set_up([](SaveRecord& r) { r.cores = BigNum::from_int(5); });
    EXPECT_TRUE(game().core_factor().eq_approx(BigNum::from_float(1.2)));
    buy_free("seed_fund");
    EXPECT_DOUBLE_EQ(game().starting_caps_multiplier(), 10.0);
}

TEST_F(GameChainTest, PricesStayFlatAndOnlyTheHiredClerkCutsThem) {
    // A price that grew with the count would show clearly at 999 copies.
    own("scrap", 999);
    EXPECT_TRUE(game().unit_cost("scrap").matches_int(4));
    EXPECT_TRUE(game().copy_unit_cost("water").matches_int(60));
    EXPECT_TRUE(game().copy_unit_cost("network").matches_int(400));

    // Each of these clerks takes 5 percent off its own venture: 4 becomes 3.8, 60 becomes 57 and
    // 400 becomes 380.
    set_up([](SaveRecord& r) { r.managers = {"clerk_scrap", "clerk_water", "clerk_network"}; });
    EXPECT_TRUE(game().unit_cost("scrap").eq_approx(BigNum::from_float(3.8)));
    EXPECT_TRUE(game().unit_cost("water").matches_int(57));
    EXPECT_EQ(game().unit_cost("water").cmp(BigNum::from_int(57)), 0);
    EXPECT_TRUE(game().copy_unit_cost("water").matches_int(57));
    EXPECT_TRUE(game().copy_unit_cost("network").matches_int(380));
    EXPECT_TRUE(game().unit_cost("mill").matches_int(1000));  // no clerk of its own
}

TEST_F(GameChainTest, DiscountPercentRoundsAndStaysBelowAHundred) {
    struct Case {
        double discount;
        int percent;
        double price_of_four;
    };
    // The price follows the rounded percent, not the raw discount: 0.125 is 12.5 percent, rounded
    // to 13, so 4 becomes 4 x 0.87 = 3.48. 0.004 rounds to 0 and leaves the price alone. 0.999
    // would round to 100 but is held at 99, which keeps a price above nothing: 4 x 0.01 = 0.04.
    const std::vector<Case> cases = {{0.05, 5, 3.8}, {0.999, 99, 0.04}, {0.004, 0, 4.0}, {0.125, 13, 3.48}};
    set_up([](SaveRecord& r) { r.managers = {"clerk_scrap"}; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.discount);
        clerk("clerk_scrap").discount = c.discount;
        catalogue_edited();
        EXPECT_EQ(game().discount_percent("scrap"), c.percent);
        EXPECT_TRUE(game().unit_cost("scrap").eq_approx(BigNum::from_float(c.price_of_four)));
    }
    EXPECT_TRUE(game().discounted(std::nullopt, "scrap").is_zero());
    // Past the whole-number path the discount still applies.
    EXPECT_TRUE(game().discounted(BigNum(4.0, 30), "scrap").eq_approx(BigNum(3.48, 30)));
}

TEST_F(GameChainTest, CopyCostRaisesToWholeCopies) {
    struct Case {
        std::optional<BigNum> amount;
        std::int64_t copies;
    };
    // Part copies are raised to the next whole one, so 0.3 costs 1; absent, zero and negative
    // amounts cost 0. An amount too large for a signed 64-bit integer gives -1: the limit is about
    // 9.22e18, so 9.5e18 is already past it.
    const std::vector<Case> cases = {
        {BigNum::from_int(15), 15},     {BigNum::from_float(14.25), 15}, {BigNum::from_float(14.9999995), 15},
        {BigNum::from_float(0.3), 1},   {BigNum(), 0},                   {std::nullopt, 0},
        {BigNum::from_int(-4), 0},      {BigNum(1.0, 19), -1},           {BigNum(9.5, 18), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount ? c.amount->to_display() : "absent");
        EXPECT_EQ(GameSim::copy_cost(c.amount), c.copies);
    }
}

TEST_F(GameChainTest, ReturnsFollowTheCopyPriceAndTheClerk) {
    // Scrap has no venture before it whose copies it could return, hence 0. Water and network
    // return a quarter of their copy price: 60 / 4 = 15 and 400 / 4 = 100.
    EXPECT_EQ(game().return_per_copy("scrap"), 0);
    EXPECT_EQ(game().return_per_copy("water"), 15);
    EXPECT_EQ(game().return_per_copy("network"), 100);
    set_up([](SaveRecord& r) { r.managers = {"clerk_water", "clerk_network"}; });
    // The clerk's cut comes first and the quarter is taken from the lowered price: 380 / 4 = 95
    // and 57 / 4 = 14.25.
    EXPECT_EQ(game().return_per_copy("network"), 95);
    EXPECT_EQ(game().return_per_copy("water"), 15);  // 14.25 raised
    world->config.economy.previous_return_ratio = 0.0;
    catalogue_edited();
    EXPECT_EQ(game().return_per_copy("network"), 0);
}

TEST_F(GameChainTest, CycleReturnMultipliesAndNeverFloorsToNothing) {
    // Ten copies stay below the first milestone at 25, so no milestone factor enters the numbers
    // below.
    own("water", 10);
    set_up([](SaveRecord& r) {
        r.cores = BigNum::from_int(5);
        r.upgrades = {"water_revenue_1", "core_potency_1"};
    });
    world->config.economy.core_bonus_per_core = 0.01;  // factor 1 + 5 x 0.01 x 2 = 1.1
    catalogue_edited();
    EXPECT_TRUE(game().cycle_return("water", 2).matches_int(660));  // floor(15 x 2 x 1.1) = 33 each
    EXPECT_TRUE(game().cycle_return("water", 0).is_zero());

    upgrade("water_revenue_1").effects[0].multiplier = 0.05;  // 15 x 0.05 x 1.1 floors to 0
    catalogue_edited();
    // 0.825 floors to 0, so each copy falls back to the plain return of 15, and ten copies give
    // 150.
    EXPECT_TRUE(game().cycle_return("water", 1).matches_int(150));
}

TEST_F(GameChainTest, HugeCountsStayPositiveAndLarge) {
    // 1e20 is beyond a signed 64-bit integer, so a count forced through one could come out
    // negative.
    own("water", 1e20);
    const BigNum returned = game().cycle_return("water", 1);
    EXPECT_FALSE(returned.is_negative());
    EXPECT_TRUE(returned.gt(BigNum(1.0, 18)));

    own("network", 1e30);
    const BigNum payout = game().cycle_payout("network");
    EXPECT_FALSE(payout.is_zero());
    EXPECT_GT(payout.e(), 30);

    set_up([](SaveRecord& r) {
        SaveBusiness& scrap = venture_entry(r, "scrap");
        // Built from mantissa and exponent because a double ends near 1.8e308 and cannot hold
        // 10^600. The income has to stay a BigNum all the way for the exponent check to hold.
        scrap.owned = scrap.bought = BigNum(1.0, 600);
    });
    EXPECT_GT(game().caps_per_second().e(), 590);
}

// Only the ends that pay caps stop stretching at the bound; the ventures that return copies keep the whole
// stretch, which is what holds the chain's growth back.
TEST_F(GameChainTest, TheStretchLimitBoundsOnlyTheVenturesThatPayCaps) {
    EconomySettings& economy = world->config.economy;
    // Duration grows with the count raised to cycle_scale, and 1e12 to the power 0.25 is 1000.
    // Scrap's 0.6 s would become 600 s and network's 10 s would become 10000 s, so both stop at
    // 60; water's 3 s and mill's 6 s run on to 3000 and 6000.
    economy.cycle_scale = 0.25;
    economy.cycle_stretch_limit = 60.0;
    catalogue_edited();
    for (const char* id : {"scrap", "water", "mill", "network"}) own(id, 1e12);  // a stretch of x1000
    EXPECT_DOUBLE_EQ(game().cycle_duration("scrap"), 60.0);
    EXPECT_DOUBLE_EQ(game().cycle_duration("network"), 60.0);
    EXPECT_NEAR(game().cycle_duration("water"), 3000.0, 1e-6);
    EXPECT_NEAR(game().cycle_duration("mill"), 6000.0, 1e-6);
    // yield_with answers for the count passed in, not the 1e12 held: 16 to the power 0.25 is 2, so
    // 0.6 s becomes 1.2 s.
    EXPECT_NEAR(game().yield_with("scrap", BigNum::from_int(16)).duration, 1.2, 1e-12) << "a small pile is unbounded";
}

TEST_F(GameChainTest, PotentialIncomeCountsOnlyTheCapsPayingEnds) {
    own("water", 1000);
    own("mill", 1000);
    EXPECT_TRUE(game().caps_per_second().is_zero());
    own("scrap", 3);  // stopped, still counted: 3 caps per 0.6 s
    EXPECT_TRUE(game().caps_per_second().eq_approx(BigNum::from_int(5)));
    own("network", 2);  // 10000 caps per 10 s
    // Scrap gives 3 / 0.6 = 5 a second and network 10000 / 10 = 1000, together 1005.
    EXPECT_TRUE(game().caps_per_second().eq_approx(BigNum::from_int(1005)));
}

// Everything a venture card shows, as the game answers it now.
struct CardAnswers {
    double duration = 0.0;
    BigNum payout;
    BigNum returned;
    BigNum unit;
    BigNum copy_unit;
    std::int64_t next_milestone = 0;
    std::string reward;
};

// reward_text takes the payout and the return of one cycle, so both are worked out first. The
// braces fill CardAnswers by position, so the order here has to follow the order of its fields.
CardAnswers card(const GameSim& game, const std::string& id) {
    const BigNum payout = game.cycle_payout(id);
    const BigNum returned = game.cycle_return(id, 1);
    return {game.cycle_duration(id), payout, returned, game.unit_cost(id), game.copy_unit_cost(id),
            game.next_milestone(id), game.reward_text(id, payout, returned)};
}

// Mantissa and exponent are compared exactly, without eq_approx, so that a stale answer differing
// only slightly still fails.
void expect_same(const BigNum& remembered, const BigNum& fresh, const std::string& what) {
    EXPECT_EQ(remembered.m(), fresh.m()) << what;
    EXPECT_EQ(remembered.e(), fresh.e()) << what;
}

// The card's answers are remembered between frames: after every kind of change an action can make, they must be
// what a second game gives that has only just taken the same state.
TEST_F(GameChainTest, RememberedCardAnswersFollowEveryChange) {
    set_up([](SaveRecord& r) {
        r.caps = BigNum::from_float(1e15);
        r.cores = BigNum::from_int(10);
        r.lifetime_run = r.lifetime_all = BigNum::from_float(1e15);
        for (const char* id : {"scrap", "water", "mill"}) {
            SaveBusiness& entry = venture_entry(r, id);
            entry.owned = entry.bought = BigNum::from_int(500);
        }
        r.managers = {"boss_scrap", "boss_water", "boss_mill", "boss_network"};
        venture_entry(r, "water").has_manager = venture_entry(r, "water").running = true;
    });
    const std::vector<std::string> ventures = {"scrap", "water", "mill", "network"};
    // The changes run in this order on one game and build on one another. An ASSERT leaves only
    // its own lambda, which must return void for that; the comparisons after it still run.
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"a bought copy", [&] { ASSERT_TRUE(game().try_buy("mill")); }},
        {"copies returned by cycles",
         [&] {
             const BigNum before = venture("scrap").owned;
             // One-second frames are played as ordinary time, whereas a single ten-second step
             // could be treated differently from play.
             for (int second = 0; second < 10; ++second) game().frame(1.0);
             ASSERT_TRUE(venture("scrap").owned.gt(before));
         }},
        {"a hired price clerk", [&] { ASSERT_TRUE(game().try_hire("clerk_water")); }},
        {"a bought upgrade", [&] { ASSERT_TRUE(game().try_buy_upgrade("global_revenue_1")); }},
        {"a faster cycle", [&] { ASSERT_TRUE(game().try_buy_upgrade("global_speed_1")); }},
        {"a notation", [&] { game().set_notation(Notation::scientific); }},
        {"cores spent", [&] { ASSERT_TRUE(game().try_buy_upgrade("core_potency_1")); }},
        {"a reset for cores", [&] { ASSERT_TRUE(game().commit_prestige()); }},
    };
    for (const auto& [change, apply] : changes) {
        // Asking for each card before the change gives the game answers to remember. Without this,
        // the questions after the change would be the first ones and could not reveal a stale
        // answer.
        for (const std::string& id : ventures) card(game(), id);
        apply();
        std::vector<CardAnswers> remembered;
        for (const std::string& id : ventures) remembered.push_back(card(game(), id));
        // A new world for each change has nothing remembered from before it, and its own folder
        // keeps its files apart from those of the game under test.
        GameWorld taken_afresh(game_content("basic"), data_dir / "afresh", clock, true);
        taken_afresh.game.start();
        taken_afresh.game.load_record(game().to_save_data());
        for (std::size_t i = 0; i < ventures.size(); ++i) {
            const CardAnswers fresh = card(taken_afresh.game, ventures[i]);
            const std::string what = ventures[i] + " after " + change;
            EXPECT_EQ(remembered[i].duration, fresh.duration) << what;
            expect_same(remembered[i].payout, fresh.payout, what);
            expect_same(remembered[i].returned, fresh.returned, what);
            expect_same(remembered[i].unit, fresh.unit, what);
            expect_same(remembered[i].copy_unit, fresh.copy_unit, what);
            EXPECT_EQ(remembered[i].next_milestone, fresh.next_milestone) << what;
            EXPECT_EQ(remembered[i].reward, fresh.reward) << what;
        }
    }
}

}  // namespace
}  // namespace dd::testing
