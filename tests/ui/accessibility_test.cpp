/*
 * Checks the main screen as a screen reader and a keyboard meet it: the names, roles and states it
 * announces, and where the focus goes. The fixture asks Qt's accessibility interface about the
 * live widgets and sends key clicks to whatever holds the focus. A game change made directly
 * reaches the widgets with the next rig.frame(), so a frame stands between such a change and the
 * check of what is shown. Tests that depend on focus events or on the look of the focus first wait
 * for the window to become active.
 */
#include <QAbstractSlider>
#include <QAccessible>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "screen_fixture.h"
#include "ui/business_card.h"
#include "ui/keyboard_navigation.h"
#include "ui/theme_builder.h"

namespace dd {
namespace {

// The screen shown, so that what a player can reach is visible, with a way to ask what a screen reader says.
struct AccessibleScreen : testing::ScreenFixture {
    AccessibleScreen() { screen.show(); }

    // A widget without an accessibility interface gives an empty string, so the callers count it
    // as unnamed instead of crashing on it.
    static QString spoken_name(QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }
    // Every visible button, slider and label with text that has no name to announce.
    QStringList unnamed() {
        QStringList found;
        // The search goes down the whole widget tree, but isVisible() is false for anything on a
        // hidden page or in a closed dialog. One call therefore covers just the page that is open,
        // and the test has to open the pages one by one.
        for (QWidget* widget : screen.findChildren<QWidget*>()) {
            auto* label = qobject_cast<QLabel*>(widget);
            const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
                                 (label && !label->text().isEmpty());
            if (control && widget->isVisible() && spoken_name(widget).trimmed().isEmpty())
                found << QString("%1 %2").arg(widget->metaObject()->className(), widget->objectName());
        }
        return found;
    }
    // The buttons come in child order, and the tests rely on it: index 0 starts the venture and
    // index 1 buys it. A button added to the card ahead of these would shift both.
    QPushButton* card_button(const char* business_id, int index) {
        return screen.card(business_id)->findChildren<QPushButton*>().at(index);
    }
    // focusWidget() remembers the child that was last given the focus even while the window is
    // inactive, so tests that never activate the window can still follow the Tab key.
    QWidget* focused() { return screen.focusWidget(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // With nothing focused the key goes to the screen itself, which is how the first Tab of a
        // test gets in.
        QTest::keyClick(focused() ? focused() : &screen, key, modifiers);
    }
};

TEST_F(AccessibleScreen, EveryControlOnEveryPageAndInTheDialogHasAName) {
    play_mid_game(game);
    rig.frame(0.016);
    for (const char* tab : {"tab_0", "tab_1", "tab_2", "tab_3", "settings", "statistics"}) {
        press(tab);
        rig.frame(0.016);
        EXPECT_EQ(unnamed(), QStringList()) << "on the page of " << tab;
    }
    press("reset_progress");
    ASSERT_TRUE(screen.modal()->showing());
    EXPECT_EQ(unnamed(), QStringList()) << "with the dialog open";
}

// Hidden ones too: a screen reader walks the whole tree, the closed dialog's answers and hidden pages included.
TEST_F(AccessibleScreen, EveryControlShownOrNotHasANameOnOneLine) {
    play_mid_game(game);
    rig.frame(0.016);
    ASSERT_FALSE(screen.modal()->showing());
    QStringList found;
    for (QWidget* widget : screen.findChildren<QWidget*>()) {
        if (!qobject_cast<QAbstractButton*>(widget) && !qobject_cast<QAbstractSlider*>(widget)) continue;
        auto* bar = qobject_cast<QScrollBar*>(widget);
        if (bar && bar->orientation() == Qt::Horizontal) continue;  // the pages never scroll sideways
        // Qt falls back to a button's own text when no accessible name is set. A button whose text
        // is broken over several lines would then be read with the breaks in it, so a line break
        // in the name fails here just as an empty name does.
        const QString name = spoken_name(widget);
        if (name.trimmed().isEmpty() || name.contains('\n'))
            found << QString("%1 \"%2\"").arg(widget->objectName(), name);
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(", ").toStdString();
    EXPECT_EQ(spoken_name(find("preset_10")), "Buy 10 at a time");
}

// The tabs are page tabs of one tab list and the presets one group of radio buttons, each saying which is chosen.
TEST_F(AccessibleScreen, TabsAndPresetsAreAnnouncedForWhatTheyAre) {
    auto role = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->role(); };
    auto state = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->state(); };
    // Moves the choice away from the single buy that a new game starts with, so the checks on
    // preset_10 and preset_1 below prove that the checked state follows a press.
    press("preset_10");
    for (const char* name : {"tab_0", "tab_1", "tab_2", "tab_3"}) {
        EXPECT_EQ(role(find(name)), QAccessible::PageTab) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(find(name))->parent()->role(), QAccessible::PageTabList);
    }
    EXPECT_TRUE(state(find("tab_0")).selected);
    EXPECT_FALSE(state(find("tab_1")).selected);
    for (const char* name : {"preset_1", "preset_10", "preset_100", "preset_-1"}) {
        EXPECT_EQ(role(find(name)), QAccessible::RadioButton) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(find(name))->parent()->role(), QAccessible::Grouping);
    }
    EXPECT_TRUE(state(find("preset_10")).checked);
    EXPECT_FALSE(state(find("preset_1")).checked);
    EXPECT_EQ(role(find("settings")), QAccessible::PushButton);

    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(find("tab_2"));
    // Goes through the accessibility action with no mouse or key event, so the page must change
    // from the button's own press handling.
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(screen.page(), MainScreen::MANAGERS) << "a screen reader presses a tab as a finger does";
}

