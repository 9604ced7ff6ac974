// One content folder with a fault in nearly every entry: each is skipped with its own message, in load
// order, and everything sound around it still loads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/config_db.h"
#include "temp_content.h"

namespace dd {
namespace {

// The tests share one loaded ConfigDatabase, so they may read it but must not reload or alter it;
// a change made in one test would be seen by those that run after it.
class FaultyContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        config = std::make_unique<ConfigDatabase>(std::filesystem::path(DD_FIXTURES_DIR) / "content" / "faults");
        config->load_all();
    }
    static void TearDownTestSuite() { config.reset(); }
    // Works for managers and upgrades alike, as the parameter type is deduced. Order and repeats
    // are kept, so comparing the result also checks load order.
    static std::vector<std::string> ids_of(const auto& records) {
        std::vector<std::string> ids;
        for (const auto& record : records) {
            ids.push_back(record.id);
        }
        return ids;
    }
    static inline std::unique_ptr<ConfigDatabase> config;
};

TEST_F(FaultyContent, EveryFaultIsWarnedOnceInLoadOrder) {
    // The whole vector is compared, so a missing, repeated or reordered message fails the test.
    // Messages come in the order economy, ventures, managers, upgrades, with tier rows before the
    // explicit upgrades.
    const std::vector<std::string> expected = {
        "Ignored invalid economy value for autosave_seconds.",
        "Ignored invalid economy value for min_prestige_gain.",
        "Ignored invalid economy value for cycle_scale.",
        "Ignored invalid economy value for cycle_stretch_limit.",
        "max_sane_offline_seconds was raised to the offline cap.",
        "Skipped a venture entry that was not an object.",
        "Skipped a venture with no id.",
        "Duplicate venture id scrap_yard.",
        "flat_growth needs cost_growth greater than 1.",
        "free_lunch has an invalid base cost.",
        "cost_in_words has an invalid base cost.",
        "debt_maker has an invalid base revenue.",
        "instant has an invalid cycle duration.",
        "someday has an invalid cycle duration.",
        "Skipped a manager entry that was not an object.",
        "Skipped a manager with no id.",
        "Skipped a manager with no id.",
        "Manager mgr_lost points at an unknown venture.",
        "Manager mgr_unpaid has an invalid cost.",
        "Manager mgr_boss has an unknown role.",
        "Manager mgr_giveaway has an invalid discount.",
        "Manager mgr_stingy has an invalid discount.",
        "Duplicate manager id mgr_scrap_yard.",
        "Duplicate foreman for scrap_yard.",
        "Duplicate price clerk for scrap_yard.",
        "Upgrade group oil_rig does not match a venture.",
        "Skipped a scrap_yard upgrade with no suffix.",
        "Skipped scrap_yard upgrade with an unknown effect.",
        "Skipped scrap_yard upgrade with an invalid multiplier.",
        "Skipped scrap_yard upgrade with an invalid cost.",
        "Duplicate upgrade id scrap_yard_revenue_1.",
        "Skipped an upgrade with no id.",
        "Upgrade paid_in_gold has an unknown currency.",
        "Upgrade forever has an unknown persistence rule.",
        "Upgrade effects_as_object has no effects.",
        "Upgrade wishful has no usable effects.",
        "Upgrade priceless has an invalid cost.",
    };
    EXPECT_EQ(config->warnings, expected);
    // Bad entries end up in warnings, not errors, and the database stays playable because sound
    // ventures remain after the skips.
    EXPECT_TRUE(config->errors.empty());
    EXPECT_TRUE(config->playable);
}

TEST_F(FaultyContent, VenturesKeepFileOrderDefaultsAndConversions) {
    EXPECT_EQ(config->business_ids(), (std::vector<std::string>{"scrap_yard", "water_stand", "7"}));
    ASSERT_EQ(config->business_by_id.size(), 3u);
    for (const BusinessRecord& business : config->businesses) {
        // The index hands out pointers into the businesses vector, so addresses are compared and
        // not contents. Were the vector to grow or be reordered after indexing, these pointers
        // would dangle or name another venture.
        EXPECT_EQ(config->business_by_id.get(business.id), &business);
    }

    const BusinessRecord& scrap_yard = config->businesses[0];
    EXPECT_EQ(scrap_yard.name, "scrap_yard");  // the first of the two scrap yards stays
    EXPECT_EQ(scrap_yard.previous_cost, 0);
    EXPECT_EQ(scrap_yard.unlock_previous_owned, 1);
    EXPECT_EQ(scrap_yard.blurb, "");
    EXPECT_TRUE(scrap_yard.base_cost.eq_approx(BigNum::from_int(4)));

    const BusinessRecord& water_stand = config->businesses[1];
    EXPECT_EQ(water_stand.name, "Water Stand");
    EXPECT_EQ(water_stand.icon, "icons/water_stand.png");
    EXPECT_DOUBLE_EQ(water_stand.cost_growth, 1.15);
    EXPECT_TRUE(water_stand.base_cost.eq_approx(BigNum::from_int(1500000)));
    // A venture that earns nothing is still accepted: base revenue may be zero, unlike base cost,
    // which must be above it.
    EXPECT_TRUE(water_stand.base_revenue.is_zero());
    EXPECT_DOUBLE_EQ(water_stand.base_duration, 3.5);
    EXPECT_EQ(water_stand.previous_cost, 60);
    EXPECT_EQ(water_stand.unlock_previous_owned, 0);

    EXPECT_EQ(config->businesses[2].name, "7.5");
}

