// The achievements page on the screen: reached from the settings or the header's count of new ones, rows with a
// screen-reader name each, the count gone once the page was seen.
#include <QAccessible>
#include <QLabel>
#include <gmock/gmock.h>

#include "services/game_sim.h"
#include "services/record_edit.h"
#include "ui/achievements_page.h"
#include "ui/cycle_bar.h"
#include "ui/models/achievement_content.h"
#include "ui/scale.h"
#include "ui/toast.h"
#include "screen_fixture.h"

namespace dd {
namespace {

// The content must exist before the screen is built on it.
struct WithAchievements {
    testing::AchievementContent content;
};

struct AchievementsScreen : WithAchievements, testing::ScreenFixture {
    AchievementsScreen() : testing::ScreenFixture(content.root) {}
    AchievementsPage& page() { return *screen.achievements_page(); }
    static QString reader_name(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }
};

TEST_F(AchievementsScreen, TheHeaderCountsNewOnesUntilThePageIsSeen) {
    QPushButton* news = find("achievements_news");
    EXPECT_TRUE(news->isHidden());
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    rig.frame(0.05);
    EXPECT_EQ(screen.toast()->text(), "Achievement reached: First Yard.");
    EXPECT_FALSE(news->isHidden());
    EXPECT_EQ(news->text(), "1 NEW");
    EXPECT_EQ(reader_name(news), "1 new achievement");
    EXPECT_GE(news->height(), scale::px(120));

    press("achievements_news");
    EXPECT_EQ(screen.page(), MainScreen::ACHIEVEMENTS);
    EXPECT_EQ(game.new_achievements(), 0);
    rig.frame(0.05);
    EXPECT_TRUE(news->isHidden());

    press("achievements_back");
    EXPECT_EQ(screen.page(), MainScreen::SETTINGS);
    press("back");
    EXPECT_EQ(screen.page(), MainScreen::VENTURES);
}

TEST_F(AchievementsScreen, EveryRowIsReadAsTheModelWritesIt) {
    edit_as_record(game, [](SaveRecord& r) { venture_entry(r, "scrap_yard").owned = BigNum::from_int(412); });
    press("settings");
    press("achievements");
    ASSERT_EQ(screen.page(), MainScreen::ACHIEVEMENTS);
    const AchievementsView view = achievements_model::achievements_page(game, 0);
    QStringList expected;
    for (const auto* rows : {&view.next, &view.reached})
        for (const AchievementRow& row : *rows) expected << QString::fromStdString(row.accessible_name);
    EXPECT_EQ(page().shown_names(), expected);

    QList<QWidget*> rows;
    for (QWidget* row : screen.findChildren<QWidget*>("achievement_row"))
        if (!row->isHidden()) rows << row;
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(reader_name(rows.front()).toStdString(), view.next.front().accessible_name);
    CycleBar* bar = rows.front()->findChild<CycleBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isHidden());
    EXPECT_DOUBLE_EQ(bar->ratio(), 0.412);
    EXPECT_EQ(reader_name(bar), "412 of 1,000 Scrap Yards");
    // A reached row has its date and no bar.
    EXPECT_TRUE(rows.back()->findChild<CycleBar*>()->isHidden());
    EXPECT_GE(find("achievements_back")->height(), scale::px(132));

    // Reaching one while the page shows moves it to the reached list at once.
    edit_as_record(game, [](SaveRecord& r) { venture_entry(r, "caravan").owned = BigNum::from_int(10); });
    rig.frame(0.05);
    EXPECT_EQ(page().shown_names().size(), 6);
    EXPECT_TRUE(page().shown_names().contains(
        QString::fromStdString(achievements_model::achievements_page(game, 0).reached.front().accessible_name)));
    EXPECT_EQ(game.new_achievements(), 0);

    // Progress moves on the next rungs frame by frame.
    edit_as_record(game, [](SaveRecord& r) { venture_entry(r, "scrap_yard").owned = BigNum::from_int(500); });
    rig.frame(0.05);
    EXPECT_DOUBLE_EQ(bar->ratio(), 0.5);
    EXPECT_EQ(reader_name(bar), "500 of 1,000 Scrap Yards");
}

}  // namespace
}  // namespace dd