TEST_F(AccessibleScreen, CardButtonsSayWhatTheyDoAndFollowTheGame) {
    // Both pointers are kept for the whole test: the card must rename these same buttons as the
    // game changes, not build new ones.
    QPushButton* start = card_button("scrap_yard", 0);
    QPushButton* buy = card_button("scrap_yard", 1);
    EXPECT_EQ(spoken_name(buy), "Buy 1 Scrap Yard for 4 Caps");
    EXPECT_EQ(spoken_name(card_button("water_stand", 1)), "Water Stand is locked");
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    rig.frame(0.016);
    EXPECT_EQ(spoken_name(start), "Start Scrap Yard");
    start->click();
    rig.frame(0.016);
    EXPECT_EQ(spoken_name(start), "Scrap Yard is running");
    press("preset_10");
    rig.frame(0.016);
    // Only the start of the name is compared, as the price of ten is not what this test is about.
    EXPECT_TRUE(spoken_name(buy).startsWith("Buy 10 Scrap Yard for ")) << spoken_name(buy).toStdString();
}

TEST_F(AccessibleScreen, TheChosenPresetAndPageAreCheckedForAScreenReader) {
    press("preset_100");
    for (const char* name : {"preset_1", "preset_10", "preset_-1"}) EXPECT_FALSE(find(name)->isChecked()) << name;
    EXPECT_TRUE(find("preset_100")->isChecked());
    press("tab_2");
    EXPECT_TRUE(find("tab_2")->isChecked());
    EXPECT_FALSE(find("tab_0")->isChecked());
    // A checkable button on its own would uncheck at a second click, which would leave no tab
    // chosen while the page is still open.
    press("tab_2");
    EXPECT_TRUE(find("tab_2")->isChecked()) << "pressing the open page's tab again keeps it chosen";
}

TEST_F(AccessibleScreen, NoButtonWearsTheFocusFrameUntilTabIsPressed) {
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));  // focus events reach an active window only
    QWidget* settings = find("settings");
    // No key has been pressed yet, so the focus offered here must be turned away, and the one with
    // TabFocusReason below as well. The reason alone cannot tell a real Tab press from Qt moving
    // the focus by itself.
    settings->setFocus(Qt::ActiveWindowFocusReason);  // as Qt does when the window is activated
    EXPECT_NE(focused(), settings);
    settings->setFocus(Qt::TabFocusReason);  // as Qt does when a focused page hides
    EXPECT_NE(focused(), settings);

    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), settings);
    find("preset_1")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(focused(), find("preset_1")) << "once the keyboard is in use, focus moves as usual";
}

TEST_F(AccessibleScreen, TabReadsTheScreenTopToBottomAndEnterPresses) {
    auto* navigation = screen.findChild<KeyboardNavigation*>();
    ASSERT_NE(navigation, nullptr);
    // The expected order is settings at 0, the four presets at 1 to 4, the dismiss button at 5,
    // then the page's list, with the tab bar last. Index 6 is the buy button: no start button
    // comes before it while no yard is owned.
    const std::vector<QWidget*> order = navigation->controls();
    ASSERT_GE(order.size(), 8u);
    EXPECT_EQ(order.front(), find("settings"));
    EXPECT_EQ(order[1], find("preset_1"));
    EXPECT_EQ(order[4], find("preset_-1"));
    EXPECT_EQ(order[5], find("dismiss"));
    EXPECT_EQ(order[6], card_button("scrap_yard", 1)) << "the page's list comes before the tab bar";
    EXPECT_EQ(order.back(), find("tab_3"));

    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), order.front());
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), find("preset_10"));
    key(Qt::Key_Return);
    EXPECT_EQ(game.state().buy_preset, 10);
    // The focus is on index 2 here. Shift+Tab goes to 1, the first Backtab to 0 and the second
    // wraps to the end. Both forms are sent because a backward Tab can arrive as either key.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Backtab);
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), order.back()) << "Shift+Tab from the first control wraps to the last";

    focused()->clearFocus();
    // With the focus cleared the walk begins again at the front, so seven presses, counted 0 to 6,
    // end on index 6.
    for (std::size_t i = 0; i <= 6; ++i) key(Qt::Key_Tab);
    ASSERT_EQ(focused(), card_button("scrap_yard", 1));
    // The Return press above left the preset at 10. It goes back to 1 so that the next press buys
    // a single yard, and the frame lets the button follow before it is pressed.
    edit_as_record(game, [&](SaveRecord& r) { r.buy_preset = 1; });
    rig.frame(0.016);
    // Key_Enter is the keypad's key and Key_Return the main one, so between them the two presses
    // in this test cover both.
    key(Qt::Key_Enter);
    EXPECT_EQ(game.state().runtimes.find("scrap_yard")->owned.to_display(), "1");
}