TEST_F(FaultyContent, ThemeMergesColoursAndKeepsDefaultsForUnusableTexts) {
    const ThemeRecord& theme = config->theme;
    EXPECT_EQ(theme.game_title, "Dustmarch Dealer");
    EXPECT_EQ(theme.developer, "Quillbrook Works");
    EXPECT_EQ(theme.tagline, "Caps or it didn't happen.");
    EXPECT_EQ(theme.currency_short, "Caps");
    // Fifteen is the merged total of file colours and remaining defaults. It is asserted first
    // because std::prev on the end of an empty map would be undefined.
    ASSERT_EQ(theme.colors.size(), 15u);
    EXPECT_EQ(theme.colors.get("amber"), "C45C3E");
    // The value "12" is no six-digit colour yet is stored as it stands, so code that draws with
    // these texts must cope with ones that are not colours.
    EXPECT_EQ(theme.colors.get("panel"), "12");
    EXPECT_EQ(theme.colors.get("background"), "1A1E18");
    EXPECT_EQ(std::prev(theme.colors.end())->first, "rust");
}

TEST_F(FaultyContent, EconomyTakesValidValuesAndKeepsDefaultsForTheRest) {
    // Comparing the whole struct against a default-built one also catches a field that took a
    // refused value, not just the five set below.
    EconomySettings expected;
    expected.history_limit = 5;
    expected.offline_cap_seconds = 400000000;
    // The sane limit may not be below the offline cap. With the cap at 400000000 the limit is
    // lifted to the same number, which is what the warning about max_sane_offline_seconds reports.
    expected.max_sane_offline_seconds = 400000000;
    expected.offline_popup_seconds = 0;
    expected.starting_caps = 12.5;
    EXPECT_EQ(config->economy, expected);
}

TEST_F(FaultyContent, MilestonesAreTakenAsWritten) {
    // Milestones are stored as raw Json without a check of their parts: one threshold stands
    // beside an empty multiplier list, and the override for water_stand is the text "odd". Readers
    // of these members must test the shape and must not assume that both lists are equally long.
    EXPECT_EQ(config->milestone_thresholds, Json::parse("[10]"));
    EXPECT_EQ(config->milestone_multipliers, Json::array());
    EXPECT_EQ(config->milestone_overrides,
              Json::parse(R"({"scrap_yard": {"thresholds": [5, 15], "revenue_multipliers": [3]}, "water_stand": "odd"})"));
}

TEST_F(FaultyContent, ManagersHoldTheirPostsAndDefaults) {
    EXPECT_EQ(ids_of(config->managers),
              (std::vector<std::string>{"mgr_scrap_yard", "mgr_scrap_yard_clerk", "mgr_water_stand"}));
    // Two indexes split the posts by role: automate managers go to manager_for_business, discount
    // managers to discount_for_business. That lets scrap_yard hold a foreman and a clerk at once,
    // while a second of either kind is refused.
    const ManagerRecord* foreman = config->manager_for_business.get("scrap_yard");
    const ManagerRecord* clerk = config->discount_for_business.get("scrap_yard");
    ASSERT_NE(foreman, nullptr);
    ASSERT_NE(clerk, nullptr);
    EXPECT_EQ(foreman, config->manager_by_id.get("mgr_scrap_yard"));
    EXPECT_EQ(foreman->business_id, "scrap_yard");
    EXPECT_EQ(foreman->name, "Rusty");
    EXPECT_EQ(foreman->title, "Manager");
    EXPECT_EQ(foreman->role, "automate");
    EXPECT_EQ(foreman->discount, 0.0);  // a foreman never discounts, whatever the file says
    EXPECT_EQ(clerk->role, "discount");
    EXPECT_EQ(clerk->title, "");
    EXPECT_DOUBLE_EQ(clerk->discount, 0.05);
    EXPECT_TRUE(clerk->cost.eq_approx(BigNum::from_int(2500)));
    EXPECT_EQ(config->manager_for_business.get("water_stand")->id, "mgr_water_stand");
    EXPECT_FALSE(config->discount_for_business.contains("water_stand"));
    // A manager refused because the post is taken is left out of the id index as well.
    EXPECT_FALSE(config->manager_by_id.contains("mgr_second_foreman"));
}

