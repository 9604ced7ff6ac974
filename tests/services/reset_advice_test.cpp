#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/game_actions_fixture.h"
#include "services/reset_advice.h"

namespace dd::testing {
namespace {

using ::testing::ElementsAreArray;

// The shipped core upgrades under the prestige settings the test tells: a core per trillion caps to the power
// 0.65, 7% a core; the Prospecting Charter triples revenue and Salvage Rights doubles it, the Core Lattice
// doubles the bonus of a core and Overclock makes every venture 1.5 times as fast.
struct AdviceCase {
    const char* what;
    std::int64_t cores;
    std::vector<std::string> held_upgrades;
    double lifetime_run;
    bool pays;
    double speedup;
    std::vector<std::string> rebought;
};

class ResetAdviceTest : public ActionsTest {
protected:
    void new_shipped_game() {
        new_game(shipped_content());
        EconomySettings& economy = world->config.economy;
        economy.prestige_coefficient = 1.0;
        economy.prestige_threshold = 1e12;
        economy.prestige_exponent = 0.65;
        economy.core_bonus_per_core = 0.07;
        economy.min_prestige_gain = 1.0;
    }
};

TEST_F(ResetAdviceTest, TheNextRunIsWeighedWithTheCoreUpgradesBoughtAgainAtOnce) {
    const std::vector<std::string> every_core_upgrade{"seed_fund", "prospecting_charter", "core_potency_1",
                                                      "salvage_rights", "overclock"};
    const std::vector<std::string> every_core_upgrade_name{"Seed Fund", "Prospecting Charter", "Core Lattice",
                                                           "Salvage Rights", "Overclock"};
    const std::vector<AdviceCase> cases{
        // 14 cores buy the Seed Fund, the Charter and the Lattice in the page's order and keep two:
        // (1 + 2 x 0.14) x 3 against nothing.
        {"a first reset", 0, {}, 60e12, true, 1.28 * 3.0, {"Seed Fund", "Prospecting Charter", "Core Lattice"}},
        // 6 cores buy the Seed Fund only and keep 3 at 7% each.
        {"a first reset too soon", 0, {}, 16e12, false, 1.21, {"Seed Fund"}},
        // 40 held with every core upgrade give 6.6 x 9; 19 more, less the 42 the upgrades cost again, leave 17.
        {"a reset that would lose", 40, every_core_upgrade, 1e14, false, (1 + 17 * 0.14) / (1 + 40 * 0.14),
         every_core_upgrade_name},
        // 110 more leave 108: two and a half times as fast, short of the three a reset asks.
        {"a reset that climbs too little", 40, every_core_upgrade, 1.4e15, false, (1 + 108 * 0.14) / (1 + 40 * 0.14),
         every_core_upgrade_name},
        {"a reset that pays", 40, every_core_upgrade, 1e16, true, (1 + 396 * 0.14) / (1 + 40 * 0.14),
         every_core_upgrade_name},
    };
    for (const AdviceCase& test : cases) {
        SCOPED_TRACE(test.what);
        new_shipped_game();
        set_up([&](SaveRecord& r) {
            r.cores = BigNum::from_int(test.cores);
            r.lifetime_run = BigNum::from_float(test.lifetime_run);
            r.upgrades = test.held_upgrades;
        });
        const ResetAdvice advice = reset_advice(world->game);
        EXPECT_EQ(advice.pays, test.pays);
        EXPECT_NEAR(advice.speedup, test.speedup, 1e-9 * test.speedup);
        EXPECT_THAT(advice.rebought, ElementsAreArray(test.rebought));
    }
}

TEST_F(ResetAdviceTest, TheSentenceSaysWhetherAResetPaysAndWhy) {
    new_shipped_game();
    EXPECT_EQ(reset_advice(world->game).sentence,
              "A reset pays once this run can claim " + world->game.format_cores(BigNum::one()) + ".");

    set_up([&](SaveRecord& r) { r.lifetime_run = BigNum::from_float(60e12); });
    EXPECT_EQ(reset_advice(world->game).sentence,
              "A reset pays: the next run would climb 3.8 times as fast as this one, with Seed Fund, Prospecting "
              "Charter and Core Lattice bought again at once.");

    set_up([&](SaveRecord& r) { r.lifetime_run = BigNum::from_float(16e12); });
    EXPECT_EQ(reset_advice(world->game).sentence,
              "A reset does not pay yet: the next run would climb 1.2 times as fast as this one, with Seed Fund "
              "bought again at once, and it pays from 3 times.");
}

}  // namespace
}  // namespace dd::testing
