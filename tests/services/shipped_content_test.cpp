// The content that ships with the game keeps the promises the rest of the game is tuned around: the
// chain's key ventures and prices, the crew of managers, the named upgrades, the economy and the theme.
// A content edit that breaks one of them fails here rather than in play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/formulas.h"
#include "services/config_db.h"

namespace dd {
namespace {

// The content is loaded once for the whole suite and read by each test through the static helpers,
// so the tests share one database. They must only read it: a change made by one test would show up
// in those that run after it. The helpers report what is missing with EXPECT, which lets a test go
// on and name further failures in the same run.
class ShippedContent : public ::testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so the content under
    // DD_SOURCE_DIR is parsed once and not for each test.
    static void SetUpTestSuite() {
        config = std::make_unique<ConfigDatabase>(DD_SOURCE_DIR);
        config->load_all();
    }
    // Frees the database after the last test, rather than leaving it to the destruction of statics
    // at exit.
    static void TearDownTestSuite() { config.reset(); }

    // An unknown id fails the test and yields a default record, so the caller's next checks have
    // something to read instead of a null pointer. The record is static because the function
    // returns a reference. ASSERT can't be used here, as it needs a function that returns void.
    static const BusinessRecord& venture(const std::string& id) {
        static const BusinessRecord missing;
        const BusinessRecord* record = config->business_by_id.get(id);
        EXPECT_NE(record, nullptr) << id;
        return record ? *record : missing;
    }
    static const UpgradeRecord& upgrade(const std::string& id) {
        static const UpgradeRecord missing;
        const UpgradeRecord* record = config->upgrade_by_id.get(id);
        EXPECT_NE(record, nullptr) << id;
        return record ? *record : missing;
    }
    // The product of an upgrade's effects of one type.
    static double effect_product(const UpgradeRecord& upgrade, EffectKind type) {
        // Starts at 1.0, so an upgrade with no effect of this type counts as changing nothing, and
        // several effects of the type multiply together.
        double product = 1.0;
        for (const EffectRecord& effect : upgrade.effects) {
            if (effect.type == type) {
                product *= effect.multiplier;
            }
        }
        return product;
    }
    // A path that doesn't resolve counts as missing, and so does one that leads to a folder.
    static bool asset_exists(const std::string& path) {
        const std::optional<std::filesystem::path> resolved = config->resolve_content_path(path);
        return resolved && std::filesystem::is_regular_file(*resolved);
    }
    // Prices are BigNums, so the expected figure is turned into one and compared approximately
    // rather than digit for digit.
    static bool is(const BigNum& value, double expected) { return value.eq_approx(BigNum::from_float(expected)); }

