/*
 * Tests the venture card and two widgets of its kind, the cycle bar and the wrapping button, by
 * what they paint and report. Cycles advance through rig.frame() with game time handed in, while
 * the flash after a cycle fades in real time, so the tests wait for it with the event loop
 * running. Colours are read from rendered images, and the card's buttons are clicked to see the
 * game's state change.
 */
#include <QTest>
#include <set>

#include "screen_fixture.h"
#include "ui/business_card.h"
#include "ui/cycle_bar.h"
#include "ui/icon_label.h"
#include "ui/theme_builder.h"
#include "ui/wrapping_button.h"

namespace dd {
namespace {

using testing::ScreenFixture;

TEST_F(ScreenFixture, TheFlashFadesBackToTheThemesOwnLook) {
    BusinessCard* card = screen.card("scrap_yard");
    EXPECT_EQ(tint_of(card), Tint::none());
    EXPECT_EQ(tint_of(screen.card("water_stand")), CardModel::LOCKED_TINT);

    ASSERT_TRUE(game.try_buy("scrap_yard"));
    ASSERT_TRUE(game.try_start("scrap_yard"));
    // The cycle is played in eighths of its length, and the loop ends with the frame that
    // completes it, so the flash has only just begun when the tint is checked.
    const double duration = game.cycle_duration("scrap_yard");
    while (game.state().runtimes.find("scrap_yard")->running) rig.frame(duration / 8);
    EXPECT_NE(tint_of(card), Tint::none());
    EXPECT_TRUE(card->model()->flashing());

    // The wait runs Qt's event loop with no further frame from the rig, so the fade must finish by
    // itself. The 150 ms on top allow for a late timer.
    QTest::qWait(static_cast<int>(CardModel::FLASH_SECONDS * 1000) + 150);
    EXPECT_FALSE(card->model()->flashing());
    EXPECT_EQ(tint_of(card), Tint::none());
    EXPECT_TRUE(card->styleSheet().isEmpty()) << "an untinted card wears the theme's own rules";
}

// Each step of the flash tints the icon once; later flashes show the same copies again.
TEST_F(ScreenFixture, ASecondFlashTintsNoIconAfresh) {
    BusinessCard* card = screen.card("scrap_yard");
    auto* icon = card->findChild<IconLabel*>();
    ASSERT_TRUE(icon && icon->has_image());
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    const double duration = game.cycle_duration("scrap_yard");
    // An ASSERT that fails inside the lambda leaves the lambda only, and the test goes on with the
    // lines after the call.
    auto flash = [&] {
        ASSERT_TRUE(game.try_start("scrap_yard"));
        while (game.state().runtimes.find("scrap_yard")->running) rig.frame(duration / 8);
        // Waits the whole fade out, so that the next flash runs through its steps from the start.
        QTest::qWait(static_cast<int>(CardModel::FLASH_SECONDS * 1000) + 150);
        ASSERT_FALSE(card->model()->flashing());
    };
    flash();
    // Without this check the upper limit at the end would also pass if the icon were never tinted.
    EXPECT_GT(icon->tint_passes(), 0);
    // Which steps a flash shows depends on when its frames fall; over three flashes each step is still drawn
    // once at most, where tinting every frame afresh would draw some forty.
    flash();
    flash();
    EXPECT_LE(icon->tint_passes(), 13) << "one pass for each step of the fade at most";
}

// The fill moves by the device pixel, far finer than the style's 9-pixel chunks: each ratio that adds a pixel shows.
TEST(CycleBar, FillsToTheDevicePixel) {
    const Palette palette = Palette::fallback();
    CycleBar bar(palette);
    bar.resize(1002, 40);  // 1000 pixels inside its 1-pixel border
    // The x here counts from the widget's edge, border included, so the first pixel of the fill is
    // at x = 1 and a fill of 100 pixels ends at x = 100. The row y = 20 is the middle of the bar.
    auto shown_at = [&bar](int x) { return bar.grab().toImage().pixelColor(x, 20); };

    bar.set_ratio(0.1);
    ASSERT_EQ(bar.span_pixels(), 1000);
    EXPECT_EQ(bar.fill_pixels(), 100);
    EXPECT_EQ(shown_at(50), to_qcolor(palette.bar_fill));
    EXPECT_EQ(shown_at(101), to_qcolor(palette.bar_bg));
    // 0.1004 of 1000 pixels is 100.4, which still gives 100 whole pixels, while 0.101 below gives
    // 101 and moves the edge to x = 101.
    bar.set_ratio(0.1004);
    EXPECT_EQ(bar.fill_pixels(), 100) << "less than a pixel more changes nothing";
    bar.set_ratio(0.101);
    EXPECT_EQ(bar.fill_pixels(), 101);
    EXPECT_EQ(shown_at(101), to_qcolor(palette.amber)) << "the fill's edge moved one pixel";
    // A ratio above 1 is held to the full width.
    bar.set_ratio(2.0);
    EXPECT_EQ(bar.fill_pixels(), 1000);
}

TEST_F(ScreenFixture, ALongCycleShowsItsTimeLeftInsideTheBar) {
    run_long_cycle(12.4);
    CycleBar* bar = screen.card("water_stand")->bar();
    EXPECT_EQ(bar->time_left(), "12s");
    const QImage shown = bar->grab().toImage();
    std::set<QRgb> colours;
    // Walks one row of pixels through the middle of the bar; the set keeps a colour once, so its
    // size is the number of different colours met.
    for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, shown.height() / 2));
    EXPECT_GT(colours.size(), 3u) << "text is drawn over the fill and the track";
}

TEST_F(ScreenFixture, CardButtonsAskTheGame) {
    BusinessCard* card = screen.card("scrap_yard");
    auto* buy = card->findChildren<QPushButton*>().at(1);
    buy->click();
    EXPECT_EQ(game.state().runtimes.find("scrap_yard")->owned.to_display(), "1");
    // The buy changes the game at once, but the start button's text is brought up to date by the
    // frame.
    rig.frame(0.016);
    auto* start = card->findChildren<QPushButton*>().at(0);
    EXPECT_EQ(start->text(), "Start");
    start->click();
    EXPECT_TRUE(game.state().runtimes.find("scrap_yard")->running);
}

TEST(WrappingButton, BreaksALongPriceAtSpacesSoNoLineIsClipped) {
    WrappingButton button;
    QFont font = button.font();
    font.setPixelSize(40);
    button.setFont(font);
    button.resize(480, 300);
    // The text comes with four lines, so more than four afterwards means that at least one break
    // was added.
    button.set_full_text("Buy x1\n1.500\nQuattuordecillion Caps + 1.500\nQuattuordecillion Scrap Yard");
    const QStringList lines = button.text().split('\n');
    EXPECT_GT(lines.size(), 4);
    // Measured in the button's own font, a line may take up to 438 of the 480 pixels.
    for (const QString& line : lines) EXPECT_LE(button.fontMetrics().horizontalAdvance(line), 480 - 42) << line.toStdString();
    // simplified() turns every run of spaces and line breaks into one space, so the comparison is
    // of the words and their order alone.
    EXPECT_EQ(button.text().simplified(), button.full_text().simplified()) << "only line breaks are added";
}

}  // namespace
}  // namespace dd
