/*
 * Checks the sentences and amounts the game shows to the player: prices, rewards and refusals.
 * Each test starts from a freshly booted game and calls one text method directly, often with a
 * quote or amount made by hand, so no purchase is needed. Labels come from the theme and the
 * venture names, and some tests change the theme to prove it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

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
    // An absent amount reads as zero, just like an empty one.
    EXPECT_EQ(g.format_caps(std::nullopt), "0 Caps");
    EXPECT_EQ(g.format_caps(BigNum()), "0 Caps");
    EXPECT_EQ(g.format_cores(BigNum::from_int(1)), "1 Cores");
    EXPECT_EQ(g.format_caps(BigNum::from_int(1500)), BigNum::from_int(1500).to_display() + " Caps");

    // The theme is changed after the boot, so labels must be looked up at each call and not kept
    // from the start.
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
    // An unknown currency falls back to the caps label instead of showing the raw id.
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
    // A water cycle pays in copies of the venture before it, so the ten caps do not appear;
    // network pays both. With zero or negative copies water has nothing to pay and reads as no
    // caps.
    EXPECT_EQ(g.reward_text("water", ten, 15), "15 Scrap Heap");
    EXPECT_EQ(g.reward_text("network", ten, BigNum::from_int(100)), "10 Caps + 100 Salt Mill");
    EXPECT_EQ(g.reward_text("water", ten, 0), "No Caps");
    EXPECT_EQ(g.reward_text("water", ten, -1), "No Caps");
}

// Every refusal reads as a whole sentence in the theme's words, or not at all when the press is simply ignored.
TEST_F(GameTextsTest, EveryRefusalReadsInTheThemesWords) {
    world->config.theme.currency_short = "Bottlecaps";
    world->config.theme.prestige_short = "Nuclei";
    const std::set<Refusal> silent = {Refusal::none, Refusal::missing, Refusal::already_owned, Refusal::automated,
                                      Refusal::running};
    // Walking the whole table means that a refusal added to it is checked here at once: it needs a
    // text or a place in the silent set.
    for (const RefusalRow& row : REFUSALS) {
        SCOPED_TRACE(row.reason);
        const std::string text = game().refusal_text(row.refusal, "water");
        EXPECT_EQ(text.empty(), silent.contains(row.refusal)) << text;
        // A brace left in the text would be a placeholder that nothing filled in.
        EXPECT_EQ(text.find_first_of("{}"), std::string::npos) << text;
    }
    EXPECT_EQ(game().refusal_text(Refusal::short_of_caps_and_copies, "water"), "Not enough Bottlecaps and Water Stand.");
    EXPECT_EQ(game().refusal_text(Refusal::short_of_cores), "Not enough Nuclei.");
}

}  // namespace
}  // namespace dd::testing
