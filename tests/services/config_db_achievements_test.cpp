// An achievement file with a fault in nearly every entry: each is skipped with its own message, in file order, and
// the sound entries around them load with their conditions, rewards and defaults.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/config_db.h"

namespace dd {
namespace {

// Loads the faulty content once for the whole suite; the tests only read the result, so their
// order does not matter.
class AchievementFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        config = std::make_unique<ConfigDatabase>(std::filesystem::path(DD_FIXTURES_DIR) / "content" /
                                                  "achievement_faults");
        config->load_all();
    }
    // Frees the database when the suite ends and not during the destruction of statics at exit.
    static void TearDownTestSuite() { config.reset(); }
    // Takes any range whose records have an id and keeps its order, so a comparison checks the
    // order of loading as well as the set.
    static std::vector<std::string> ids_of(const auto& records) {
        std::vector<std::string> ids;
        for (const auto& record : records) ids.push_back(record.id);
        return ids;
    }
    // Static because the suite's set-up runs without a test object, and inline so that it needs no
    // definition outside the class.
    static inline std::unique_ptr<ConfigDatabase> config;
};

// The folder holds only the ventures and the achievements; the other files' absence is warned first.
TEST_F(AchievementFaults, EveryFaultIsOneWarningInFileOrder) {
    // Five missing files come first, then fifteen warnings for the achievements. The whole list is
    // compared, so a fault reported twice, left out or moved fails the test. A duplicate is
    // reported at its second entry, which is why first_yard comes last.
    const std::vector<std::string> expected = {
        "Missing file data/theme.json.",
        "Missing file data/economy.json.",
        "Missing file data/milestones.json.",
        "Missing file data/managers.json.",
        "Missing file data/upgrades.json.",
        "Skipped an achievement entry that was not an object.",
        "Skipped an achievement with no id.",
        "Achievement no_condition has an unknown condition.",
        "Achievement condition_as_text has an unknown condition.",
        "Achievement unknown_measure has an unknown condition.",
        "Achievement lost_venture points at an unknown venture.",
        "Achievement no_amount has an invalid amount.",
        "Achievement zero_amount has an invalid amount.",
        "Achievement amount_in_words has an invalid amount.",
        "Achievement unknown_reward has an unknown reward.",
        "Achievement reward_as_number has an unknown reward.",
        "Achievement reward_for_nobody points at an unknown venture.",
        "Achievement free_money has an invalid reward multiplier.",
        "Achievement endless has an invalid reward multiplier.",
        "Duplicate achievement id first_yard.",
    };
    EXPECT_EQ(config->warnings, expected);
    // Neither the missing files nor the skipped entries stop the game from being playable.
    EXPECT_TRUE(config->playable);
}

TEST_F(AchievementFaults, SoundEntriesKeepTheirConditionRewardAndDefaults) {
    // Three entries survive, in file order, and the duplicate adds no second first_yard.
    EXPECT_EQ(ids_of(config->achievements), (std::vector<std::string>{"first_yard", "long_haul", "everyone_faster"}));
    // The lookup gives null for an unknown id, so the assertion has to stop the test before the
    // pointer is used.
    const AchievementRecord* yard = config->achievement_by_id.get("first_yard");
    ASSERT_NE(yard, nullptr);
    EXPECT_EQ(yard->name, "First Yard");  // the first of the two stays
    EXPECT_EQ(yard->description, "Own a yard.");
    EXPECT_EQ(yard->icon, "icons/yard.svg");
    EXPECT_EQ(yard->condition.measure, AchievementMeasure::venture_owned);
    // The venture is held as its position among the loaded ventures, counted from 0, so 1 is the
    // second; the condition and the reward each carry their own index.
    EXPECT_EQ(yard->condition.venture_index, 1u);
    EXPECT_TRUE(yard->condition.amount.matches_int(25));
    EXPECT_EQ(yard->reward.kind, AchievementReward::Kind::revenue);
    EXPECT_EQ(yard->reward.venture_index, 1u);
    EXPECT_DOUBLE_EQ(yard->reward.multiplier, 1.05);

    const AchievementRecord& haul = *config->achievement_by_id.get("long_haul");
    // An entry without a name shows its id instead.
    EXPECT_EQ(haul.name, "long_haul");
    // A missing reward is allowed and loads as none, unlike an unknown one, which gets the entry
    // skipped.
    EXPECT_EQ(haul.reward.kind, AchievementReward::Kind::none);
    const AchievementRecord& faster = *config->achievement_by_id.get("everyone_faster");
    EXPECT_EQ(faster.reward.kind, AchievementReward::Kind::speed);
    // This reward is tied to no single venture, so its id stays empty and raises no warning.
    EXPECT_TRUE(faster.reward.venture_id.empty());
}

}  // namespace
}  // namespace dd
