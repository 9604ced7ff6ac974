#include <gtest/gtest.h>

#include <optional>

#include "game_fixture.h"

namespace dd::testing {
namespace {

class GameTextsTest : public GameTest {
protected:
    void SetUp() override { boot(); }
};

TEST_F(GameTextsTest, AmountsCarryTheirThemeLabels) {
    GameSim& g = game();
    EXPECT_EQ(g.format_caps(BigNum::from_int(12)), "12 Caps");
    EXPECT_EQ(g.format_caps(std::nullopt), "0 Caps");
    EXPECT_EQ(g.format_caps(BigNum()), "0 Caps");
    EXPECT_EQ(g.format_cores(BigNum::from_int(1)), "1 Cores");
    EXPECT_EQ(g.format_caps(BigNum::from_int(1500)), BigNum::from_int(1500).to_display() + " Caps");

    world->config.theme.currency_short = "Bottlecaps";
    EXPECT_EQ(g.format_caps(BigNum::from_int(3)), "3 Bottlecaps");
}

TEST_F(GameTextsTest, PricesNameTheirCurrency) {
    GameSim& g = game();
    const BigNum seven = BigNum::from_int(7);
    EXPECT_EQ(g.format_price("cores", seven), g.format_cores(seven));
    EXPECT_EQ(g.format_price("", seven), g.format_caps(seven));
    EXPECT_EQ(g.format_price("caps", seven), g.format_caps(seven));
    EXPECT_EQ(g.format_price("water", seven), "7 Water Stand");
    EXPECT_EQ(g.format_price("bananas", seven), "7 Caps");
    EXPECT_EQ(g.format_price("water", std::nullopt), "0 Water Stand");
    EXPECT_EQ(g.currency_label("bananas"), "Caps");
}

TEST_F(GameTextsTest, BuyPriceAddsTheCopiesOfThePreviousVenture) {
    GameSim& g = game();
    BuyQuote quote;
    quote.cost = BigNum::from_int(60);
    EXPECT_EQ(g.format_buy_price(quote), "60 Caps");
    quote.venture_id = "scrap";
    EXPECT_EQ(g.format_buy_price(quote), "60 Caps");  // no copies asked
    quote.venture_cost = BigNum::from_int(60);
    EXPECT_EQ(g.format_buy_price(quote), "60 Caps + 60 Scrap Heap");
    quote.venture_cost = BigNum::from_float(3.8);
    EXPECT_EQ(g.format_buy_price(quote), "60 Caps + 3.8 Scrap Heap");
}

TEST_F(GameTextsTest, RewardTextNamesWhatACyclePays) {
    GameSim& g = game();
    const BigNum ten = BigNum::from_int(10);
    EXPECT_EQ(g.reward_text("scrap", ten), "10 Caps");
    EXPECT_EQ(g.reward_text("water", ten, 15), "15 Scrap Heap");
    EXPECT_EQ(g.reward_text("network", ten, BigNum::from_int(100)), "10 Caps + 100 Salt Mill");
    EXPECT_EQ(g.reward_text("water", ten, 0), "No Caps");
    EXPECT_EQ(g.reward_text("water", ten, -1), "No Caps");
}

}  // namespace
}  // namespace dd::testing
