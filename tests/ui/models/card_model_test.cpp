/*
 * Checks the texts, tints and button states a venture card shows, computed from the game without
 * any widget. Most views come from a model made for the one call, as they depend on the game's
 * state alone. The flash tests keep a single model over several refreshes, because a completed
 * cycle is noticed by comparing with what the refresh before it saw. Time moves when the fixture
 * is run or a record is edited, so each step between two refreshes is under the test's control.
 */
#include "ui/models/card_model.h"

#include <gtest/gtest.h>

#include "core/formulas.h"

#include "ui/models/game_fixture.h"

namespace dd {
namespace {

struct CardModelTest : ::testing::Test {
    testing::GameFixture fixture;
    GameSim& game = fixture.game();

    // A new model for each call means a first refresh each time, so a view from here can never
    // start a flash. The result is dereferenced unchecked: the id must be one the game has run
    // state for.
    CardView view_of(const std::string& id) { return *CardModel(id).refresh(game); }
    const BusinessRuntime& run(const std::string& id) { return *game.state().runtimes.find(id); }
};

TEST_F(CardModelTest, AnUnownedVentureOffersItsFirstCopy) {
    const CardView view = view_of("scrap_yard");
    EXPECT_EQ(view.title, "Scrap Yard");
    EXPECT_EQ(view.count, "x0");
    EXPECT_EQ(view.blurb, "Sift the rubble.");
    // A venture not yet owned shows what one cycle would bring, and no rate per second.
    EXPECT_EQ(view.rate, "1 Caps / 0.6s once owned  \u00B7  next x25");
    EXPECT_FALSE(view.bar_visible);
    EXPECT_FALSE(view.start_visible);
    EXPECT_EQ(view.buy_text, "Buy x1\n4 Caps");
    EXPECT_TRUE(view.buy_enabled);
    EXPECT_EQ(view.tint, Tint::none());
}

// A cycle of ten seconds and more shows what it has left inside the bar; a short one, or one not running, none.
TEST_F(CardModelTest, ALongRunningCycleShowsItsTimeLeft) {
    // A hundred yards and a million Caps open the Water Stand, which is locked in a new game, and
    // pay for its first copy.
    edit_as_record(game, [&](SaveRecord& r) {
        r.caps = BigNum::from_int(1'000'000);
        venture_entry(r, "scrap_yard").owned = BigNum::from_int(100);
    });
    ASSERT_TRUE(game.try_buy("water_stand"));
    const double duration = game.cycle_duration("water_stand");
    ASSERT_GE(duration, CardModel::TIME_LEFT_FROM_SECONDS);
    EXPECT_EQ(view_of("water_stand").time_left, "") << "not running";

    ASSERT_TRUE(game.try_start("water_stand"));
    // Progress is counted in seconds, so stopping 12.4 short of the duration leaves 12.4 to show,
    // which reads 12s. The first check ties the text to the shared formatter, the second pins down
    // the text itself.
    edit_as_record(game, [&](SaveRecord& r) { venture_entry(r, "water_stand").progress = duration - 12.4; });
    EXPECT_EQ(view_of("water_stand").time_left, Formulas::format_duration(12.4));
    EXPECT_EQ(view_of("water_stand").time_left, "12s");

    ASSERT_TRUE(game.try_buy("scrap_yard"));
    ASSERT_TRUE(game.try_start("scrap_yard"));
    // The short case proves something only while this cycle stays below the threshold, so a change
    // to the content's durations fails here and not in a puzzling way further on.
    ASSERT_LT(game.cycle_duration("scrap_yard"), CardModel::TIME_LEFT_FROM_SECONDS);
    EXPECT_EQ(view_of("scrap_yard").time_left, "") << "a short cycle";
}

TEST_F(CardModelTest, ALockedVentureIsTintedAndCannotBeBought) {
    const CardView view = view_of("water_stand");
    EXPECT_EQ(view.tint, CardModel::LOCKED_TINT);
    EXPECT_FALSE(view.bar_visible);
    EXPECT_FALSE(view.start_visible);
    EXPECT_EQ(view.buy_text, "Locked");
    EXPECT_EQ(view.buy_name, "Water Stand is locked");
    EXPECT_FALSE(view.buy_enabled);
    EXPECT_EQ(view.rate, "15 Scrap Yard / 15s once owned  \u00B7  next x25") << "a middle venture returns copies";
}

TEST_F(CardModelTest, StartButtonFollowsTheCycleAndTheForeman) {
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    CardView view = view_of("scrap_yard");
    EXPECT_EQ(view.count, "x1");
    EXPECT_TRUE(view.bar_visible);
    EXPECT_TRUE(view.start_visible);
    EXPECT_EQ(view.start_text, "Start");
    EXPECT_EQ(view.start_name, "Start Scrap Yard");
    EXPECT_TRUE(view.start_enabled);
    // A find from the end limited to position 0 matches at the very start or not at all, so this
    // asks whether the rate begins with the text.
    EXPECT_EQ(view.rate.rfind("1 Caps / ", 0), 0u) << view.rate;
    // 1 Cap in 0.6 s is about 1.67 a second; looking for 1.6 leaves the remaining digits and their
    // rounding open.
    EXPECT_NE(view.rate.find("  \u00B7  1.6"), std::string::npos) << "a caps venture shows caps a second: " << view.rate;

    ASSERT_TRUE(game.try_start("scrap_yard"));
    view = view_of("scrap_yard");
    EXPECT_EQ(view.start_text, "Running");
    EXPECT_EQ(view.start_name, "Scrap Yard is running");
    EXPECT_FALSE(view.start_enabled);

    // The foreman is added while the cycle is still running, so AUTO has to win over Running.
    edit_as_record(game, [](SaveRecord& r) { venture_entry(r, "scrap_yard").has_manager = true; });
    view = view_of("scrap_yard");
    EXPECT_EQ(view.start_text, "AUTO");
    EXPECT_EQ(view.start_name, "Scrap Yard runs by itself");
    EXPECT_FALSE(view.start_enabled);
}

TEST_F(CardModelTest, BuyButtonNamesThePresetAndItsPrice) {
    struct Case {
        std::int64_t preset;
        double caps;
        const char* text;
        const char* name;  // read aloud: what it buys and for how much
        bool enabled;
    };
    // A preset of -1 buys as many as the Caps allow: with 41 Caps at 4 each that is 10 copies for
    // 40, and 1 Cap is left over. A fixed preset never shrinks to fit: 39 Caps still show the 40
    // for ten, with the button off.
    const Case cases[] = {
        // nothing affordable: the price of one copy
        {-1, 0, "MAX\n4 Caps", "Buy as many Scrap Yard as you can afford: none yet, one costs 4 Caps", false},
        {-1, 41, "MAX (x10)\n40 Caps", "Buy 10 Scrap Yard, as many as you can afford, for 40 Caps", true},
        // the full price of the preset, even when short
        {10, 39, "Buy x10\n40 Caps", "Buy 10 Scrap Yard for 40 Caps", false},
        {100, 400, "Buy x100\n400 Caps", "Buy 100 Scrap Yard for 400 Caps", true},
    };
    // Nothing is bought between the cases, so the count stays at zero and the price does not
    // depend on the order they run in.
    for (const Case& c : cases) {
        edit_as_record(game, [&](SaveRecord& r) {
            r.buy_preset = c.preset;
            r.caps = BigNum::from_float(c.caps);
        });
        const CardView view = view_of("scrap_yard");
        EXPECT_EQ(view.buy_text, c.text) << c.preset << " with " << c.caps;
        EXPECT_EQ(view.buy_name, c.name) << c.preset << " with " << c.caps;
        EXPECT_EQ(view.buy_enabled, c.enabled) << c.preset << " with " << c.caps;
    }
}

TEST_F(CardModelTest, ACompletedCycleFlashesOnceAndNeverOnTheFirstRefresh) {
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    ASSERT_TRUE(game.try_start("scrap_yard"));
    const double duration = game.cycle_duration("scrap_yard");
    // Two runs of 0.6 of a cycle each: the first leaves the bar past the middle, the second
    // carries the total to 1.2 and so over the end.
    fixture.run(duration * 0.6);

    CardModel card("scrap_yard");
    CardView view = *card.refresh(game);
    EXPECT_FALSE(view.flash_started) << "the first refresh never flashes";
    EXPECT_GT(view.ratio, 0.5);

    fixture.run(duration * 0.6);  // the manual cycle completes and stops
    view = *card.refresh(game);
    EXPECT_TRUE(view.flash_started);
    EXPECT_EQ(view.tint, CardModel::FLASH_TINT);
    EXPECT_TRUE(card.flashing());

    // Refreshing again neither starts a second flash nor ends the first. The flash tint goes away
    // when the owner of the model calls end_flash, after which the card returns to no tint.
    view = *card.refresh(game);
    EXPECT_FALSE(view.flash_started) << "one flash per completion";
    EXPECT_TRUE(card.flashing()) << "the fade is left to run";
    card.end_flash();
    EXPECT_EQ(card.refresh(game)->tint, Tint::none());
}

TEST_F(CardModelTest, AnAutomatedVentureFlashesAtEveryCycle) {
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_int(1000); });
    ASSERT_TRUE(game.try_hire("mgr_scrap_yard"));  // the foreman starts every cycle by itself
    const double duration = game.cycle_duration("scrap_yard");
    CardModel card("scrap_yard");
    int flashes = 0;
    // 200 steps of a tenth of a cycle make 20 cycles. The first refresh cannot flash, and adding
    // up tenths may push a completion past the last step, so 18 to 20 flashes are accepted.
    for (int frame = 0; frame < 200; ++frame) {
        fixture.run(duration / 10, duration / 10);
        if (card.refresh(game)->flash_started) ++flashes;
        card.end_flash();
    }
    EXPECT_GE(flashes, 18);
    EXPECT_LE(flashes, 20);
}