// A MAX buy by keyboard spends everything, so the focused buy button disables: the focus stays on the card's
// other button, and once that is disabled too it goes to what follows the card, never back to the top.
TEST_F(AccessibleScreen, AFocusedButtonThatDisablesHandsTheFocusOnWithinItsCard) {
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_int(40); });
    // One yard is bought first so that the start button is enabled and can take the focus over. At
    // a price of 4 Caps this leaves 36 for the MAX buy.
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    press("preset_-1");
    rig.frame(0.016);
    QPushButton* start = card_button("scrap_yard", 0);
    QPushButton* buy = card_button("scrap_yard", 1);
    // The limit of 20 presses turns a buy button that cannot be reached into a failed assertion
    // below instead of an endless loop.
    for (int presses = 0; presses < 20 && focused() != buy; ++presses) key(Qt::Key_Tab);
    ASSERT_EQ(focused(), buy);

    key(Qt::Key_Return);
    rig.frame(0.016);
    ASSERT_FALSE(buy->isEnabled());
    EXPECT_EQ(focused(), start);

    // The focus is on the start button now, so this Return starts the cycle, and a running
    // venture's start button is disabled in the next frame.
    key(Qt::Key_Return);
    rig.frame(0.016);
    ASSERT_FALSE(start->isEnabled());
    ASSERT_NE(focused(), nullptr);
    EXPECT_NE(focused(), find("settings"));
    // mapTo() puts both positions into the screen's coordinates, so they can be compared although
    // the widgets have different parents.
    EXPECT_GT(focused()->mapTo(&screen, QPoint()).y(), screen.card("scrap_yard")->mapTo(&screen, QPoint()).y());
}

// Focus wears the theme: the panel inside, the 5-unit amber border. "Erase save" wears danger and the dialog opens
// on Cancel.
TEST_F(AccessibleScreen, FocusAndTheDestructiveAnswerWearTheThemesColours) {
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    const Palette palette = ThemeBuilder::palette(game.config());
    // Renders the widget as it looks at this moment and reads one pixel, so the colours come from
    // what is painted and not from the style sheet's text.
    auto colour_at = [](QWidget* widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); };
    press("settings");
    press("reset_progress");
    QPushButton* erase = screen.modal()->confirm_button();
    QPushButton* cancel = screen.modal()->cancel_button();
    ASSERT_EQ(focused(), cancel);
    // A border five units wide covers columns 0 to 4, so 2 lies in its middle and 4 on its last
    // column, while the point 12, 12 is well inside the panel.
    EXPECT_EQ(colour_at(cancel, 2, cancel->height() / 2), to_qcolor(palette.amber));
    EXPECT_EQ(colour_at(cancel, 4, cancel->height() / 2), to_qcolor(palette.amber)) << "five units wide";
    EXPECT_EQ(colour_at(cancel, 12, 12), to_qcolor(palette.panel)) << "the inside is the panel";
    EXPECT_EQ(colour_at(erase, 2, erase->height() / 2), to_qcolor(palette.danger));

    screen.modal()->cancel();
    // The same dialog is opened again with a harmless answer, so the danger colour of the erase
    // question must not stay on its confirm button.
    screen._open_modal("A note.", "Continue", QString(), nullptr);
    QPushButton* plain = screen.modal()->confirm_button();
    EXPECT_EQ(colour_at(plain, 2, plain->height() / 2), to_qcolor(palette.amber_dim)) << "only a destructive answer";
}

TEST_F(AccessibleScreen, WhileTheDialogShowsTheKeysStayInIt) {
    press("settings");
    press("reset_progress");
    ASSERT_TRUE(screen.modal()->showing());
    auto* navigation = screen.findChild<KeyboardNavigation*>();
    // While the dialog is open the list holds its two answers and nothing of the page behind,
    // which is what keeps Tab from leaving it.
    EXPECT_EQ(navigation->controls(),
              (std::vector<QWidget*>{screen.modal()->confirm_button(), screen.modal()->cancel_button()}));
    // With two stops, the first Tab from Cancel wraps to the confirm button and the second comes
    // back to Cancel, so the Return below cancels.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), screen.modal()->cancel_button());
    key(Qt::Key_Return);
    EXPECT_FALSE(screen.modal()->showing());

    press("reset_progress");
    key(Qt::Key_Escape);
    EXPECT_FALSE(screen.modal()->showing()) << "Escape answers the dialog's cancel";
}

}  // namespace
}  // namespace dd
