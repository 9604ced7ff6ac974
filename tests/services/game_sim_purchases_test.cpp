/*
 * Buys ventures through try_buy and checks each outcome against the price, quantity and refusal
 * that quote_buy gives. The tests start a new game, then use set_up to edit caps, the buy preset
 * or other record fields, and own to hand out copies. A preset of -1 asks for the maximum; a
 * positive preset is an exact quantity. Besides the balances, the tests look at the sounds,
 * notices, signals and save file a purchase leaves behind. Where one test has two phases, settle
 * or a new game comes between them so that the second sees only its own events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/formulas.h"
#include "services/game_actions_fixture.h"
#include "core/save_json.h"

namespace dd::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using BuyTest = ActionsTest;

TEST_F(BuyTest, NewGameBuysItsOneScrapYardOnlyWithTheMaximum) {
    new_game(shipped_content());
    // A copy costs 4 caps, so ten would cost 40 against the 4 a new game holds. The order is
    // refused as a whole: a fixed preset is never cut down to the one copy that could be paid for.
    set_up([&](SaveRecord& r) { r.buy_preset = 10; });

    EXPECT_FALSE(game().try_buy("scrap_yard"));
    EXPECT_TRUE(is_amount(game().state().caps, 4));
    EXPECT_TRUE(venture("scrap_yard").owned.is_zero());
    EXPECT_THAT(sounds(), ElementsAre("deny"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Not enough Caps.", "bad"}));
    EXPECT_THAT(signals(), IsEmpty());
    // A refused purchase writes no save, while the successful one further down must.
    EXPECT_FALSE(exists("save.json"));

    settle();
    // The maximum is worked out from the balance: 4 caps at 4 caps a copy gives exactly one.
    set_up([&](SaveRecord& r) { r.buy_preset = -1; });
    const BuyQuote quote = game().quote_buy("scrap_yard");
    EXPECT_EQ(quote.qty, 1);
    EXPECT_TRUE(quote.can());
    // The first venture of the chain is paid in caps alone, so its quote names no other venture
    // and asks for no copies.
    EXPECT_EQ(quote.venture_id, "");
    EXPECT_TRUE(quote.venture_cost.is_zero());

    EXPECT_TRUE(game().try_buy("scrap_yard"));
    EXPECT_TRUE(game().state().caps.is_zero());
    EXPECT_TRUE(is_amount(venture("scrap_yard").owned, 1));
    EXPECT_TRUE(is_amount(venture("scrap_yard").bought, 1));
    // The first copy of the game is its first achievement.
    EXPECT_THAT(sounds(), ElementsAre("buy", "upgrade"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Achievement reached: Scrap Yard: Open for Business.", "good"}));
    // The order counts as well: state_changed is expected before caps_changed.
    EXPECT_THAT(signals(), ElementsAre("state_changed", "caps_changed"));
    EXPECT_TRUE(exists("save.json"));
}

// The water stand costs 60 caps and 60 scrap yards a copy and opens with one scrap yard.
TEST_F(BuyTest, WaterStandNamesWhatIsShortOrSpendsCopiesButNotTheirCount) {
    // One row is a starting balance, a preset and the expected quote. An empty refusal marks the
    // row that must succeed.
    struct Case {
        const char* name;
        double caps;
        std::int64_t scrap_yards;
        std::int64_t preset;
        std::int64_t qty;
        Refusal why;
        std::optional<Notice> refusal;
    };
    // In a refused quote the quantity depends on the preset: a fixed preset of 1 still reports 1,
    // while the maximum reports 0 because nothing can be bought. The reason names every part that
    // is short, so 60 caps with one scrap yard complains of copies only.
    const std::vector<Case> cases = {
        {"both short", 0, 1, 1, 1, Refusal::short_of_caps_and_copies,
         Notice{"Not enough Caps and Scrap Yard.", "bad"}},
        {"copies short at the maximum", 60, 1, -1, 0, Refusal::short_of_copies,
         Notice{"Not enough Scrap Yard.", "bad"}},
        {"paid", 60, 61, 1, 1, Refusal::none, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        new_game(shipped_content());
        set_up([&](SaveRecord& r) {
            r.caps = BigNum::from_float(c.caps);
            r.buy_preset = c.preset;
        });
        // This raises bought along with owned, which is why the paid row later expects 61 bought
        // scrap yards.
        own("scrap_yard", c.scrap_yards);

        const BuyQuote quote = game().quote_buy("water_stand");
        EXPECT_EQ(quote.qty, c.qty);
        EXPECT_EQ(quote.refusal, c.why);
        EXPECT_EQ(quote.venture_id, "scrap_yard");
        EXPECT_TRUE(is_amount(quote.cost, 60));  // a quote of nothing shows the price of one copy
        EXPECT_TRUE(is_amount(quote.venture_cost, 60));

        const bool bought = game().try_buy("water_stand");
        EXPECT_EQ(bought, !c.refusal.has_value());
        if (c.refusal) {
            EXPECT_THAT(sounds(), ElementsAre("deny"));
            EXPECT_THAT(notices(), ElementsAre(*c.refusal));
            // A refusal must take neither half of the price, even when the caps alone would have
            // been enough.
            EXPECT_TRUE(is_amount(game().state().caps, c.caps));
            EXPECT_TRUE(is_amount(venture("scrap_yard").owned, static_cast<double>(c.scrap_yards)));
            EXPECT_TRUE(venture("water_stand").owned.is_zero());
            continue;
        }
        EXPECT_TRUE(game().state().caps.is_zero());
        // 61 scrap yards less the 60 paid leaves one. The bought count stays at 61, because
        // spending copies lowers only owned.
        EXPECT_TRUE(is_amount(venture("scrap_yard").owned, 1));
        EXPECT_TRUE(is_amount(venture("scrap_yard").bought, 61));
        EXPECT_TRUE(is_amount(venture("water_stand").owned, 1));
        EXPECT_TRUE(is_amount(venture("water_stand").bought, 1));
        // The next stand may well be unaffordable now, but paying with scrap yards must not lock
        // the venture again.
        EXPECT_NE(game().quote_buy("water_stand").refusal, Refusal::locked);
    }
}

TEST_F(BuyTest, LockedAndUnknownVenturesAreRefusedWithTheirOwnNotice) {
    new_game(shipped_content());

    // No scrap yard is owned yet, so the stand has not opened. The quote still carries the price
    // of one copy, so it can be shown before the venture is available.
    const BuyQuote locked = game().quote_buy("water_stand");
    EXPECT_EQ(locked.refusal, Refusal::locked);
    EXPECT_EQ(locked.qty, 0);
    EXPECT_TRUE(is_amount(locked.cost, 60));
    EXPECT_TRUE(is_amount(locked.venture_cost, 60));
    EXPECT_FALSE(game().try_buy("water_stand"));
    EXPECT_THAT(sounds(), ElementsAre("deny"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"That venture is still locked.", "bad"}));

    settle();
    EXPECT_EQ(game().quote_buy("no_such_venture").refusal, Refusal::missing);
    EXPECT_FALSE(game().try_buy("no_such_venture"));
    // The quote tells an unknown id apart as missing, yet the press is answered with the plain
    // caps notice.
    EXPECT_THAT(notices(), ElementsAre(Notice{"Not enough Caps.", "bad"}));
    EXPECT_THAT(signals(), IsEmpty());
}

TEST_F(BuyTest, MaximumStopsAtTheCopiesHeldAndAtTheSearchLimit) {
    new_game(actions_content("chain"));  // a copy of wire costs 4 caps and 4 scrap; one purchase takes at most 50
    set_up([&](SaveRecord& r) {
        r.buy_preset = -1;
        r.caps = BigNum::from_int(400);
    });
    // 400 caps would pay for 100 copies of wire, but 12 scrap at 4 each allow only 3. That takes
    // all the scrap and 12 caps, leaving 388.
    own("scrap", 12);
    EXPECT_TRUE(game().try_buy("wire"));
    EXPECT_TRUE(is_amount(venture("wire").owned, 3));
    EXPECT_TRUE(venture("scrap").owned.is_zero());
    EXPECT_TRUE(is_amount(game().state().caps, 388));

    // At 4 caps each, 1000 caps would pay for 250 scrap. The limit of 50 a purchase stops it
    // there, so only 200 caps are spent.
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_int(1000); });
    EXPECT_TRUE(game().try_buy("scrap"));
    EXPECT_TRUE(is_amount(venture("scrap").owned, 50));
    EXPECT_TRUE(is_amount(game().state().caps, 800));
}

TEST_F(BuyTest, PricesStayFlatWhateverIsOwned) {
    new_game(shipped_content());
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_int(100); });
    // Single purchases at 4 caps each use up 100 caps in exactly 25 steps; a price that rose with
    // the count would fail before the last one.
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(game().try_buy("scrap_yard"));
    EXPECT_TRUE(game().state().caps.is_zero());

    set_up([&](SaveRecord& r) {
        r.caps = BigNum::from_int(100);
        // The same 100 caps must now buy 25 in one go although 25 are already owned, so a bulk
        // order costs the same as single ones.
        r.buy_preset = 25;
    });
    EXPECT_TRUE(game().try_buy("scrap_yard"));
    EXPECT_TRUE(game().state().caps.is_zero());
    EXPECT_TRUE(is_amount(venture("scrap_yard").owned, 50));

    set_up([&](SaveRecord& r) {
        // Only owned is raised here, so it no longer agrees with bought; the price must not follow
        // it.
        venture_entry(r, "scrap_yard").owned = BigNum::from_int(5000);  // as if copies had been returned
        r.buy_preset = 1;
    });
    EXPECT_TRUE(is_amount(game().quote_buy("scrap_yard").cost, 4));
}

// The copies a purchase takes are the copies its quote shows, counted exactly, and MAX takes the copy a whole
// ratio pays for: a water stand costs 60 caps and 60 scrap yards.
TEST_F(BuyTest, PurchasesPayExactlyTheCopiesTheirQuoteShows) {
    new_game(shipped_content());
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_float(1e12); });
    // At 60 a stand, 16,666,666 stands take 999,999,960 scrap yards, which leaves 65 of these. The
    // counts are compared as whole numbers because a rounding slip of a few copies in a billion
    // would be easy to miss in an approximate comparison.
    own("scrap_yard", 1'000'000'025);
    set_up([&](SaveRecord& r) { r.buy_preset = 16'666'666; });
    const BuyQuote quote = game().quote_buy("water_stand");
    EXPECT_EQ(save_json::count_json(quote.venture_cost), 999'999'960);
    ASSERT_TRUE(game().try_buy("water_stand"));
    EXPECT_EQ(save_json::count_json(venture("scrap_yard").owned), 65);

    set_up([&](SaveRecord& r) {
        r.buy_preset = -1;
        r.caps = BigNum::from_int(100);
    });
    // Clears the stands from the first purchase, so the 25 counted at the end come from the second
    // one alone.
    own("water_stand", 0);
    // 100 / 4 is exactly 25. A ratio that came out a hair under and was then rounded down would
    // give 24.
    EXPECT_EQ(game().quote_buy("scrap_yard").qty, 25);
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_float(1e12); });
    // 1500 / 60 is again exactly 25, this time with the copies as the limit, since 1e12 caps would
    // pay for far more.
    own("scrap_yard", 1500);
    const BuyQuote stands = game().quote_buy("water_stand");
    EXPECT_EQ(stands.qty, 25);
    ASSERT_TRUE(game().try_buy("water_stand"));
    EXPECT_TRUE(venture("scrap_yard").owned.is_zero());
    EXPECT_EQ(save_json::count_json(venture("water_stand").owned), 25);
}

TEST_F(BuyTest, LastVentureTakesEveryCopyItsPriceNames) {
    new_game(shipped_content());
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_float(1e12); });
    // The price is 1e12 caps and 400 foundries, so both holdings end at zero while the bought
    // count keeps its 400.
    own("power_foundry", 400);
    EXPECT_TRUE(game().try_buy("trade_network"));
    EXPECT_TRUE(venture("power_foundry").owned.is_zero());
    EXPECT_TRUE(is_amount(venture("power_foundry").bought, 400));
    EXPECT_TRUE(game().state().caps.is_zero());
}

TEST_F(BuyTest, MilestonePurchasePlaysUpgradeOnce) {
    new_game(shipped_content());
    // The next copy is the 25th and reaches a milestone. The upgrade sound then takes the place of
    // the buy sound instead of playing after it.
    own("scrap_yard", 24);
    EXPECT_TRUE(game().try_buy("scrap_yard"));
    EXPECT_THAT(sounds(), ElementsAre("upgrade"));
    EXPECT_THAT(notices(), ElementsAre(Notice{"Ownership milestone reached.", "good"}));

    settle();
    // The first purchase spent the 4 starting caps, so they are refilled. The 26th copy reaches no
    // milestone and gets the ordinary sound without a notice.
    set_up([&](SaveRecord& r) { r.caps = BigNum::from_int(4); });
    EXPECT_TRUE(game().try_buy("scrap_yard"));
    EXPECT_THAT(sounds(), ElementsAre("buy"));
    EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(BuyTest, PurchaseRestartsAStoppedVentureWithAForeman) {
    new_game(shipped_content());
    set_up([&](SaveRecord& r) {
        venture_entry(r, "scrap_yard").has_manager = true;
        // Progress left over from before the stop must not carry into the new cycle: the purchase
        // starts the venture again from zero.
        venture_entry(r, "scrap_yard").progress = 0.3;
    });
    EXPECT_TRUE(game().try_buy("scrap_yard"));
    EXPECT_TRUE(venture("scrap_yard").running);
    EXPECT_EQ(venture("scrap_yard").progress, 0.0);
}

// With the wire clerk, a copy of wire costs 3.8 caps and 3.8 scrap; spending takes whole copies.
TEST_F(BuyTest, DiscountedCopyCostIsPaidByAnyHoldingThatReachesIt) {
    struct Case {
        std::int64_t scrap_held;
        double scrap_left;
    };
    // The price of 4 less 5 percent is 3.8. Holding 4 is enough and leaves 0; holding 10 leaves 6,
    // because the fraction is rounded up to 4 whole copies. Caps are not rounded, so 4 - 3.8
    // leaves 0.2.
    for (const Case& c : {Case{4, 0}, Case{10, 6}}) {
        SCOPED_TRACE(c.scrap_held);
        new_game(actions_content("chain"));
        set_up([&](SaveRecord& r) { r.managers.push_back("clerk_wire"); });
        own("scrap", c.scrap_held);
        const BuyQuote quote = game().quote_buy("wire");
        EXPECT_TRUE(is_amount(quote.cost, 3.8));
        EXPECT_TRUE(is_amount(quote.venture_cost, 3.8));

        EXPECT_TRUE(game().try_buy("wire"));
        EXPECT_TRUE(is_amount(venture("scrap").owned, c.scrap_left));
        EXPECT_TRUE(is_amount(venture("scrap").bought, static_cast<double>(c.scrap_held)));
        EXPECT_TRUE(is_amount(game().state().caps, 0.2));
        EXPECT_TRUE(is_amount(venture("wire").owned, 1));
    }
}

TEST_F(BuyTest, PayingKnowsCapsAndCoresOnlyAndLeavesNoDust) {
    new_game(shipped_content());
    set_up([&](SaveRecord& r) {
        r.caps = BigNum::from_int(50);
        r.cores = BigNum::from_int(3);
    });
    own("scrap_yard", 100);

    struct PayCase {
        const char* currency;
        std::optional<BigNum> cost;
        bool can;
    };
    // An empty currency counts as caps. A venture id is no currency here, so one scrap yard cannot
    // be paid although 100 are owned, but a price of zero passes whatever the currency. A price
    // that is absent is refused and not read as free.
    const std::vector<PayCase> pay_cases = {
        {"cores", BigNum::from_int(3), true},  {"cores", BigNum::from_int(4), false},
        {"", BigNum::from_int(50), true},      {"caps", BigNum::from_int(51), false},
        {"scrap_yard", BigNum::from_int(1), false}, {"scrap_yard", BigNum(), true},
        {"caps", std::nullopt, false},
    };
    for (const PayCase& c : pay_cases) {
        SCOPED_TRACE(c.currency);
        EXPECT_EQ(game().can_pay(c.currency, c.cost), c.can);
    }

    // Scrubbing turns negative, tiny and absent amounts into zero and leaves a real fraction such
    // as 0.5 alone.
    EXPECT_TRUE(Formulas::scrubbed(BigNum::from_float(-0.5)).is_zero());
    EXPECT_TRUE(Formulas::scrubbed(BigNum::from_float(0.0000005)).is_zero());
    EXPECT_TRUE(Formulas::scrubbed(std::nullopt).is_zero());
    EXPECT_TRUE(is_amount(Formulas::scrubbed(BigNum::from_float(0.5)), 0.5));

    // A balance a sliver short of the price still pays it, and the remainder is scrubbed to zero: the seed
    // fund costs three cores.
    set_up([&](SaveRecord& r) { r.cores = BigNum::from_float(2.9999999999); });
    ASSERT_TRUE(game().can_pay("cores", BigNum::from_int(3)));
    ASSERT_TRUE(game().try_buy_upgrade("seed_fund"));
    EXPECT_TRUE(game().state().cores.is_zero());
    EXPECT_TRUE(is_amount(game().state().cores_spent, 3));
    // An upgrade priced in cores must leave the caps and the copies untouched.
    EXPECT_TRUE(is_amount(venture("scrap_yard").owned, 100));
    EXPECT_TRUE(is_amount(game().state().caps, 50));
}

}  // namespace
}  // namespace dd::testing
