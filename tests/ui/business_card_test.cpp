#include <QTest>

#include "screen_fixture.h"
#include "ui/business_card.h"
#include "ui/wrapping_button.h"

namespace dd {
namespace {

using testing::ScreenFixture;

TEST_F(ScreenFixture, TheFlashFadesAndEndsByRemovingTheEffect) {
    BusinessCard* card = screen.card("scrap_yard");
    EXPECT_EQ(card->graphicsEffect(), nullptr) << "an untinted card carries no effect";
    EXPECT_EQ(tint_of(screen.card("water_stand")), CardModel::LOCKED_TINT);

    ASSERT_TRUE(game.try_buy("scrap_yard"));
    ASSERT_TRUE(game.try_start("scrap_yard"));
    const double duration = game.cycle_duration("scrap_yard");
    while (game.state().runtimes.find("scrap_yard")->running) rig.frame(duration / 8);
    EXPECT_NE(card->graphicsEffect(), nullptr);
    EXPECT_TRUE(card->model()->flashing());

    QTest::qWait(static_cast<int>(CardModel::FLASH_SECONDS * 1000) + 150);
    EXPECT_FALSE(card->model()->flashing());
    EXPECT_EQ(card->graphicsEffect(), nullptr);
}

TEST_F(ScreenFixture, CardButtonsAskTheGame) {
    BusinessCard* card = screen.card("scrap_yard");
    auto* buy = card->findChildren<QPushButton*>().at(1);
    buy->click();
    EXPECT_EQ(game.state().runtimes.find("scrap_yard")->owned.to_display(), "1");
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
    button.set_full_text("Buy x1\n1.500\nQuattuordecillion Caps + 1.500\nQuattuordecillion Scrap Yard");
    const QStringList lines = button.text().split('\n');
    EXPECT_GT(lines.size(), 4);
    for (const QString& line : lines) EXPECT_LE(button.fontMetrics().horizontalAdvance(line), 480 - 42) << line.toStdString();
    EXPECT_EQ(button.text().simplified(), button.full_text().simplified()) << "only line breaks are added";
}

}  // namespace
}  // namespace dd
