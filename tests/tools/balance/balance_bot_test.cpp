#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "services/record_edit.h"
#include "services/reset_advice.h"
#include "tools/balance/balance_bot.h"
#include "tools/balance/balance_world.h"

namespace dd::sim {
namespace {

std::filesystem::path shipped() { return DD_SOURCE_DIR; }

// A run late enough for the clerks: every venture owned and every foreman hired, caps to pay every clerk.
void give_a_full_crew(GameSim& game) {
    edit_as_record(game, [&](SaveRecord& r) {
        r.caps = BigNum::from_float(1e17);
        for (const BusinessRecord& venture : game.config().businesses) {
            venture_entry(r, venture.id).owned = BigNum::from_int(1000);
            venture_entry(r, venture.id).has_manager = true;
        }
        for (const ManagerRecord& manager : game.config().managers) {
            if (manager.is_foreman()) r.managers.push_back(manager.id);
        }
    });
}

int clerks_hired(const GameSim& game) {
    int hired = 0;
    for (const ManagerRecord& manager : game.config().managers) {
        if (!manager.is_foreman() && game.state().hired_managers.contains(manager.id)) ++hired;
    }
    return hired;
}

// A clerk is hired for what its discount will save, not because the caps are there: a player who has bought
// nothing of a venture in this run has nothing to save on.
TEST(BalanceBot, HiresAClerkOnlyWhenItsDiscountPaysWithinADay) {
    BalanceWorld world(shipped());
    give_a_full_crew(world.game);
    BalanceBot bot(world.game, {});
    world.clock.advance(60.0);
    bot.play(false);
    EXPECT_EQ(clerks_hired(world.game), 0) << "nothing was bought yet when the clerks were weighed";
    ASSERT_FALSE(world.game.state().caps.gte(BigNum::from_float(1e17))) << "the look spent caps on copies";

    // Caps for whatever it saves for, so the next look weighs its purchases again.
    edit_as_record(world.game, [](SaveRecord& r) { r.caps = BigNum::from_float(1e18); });
    world.clock.advance(60.0);
    bot.play(false);
    EXPECT_GT(clerks_hired(world.game), 0) << "the dear copies bought in the first minute, at that pace for a day";
    EXPECT_FALSE(world.game.state().hired_managers.contains("mgr_trade_network_clerk"))
        << "no Trade Network was bought, so its clerk saves nothing";
}

// The caps a run must earn to claim this many cores, with a little to spare against rounding.
double lifetime_for(double cores, const EconomySettings& economy) {
    return 1.001 * economy.prestige_threshold *
           std::pow(cores / economy.prestige_coefficient, 1.0 / economy.prestige_exponent);
}

// The bot resets on the sentence the cores page shows, and not while told to wait for the morning. Six cores
// buy the Seed Fund and keep three; fourteen buy the Seed Fund, the Prospecting Charter and the Core Lattice and
// triple revenue.
TEST(BalanceBot, ResetsWhenTheCoresPageSaysAResetPays) {
    for (const double cores : {6.0, 14.0}) {
        SCOPED_TRACE(cores);
        BalanceWorld world(shipped());
        const double lifetime = lifetime_for(cores, world.config.economy);
        edit_as_record(world.game, [&](SaveRecord& r) { r.lifetime_run = BigNum::from_float(lifetime); });
        ASSERT_TRUE(world.game.prestige_preview().gain.eq_approx(BigNum::from_float(cores)));
        const bool pays = reset_advice(world.game).pays;
        EXPECT_EQ(pays, cores > 10.0);
        BalanceBot bot(world.game, {});
        bot.play(false);
        EXPECT_EQ(world.game.state().prestige_count, 0) << "no reset before the night";
        bot.play(true);
        EXPECT_EQ(world.game.state().prestige_count, pays ? 1 : 0);
    }
}

}  // namespace
}  // namespace dd::sim