// A refresh that finds no run state for the venture answers nothing, so the card keeps what it showed; and the
// model's memory of the cycle carries over it, so the completion after it still flashes and a flash still fades.
TEST_F(CardModelTest, NoRunStateKeepsWhatTheCardShowed) {
    // The second game has no ventures, so one and the same card can be refreshed against a game
    // that knows its id and one that does not, in turn.
    testing::GameFixture without_ventures(testing::UI_BROKEN_CONTENT);
    const GameSim& empty = without_ventures.game();
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    ASSERT_TRUE(game.try_start("scrap_yard"));
    const double duration = game.cycle_duration("scrap_yard");
    fixture.run(duration * 0.6);
    CardModel card("scrap_yard");
    ASSERT_GT(card.refresh(game)->ratio, 0.5);

    EXPECT_FALSE(card.refresh(empty)) << "nothing to show";
    // The completion falls between the empty refresh and the next good one. If the empty refresh
    // had wiped the remembered ratio, the next would count as a first one and not flash.
    fixture.run(duration * 0.6);  // the cycle completes
    EXPECT_TRUE(card.refresh(game)->flash_started) << "the ratio shown before the empty refresh is remembered";
    EXPECT_FALSE(card.refresh(empty));
    EXPECT_TRUE(card.flashing()) << "an empty refresh leaves the fade running";
    EXPECT_EQ(card.refresh(game)->tint, CardModel::FLASH_TINT);

    EXPECT_FALSE(CardModel("nonesuch").refresh(game)) << "an id the game does not know";
}

}  // namespace
}  // namespace dd