    static inline std::unique_ptr<ConfigDatabase> config;
};

TEST_F(ShippedContent, LoadsWithoutASingleMessage) {
    EXPECT_TRUE(config->playable);
    EXPECT_EQ(config->error_banner(), "");
}

TEST_F(ShippedContent, TheChainHasTenVenturesWithTheKeyOnesInPlace) {
    const std::vector<std::string> ids = config->business_ids();
    // Stops here on a wrong count, because the lines below index up to ids[9].
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(ids[0], "scrap_yard");
    EXPECT_EQ(ids[1], "water_stand");
    EXPECT_EQ(ids[8], "power_foundry");
    EXPECT_EQ(ids[9], "trade_network");
    for (const BusinessRecord& business : config->businesses) {
        // Strictly above one: a venture whose growth is exactly 1.0 fails too.
        EXPECT_GT(business.cost_growth, 1.0) << business.id;
        EXPECT_TRUE(config->manager_for_business.contains(business.id)) << business.id << " has no foreman";
        EXPECT_TRUE(config->discount_for_business.contains(business.id)) << business.id << " has no price clerk";
    }
}

TEST_F(ShippedContent, EveryIconAndPortraitExists) {
    for (const BusinessRecord& business : config->businesses) {
        // The path is printed with the id, so a failure shows which file to add or which entry to
        // correct.
        EXPECT_TRUE(asset_exists(business.icon)) << business.id << " icon " << business.icon;
    }
    for (const ManagerRecord& manager : config->managers) {
        EXPECT_TRUE(asset_exists(manager.icon)) << manager.id << " portrait " << manager.icon;
    }
    for (const AchievementRecord& achievement : config->achievements) {
        EXPECT_TRUE(asset_exists(achievement.icon)) << achievement.id << " icon " << achievement.icon;
    }
}

TEST_F(ShippedContent, OpeningPricesFitTheStartingCaps) {
    const BusinessRecord& scrap_yard = venture("scrap_yard");
    EXPECT_TRUE(is(scrap_yard.base_cost, 4));
    EXPECT_EQ(config->economy.starting_caps, 4.0);  // exactly one scrap yard at the start

    const BusinessRecord& water_stand = venture("water_stand");
    // One scrap yard opens the water stand, and the starting caps buy exactly that one.
    EXPECT_EQ(water_stand.unlock_previous_owned, 1);
    EXPECT_TRUE(is(water_stand.base_cost, 60));
    EXPECT_EQ(water_stand.previous_cost, 60);
    // The share of the 60 handed-over copies that comes back, rounded up: 60 * 0.25 = 15. A ratio
    // of 0.26 would give 15.6, so 16, and fail.
    const double returned = std::ceil(static_cast<double>(water_stand.previous_cost) *
                                      config->economy.previous_return_ratio);
    EXPECT_EQ(returned, 15.0);
}

TEST_F(ShippedContent, TheLastLinksCostWhatTheLateGameIsTunedFor) {
    EXPECT_TRUE(is(venture("power_foundry").base_cost, 80000000000.0));
    const BusinessRecord& trade_network = venture("trade_network");
    EXPECT_TRUE(is(trade_network.base_cost, 1000000000000.0));
    // Counted in copies of the venture before it in the chain, not in caps.
    EXPECT_EQ(trade_network.previous_cost, 400);
    // The first run's figures: the later game reaches its pace with upgrades, not by rewriting the network.
    EXPECT_TRUE(is(trade_network.base_revenue, 500000000000.0));
    EXPECT_EQ(trade_network.base_duration, 21600.0);
}

// Caps arrive within the hour from the first Trade Network: the upgrades a player can buy before owning one
// (the network's own that ask for no copies, and the market's caps upgrades) bring its six-hour cycle under it.
TEST_F(ShippedContent, TheTradeNetworkPaysWithinTheHourFromItsFirstCopy) {
    // Gathers the speed multipliers of the upgrades in reach as one product; 1.0 stands for none
    // bought.
    double speed = 1.0;
    for (const UpgradeRecord& upgrade : config->upgrades) {
        // The two flags can't both be true, since one requires trade_network and the other
        // excludes it, so no upgrade is counted twice.
        const bool own = upgrade.requires_business == "trade_network" && upgrade.requires_owned == 0;
        const bool market = upgrade.persist == "run" && upgrade.currency.kind == Currency::Kind::caps &&
                            upgrade.requires_business != "trade_network";
        for (const EffectRecord& effect : upgrade.effects) {
            // Only effects aimed at the network itself count here; an upgrade of its own that
            // speeds up another venture adds nothing.
            if (own && effect.type == EffectKind::business_speed && effect.target == "trade_network") {
                speed *= effect.multiplier;
            }
            if (market && effect.type == EffectKind::global_speed) speed *= effect.multiplier;
        }
    }
    const EconomySettings& economy = config->economy;
    // Uses the game's own formula with the content's economy settings, so a change to the minimum,
    // scale or stretch limit can break this promise as well as a change to an upgrade. The cycle
    // has to shrink from 21600 s to 3600 s, a sixth of its base length.
    const double cycle = Formulas::cycle_duration(venture("trade_network").base_duration, speed,
                                                  economy.min_cycle_seconds, BigNum::one(), economy.cycle_scale,
                                                  economy.cycle_stretch_limit);
    EXPECT_LE(cycle, 3600.0);
}

TEST_F(ShippedContent, TwentyManagersOneForemanAndOneClerkPerVenture) {
    // Ten foremen and ten clerks; the two maps below, keyed by venture, must hold ten entries
    // each.
    ASSERT_EQ(config->managers.size(), 20u);
    EXPECT_EQ(config->manager_for_business.size(), 10u);
    EXPECT_EQ(config->discount_for_business.size(), 10u);
    for (const char* id : {"mgr_scrap_yard", "mgr_trade_network"}) {
        // ASSERT ends the test on a missing id, before the next line dereferences the lookup.
        ASSERT_TRUE(config->manager_by_id.contains(id)) << id;
        EXPECT_EQ(config->manager_by_id.get(id)->role, "automate") << id;
    }
    for (const char* id : {"mgr_scrap_yard_clerk", "mgr_water_stand_clerk", "mgr_trade_network_clerk"}) {
        ASSERT_TRUE(config->manager_by_id.contains(id)) << id;
        EXPECT_EQ(config->manager_by_id.get(id)->role, "discount") << id;
    }
    // The lookup can't be null here: the first loop has already required this id.
    EXPECT_TRUE(config->manager_by_id.get("mgr_scrap_yard")->cost.eq_approx(BigNum::from_int(1000)));
    // Walks from each clerk to the foreman of the same venture. The clerk must cost strictly more,
    // so equal prices fail.
    for (const auto& [business_id, clerk] : config->discount_for_business) {
        EXPECT_EQ(clerk->discount, 0.05) << clerk->id;
        const ManagerRecord* foreman = config->manager_for_business.get(business_id);
        ASSERT_NE(foreman, nullptr) << business_id;
        EXPECT_TRUE(clerk->cost.gt(foreman->cost)) << clerk->id << " costs no more than " << foreman->id;
    }
}

TEST_F(ShippedContent, TheNamedUpgradesAreThereAtTheirPrices) {
    // The first run's thirty-seven upgrades are all there; tiers for the later game may join them.
    EXPECT_GE(config->upgrades.size(), 37u);

    const UpgradeRecord& first = upgrade("scrap_yard_revenue_1");
    EXPECT_TRUE(is(first.cost, 400));
    EXPECT_EQ(first.currency, "caps");
    EXPECT_EQ(first.persist, "run");
    EXPECT_EQ(first.requires_business, "scrap_yard");
    // An upper bound only: the content may ask for fewer copies, but not for more than the 25 at
    // which the scrap yard first doubles.
    EXPECT_LE(first.requires_owned, 25);
    EXPECT_TRUE(first.requires_upgrades.empty());
    // Exactly one effect, checked with ASSERT because the next lines read effects[0].
    ASSERT_EQ(first.effects.size(), 1u);
    EXPECT_EQ(first.effects[0].type, EffectKind::business_revenue);
    EXPECT_EQ(first.effects[0].target, "scrap_yard");
    EXPECT_EQ(first.effects[0].multiplier, 2.0);

    EXPECT_EQ(upgrade("water_stand_revenue_1").currency, "caps");
    EXPECT_EQ(upgrade("trade_network_revenue_1").currency, "caps");
    EXPECT_TRUE(config->upgrade_by_id.contains("global_revenue_1"));

    const UpgradeRecord& seed_fund = upgrade("seed_fund");
    const UpgradeRecord& core_potency = upgrade("core_potency_1");
    EXPECT_EQ(seed_fund.currency, "cores");
    EXPECT_TRUE(is(seed_fund.cost, 3));
    // Ties the upgrade to the economy: from 4 starting caps the effect must be tenfold to reach
    // 40. Changing either figure alone fails.
    EXPECT_EQ(config->economy.starting_caps * effect_product(seed_fund, EffectKind::starting_caps), 40.0);
    EXPECT_EQ(core_potency.currency, "cores");
    EXPECT_TRUE(is(core_potency.cost, 5));
    // Only the product of the two potencies is fixed, so how they share the doubling may change.
    // The comparison allows for rounding, since two decimal factors may not multiply to exactly
    // 2.0.
    EXPECT_DOUBLE_EQ(
        effect_product(seed_fund, EffectKind::core_potency) * effect_product(core_potency, EffectKind::core_potency),
        2.0);
}

TEST_F(ShippedContent, TheScrapYardDoublesAtTwentyFiveCopies) {
    const MilestoneLadder& ladder = config->milestones.for_venture("scrap_yard");
    EXPECT_EQ(Formulas::next_milestone_threshold(BigNum::zero(), ladder), 25);
    // One copy below and one at the threshold: the doubling starts with the 25th copy itself, not
    // the one after.
    EXPECT_EQ(Formulas::milestone_multiplier(BigNum::from_int(24), ladder), 1.0);
    EXPECT_EQ(Formulas::milestone_multiplier(BigNum::from_int(25), ladder), 2.0);
}

TEST_F(ShippedContent, EconomyAndThemeKeepTheirPromises) {
    const EconomySettings& economy = config->economy;
    // 43200 s is twelve hours.
    EXPECT_EQ(economy.offline_cap_seconds, 43200);
    EXPECT_EQ(economy.previous_return_ratio, 0.25);
    EXPECT_LT(economy.max_sane_offline_seconds, 400000000);
    EXPECT_LE(economy.offline_popup_seconds, 60);
    // Feeds the content's own coefficient, threshold and exponent to the game's formula, so the
    // checks below hold the resulting gain and not each number.
    const auto gain = [&](double lifetime) {
        return Formulas::prestige_gain(BigNum::from_float(lifetime), economy.prestige_coefficient,
                                       economy.prestige_threshold, economy.prestige_exponent);
    };
    // A lifetime of 1e12 is worth one core and a tenth of that none, so the first core lies
    // between the two.
    EXPECT_TRUE(gain(1e12).eq_approx(BigNum::one()));
    EXPECT_TRUE(gain(1e11).is_zero());
    // A minimum above 1.0 would be more than the single core that 1e12 pays.
    EXPECT_LE(economy.min_prestige_gain, 1.0);

    EXPECT_EQ(config->theme.game_title, "Dustmarch Dealer");
    EXPECT_EQ(config->theme.developer, "Quillbrook Works");
    EXPECT_EQ(config->theme.currency_short, "Caps");
    EXPECT_EQ(config->theme.prestige_short, "Cores");
}

// Something to reach from the first purchase to the eighth week: every kind of condition, ladders that climb, and
// rewards small enough to tune; what the first run reaches gives no reward, so the first run keeps its figures.
TEST_F(ShippedContent, AchievementsLadderOverTheWholeGameWithSmallRewards) {
    ASSERT_GE(config->achievements.size(), 100u);
    std::set<AchievementMeasure> measures;
    // Points into the config's own list, which nothing changes during the loop.
    const AchievementRecord* previous = nullptr;
    for (const AchievementRecord& achievement : config->achievements) {
        SCOPED_TRACE(achievement.id);
        measures.insert(achievement.condition.measure);
        EXPECT_FALSE(achievement.description.empty());
        // Only neighbours are compared, so the steps of a ladder need to stand next to each other
        // in the content. A new measure or venture starts a new ladder.
        const bool same_ladder = previous != nullptr && previous->condition.measure == achievement.condition.measure &&
                                 previous->condition.venture_id == achievement.condition.venture_id;
        if (same_ladder) {
            // Strictly greater, so two steps with the same amount fail.
            EXPECT_TRUE(achievement.condition.amount.gt(previous->condition.amount));
        }
        if (achievement.reward.kind != AchievementReward::Kind::none) {
            // A reward multiplies by 1.01 to 1.05, a gain of one to five percent, both ends
            // allowed.
            EXPECT_GE(achievement.reward.multiplier, 1.01);
            EXPECT_LE(achievement.reward.multiplier, 1.05);
        }
        previous = &achievement;
    }
    EXPECT_EQ(measures.size(), 11u);  // every kind of condition is used

    const auto reward_of = [](const char* id) { return config->achievement_by_id.get(id)->reward.kind; };
    // Goals of the first run, picked from several ladders, which must carry no reward.
    for (const char* early : {"scrap_yard_owned_1", "scrap_yard_owned_100", "foremen_1", "caps_all_1e6"})
        EXPECT_EQ(reward_of(early), AchievementReward::Kind::none) << early;
    EXPECT_TRUE(config->achievement_by_id.contains("resets_50"));
    // 1440 hours are 60 days, 5184000 seconds, just past the eighth week.
    EXPECT_TRUE(config->achievement_by_id.get("play_time_1440h")->condition.amount.matches_int(60 * 86400));
}

}  // namespace
}  // namespace dd