TEST_F(FaultyContent, TierRowsExpandAndExplicitRowsKeepTheirOwnFields) {
    // Tier rows come first, with ids joined from the venture and the row's suffix: scrap_yard and
    // revenue_1 give scrap_yard_revenue_1. The explicit rows follow with the ids they state.
    EXPECT_EQ(ids_of(config->upgrades), (std::vector<std::string>{"scrap_yard_revenue_1", "scrap_yard_speed_1",
                                                                  "global_revenue_1", "paid_in_water", "seed_fund",
                                                                  "loose_core"}));
    const UpgradeRecord* tier = config->upgrade_by_id.get("scrap_yard_revenue_1");
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->name, "Sharper Shovels");
    EXPECT_EQ(tier->currency, "caps");
    EXPECT_EQ(tier->persist, "run");
    // A tier row belongs to one venture, which becomes both the ownership requirement and the
    // target of its single effect.
    EXPECT_EQ(tier->requires_business, "scrap_yard");
    EXPECT_EQ(tier->requires_owned, 25);
    EXPECT_TRUE(tier->cost.eq_approx(BigNum::from_int(400)));
    ASSERT_EQ(tier->effects.size(), 1u);
    EXPECT_EQ(tier->effects[0].type, EffectKind::business_revenue);
    EXPECT_EQ(tier->effects[0].target, "scrap_yard");
    EXPECT_EQ(tier->effects[0].multiplier, 2.0);

    const UpgradeRecord* speed = config->upgrade_by_id.get("scrap_yard_speed_1");
    EXPECT_EQ(speed->name, "speed_1");
    EXPECT_EQ(speed->requires_owned, 0);

    const UpgradeRecord* global = config->upgrade_by_id.get("global_revenue_1");
    EXPECT_EQ(global->requires_upgrades, std::vector<std::string>{"scrap_yard_revenue_1"});
    EXPECT_EQ(global->requires_business, "water_stand");
    EXPECT_EQ(global->requires_owned, 10);
    ASSERT_EQ(global->effects.size(), 1u);
    EXPECT_EQ(global->effects[0].type, EffectKind::global_revenue);

    // A venture id is a valid currency next to caps and cores; paid_in_gold was refused because
    // its currency is unknown.
    EXPECT_EQ(config->upgrade_by_id.get("paid_in_water")->currency, "water_stand");
    EXPECT_EQ(config->upgrade_by_id.get("seed_fund")->persist, "prestige");
    EXPECT_EQ(config->upgrade_by_id.get("loose_core")->persist, "run");  // its list does not decide
    EXPECT_EQ(config->upgrade_by_id.get("loose_core")->currency, "cores");
}

// Effect words are read once into their kinds; a word of another case or spelling is no effect at all.
TEST(EffectWords, EachWordBecomesItsKind) {
    test::TempContent content("minimal");
    // Replaces the upgrades of the minimal content, whose ventures include the scrap_yard that the
    // tier rows need; without that venture the whole group would be skipped.
    content.write("data/upgrades.json", R"({
        "business_tiers": [{"business_id": "scrap_yard", "tiers": [
            {"suffix": "r", "effect": "business_revenue", "multiplier": 2, "cost": 1},
            {"suffix": "s", "effect": "business_speed", "multiplier": 2, "cost": 1},
            {"suffix": "g", "effect": "global_speed", "multiplier": 2, "cost": 1}]}],
        "global": [{"id": "every", "cost": 1, "effects": [
            {"type": "business_revenue", "target": "scrap_yard", "multiplier": 2},
            {"type": "business_speed", "target": "scrap_yard", "multiplier": 2},
            {"type": "global_revenue", "multiplier": 2}, {"type": "Global_Speed", "multiplier": 2},
            {"type": "global_speed", "multiplier": 2}, {"type": "core_potency", "multiplier": 2},
            {"type": "starting_caps", "multiplier": 2}, {"type": "", "multiplier": 2}]}]})");
    ConfigDatabase config(content.root());
    config.load_all();
    // The one warning is for tier row g: global_speed is a known word but not one a tier row may
    // use. The two bad words in the explicit upgrade, Global_Speed and the empty text, raise no
    // message, because the upgrade still has usable effects.
    EXPECT_EQ(config.warnings, std::vector<std::string>{"Skipped scrap_yard upgrade with an unknown effect."});
    ASSERT_EQ(config.upgrades.size(), 3u);
    EXPECT_EQ(config.upgrades[0].effects.at(0).type, EffectKind::business_revenue);
    EXPECT_EQ(config.upgrades[1].effects.at(0).type, EffectKind::business_speed);
    std::vector<EffectKind> kinds;
    for (const EffectRecord& effect : config.upgrades[2].effects) kinds.push_back(effect.type);
    // Eight effects are listed and six remain, in file order.
    EXPECT_EQ(kinds, (std::vector<EffectKind>{EffectKind::business_revenue, EffectKind::business_speed,
                                              EffectKind::global_revenue, EffectKind::global_speed,
                                              EffectKind::core_potency, EffectKind::starting_caps}));
}

}  // namespace
}  // namespace dd
