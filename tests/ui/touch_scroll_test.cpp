/*
 * Sends touch events to the real screen and checks what the scroller makes of them. A press
 * reaches the button under it; enough vertical travel turns it into a drag, which cancels that
 * press and moves the page with the finger. A press on or near the scroll bar moves the page to
 * the finger's height, while sliders, the dialog and the splash keep the page still. Each gesture
 * has to run press, moves, release, because the scroller remembers the finger it tracks from one
 * event to the next.
 */
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTest>

#include "screen_fixture.h"
#include "ui/action_row.h"
#include "ui/business_card.h"
#include "ui/touch_scroller.h"

namespace dd {
namespace {

using testing::touch_device;

// The screen shown at scale 1 with fingers on it; positions are in the screen's own coordinates.
struct TouchScroll : testing::ScreenFixture {
    // The screen is shown and its events handled first, so the layout and the scroll ranges exist
    // before a test measures them.
    explicit TouchScroll(const std::filesystem::path& content = testing::UI_CONTENT) : ScreenFixture(content) {
        screen.show();
        QCoreApplication::processEvents();
    }

    // The widget's centre as it lies now. Scrolling moves it, so a point taken before a scroll no
    // longer names the same widget.
    QPoint at(QWidget* widget, QPoint offset = {}) const {
        return widget->mapTo(&screen, widget->rect().center()) + offset;
    }
    // The event is sent when the temporary object ends, so each of these helpers delivers one
    // event with one finger. Tests with two fingers build their events themselves to name both.
    void down(QPoint point, int finger = 0) { QTest::touchEvent(&screen, touch_device()).press(finger, point, &screen); }
    void move(QPoint point, int finger = 0) { QTest::touchEvent(&screen, touch_device()).move(finger, point, &screen); }
    void up(QPoint point, int finger = 0) { QTest::touchEvent(&screen, touch_device()).release(finger, point, &screen); }
    // A finger down, moved in steps to `to`, and lifted there.
    void drag(QPoint from, QPoint to, int finger = 0) {
        down(from, finger);
        // Multiplying before dividing makes the last step land exactly on `to`: a drag of 200
        // stops at 50, 100, 150 and 200. With `from` equal to `to` the whole gesture is a tap.
        for (int step = 1; step <= 4; ++step) move(from + (to - from) * step / 4, finger);
        up(to, finger);
    }

    QScrollArea* page(int number) { return find<QScrollArea>(("page_" + std::to_string(number)).c_str()); }
    QScrollBar* bar(int number = MainScreen::VENTURES) { return page(number)->verticalScrollBar(); }
    int offset(int number = MainScreen::VENTURES) { return bar(number)->value(); }
    QPushButton* buy_button() {
        // Found by its text, since the card has other buttons too; null if none starts with "Buy".
        for (QPushButton* button : screen.card("scrap_yard")->findChildren<QPushButton*>())
            if (button->text().startsWith("Buy")) return button;
        return nullptr;
    }
    // Where on the screen the ventures bar lies, `y_ratio` of the way down.
    QPoint on_bar(double left_of_bar, double y_ratio) {
        // A positive distance lies left of the bar and a negative one inside it. A ratio of 1.0
        // gives the first row below the bar, not its last one.
        QScrollBar* scroll_bar = bar();
        const QPoint top_left = scroll_bar->mapTo(&screen, QPoint(0, 0));
        return {top_left.x() - static_cast<int>(left_of_bar),
                top_left.y() + static_cast<int>(y_ratio * scroll_bar->height())};
    }
    bool scrap_yard_bought() { return game.state().runtimes.find("scrap_yard")->has_copies(); }
};

TEST_F(TouchScroll, TheVenturesPageScrollsInTheFixture) {
    ASSERT_TRUE(bar()->isVisible());
    // A shorter page would stop the drags of the other tests early, and their offsets would fail
    // for the wrong reason.
    ASSERT_GE(TouchScroller::_scroll_limit(page(MainScreen::VENTURES)), 150) << "the drag tests need room to move";
    ASSERT_NE(buy_button(), nullptr);
}

TEST_F(TouchScroll, AShortTapPressesTheButtonAndLeavesThePage) {
    const QPoint buy = at(buy_button());
    // The finger travels about 37 in a straight line but 21 vertically. A vertical 30 already
    // starts a drag in a test below, so counting the sideways part would lose this tap.
    drag(buy, buy + QPoint(30, 21));  // sideways travel never counts
    EXPECT_TRUE(scrap_yard_bought());
    EXPECT_EQ(offset(), 0);
    EXPECT_FALSE(screen.touch_scroller()->dragging());
}

// Touch has no hover: the button just tapped wears its plain look again once the finger lifts.
TEST_F(TouchScroll, ATappedButtonKeepsNoHoverLook) {
    QPushButton* tab = find("tab_0");  // the open page's tab: a tap changes nothing else of its look
    const QPoint point = at(tab);
    // Three pixels below the top edge, where the border is drawn, taken before the touch to
    // compare with afterwards.
    const QColor plain = tab->grab().toImage().pixelColor(tab->width() / 2, 3);
    down(point);
    up(point);
    QCoreApplication::processEvents();
    EXPECT_FALSE(tab->underMouse());
    const QColor now = tab->grab().toImage().pixelColor(tab->width() / 2, 3);
    EXPECT_EQ(now, plain) << "the border would light as under a mouse";
}

TEST_F(TouchScroll, ADragFromAButtonScrollsOneToOneAndPressesNothing) {
    const QPoint buy = at(buy_button());
    down(buy);
    EXPECT_TRUE(buy_button()->isDown()) << "the press reaches the button until the drag starts";
    move(buy - QPoint(0, 30));
    EXPECT_EQ(offset(), 30) << "the page catches up with the travel so far";
    EXPECT_FALSE(buy_button()->isDown());
    move(buy - QPoint(0, 100));
    EXPECT_EQ(offset(), 100);
    // The offset follows the distance from where the finger first went down, not the sum of its
    // moves: from 100 back to 10.
    move(buy - QPoint(0, 10));
    EXPECT_EQ(offset(), 10) << "once dragging, the page follows also back within the threshold";
    move(buy);
    // The finger lifts exactly where it pressed, over the button, where an uncancelled press would
    // count as a click.
    up(buy);
    EXPECT_FALSE(scrap_yard_bought()) << "lifting after a drag presses nothing";
    EXPECT_EQ(offset(), 0);

    const QPoint moved_buy = at(buy_button());
    drag(moved_buy, moved_buy);
    EXPECT_TRUE(scrap_yard_bought()) << "the next tap presses again";
}

TEST_F(TouchScroll, TheOffsetStaysWithinTheLimit) {
    const int limit = TouchScroller::_scroll_limit(page(MainScreen::VENTURES));
    const QPoint start = at(page(MainScreen::VENTURES), QPoint(-100, 300));
    drag(start, start + QPoint(0, 200));
    EXPECT_EQ(offset(), 0);
    // 300 further than the page can go, so the offset must stop at the limit.
    drag(start, start - QPoint(0, limit + 300));
    EXPECT_EQ(offset(), limit);
}

TEST_F(TouchScroll, APageThatFitsDoesNotMove) {
    press("tab_1");  // the fixture has no upgrades
    EXPECT_EQ(TouchScroller::_scroll_limit(page(MainScreen::UPGRADES)), 0);
    const QPoint start = at(page(MainScreen::UPGRADES));
    drag(start, start - QPoint(0, 200));
    EXPECT_EQ(offset(MainScreen::UPGRADES), 0);
}

TEST_F(TouchScroll, TheBarsHitAreaReachesThirtyUnitsLeftButNotForty) {
    const int limit = TouchScroller::_scroll_limit(page(MainScreen::VENTURES));
    down(on_bar(30, 0.5));
    EXPECT_TRUE(screen.touch_scroller()->on_bar());
    // The limit is halved in whole numbers and the finger stands on a whole pixel, so one unit of
    // difference is allowed.
    EXPECT_NEAR(offset(), limit / 2, 1) << "the page jumps to the finger's height at once";
    move(on_bar(30, 0.75));
    EXPECT_NEAR(offset(), limit * 3 / 4, 1);
    up(on_bar(30, 0.75));

    // Back to the top, so that a jump caused by the next press would show as an offset other than
    // 0.
    bar()->setValue(0);
    down(on_bar(40, 0.5));
    EXPECT_FALSE(screen.touch_scroller()->on_bar());
    EXPECT_EQ(offset(), 0);
    up(on_bar(40, 0.5));
}

TEST_F(TouchScroll, TheBarsEdgesReachBothEndsOfThePage) {
    const int limit = TouchScroller::_scroll_limit(page(MainScreen::VENTURES));
    // Starts halfway, so reaching either end is a real movement.
    bar()->setValue(limit / 2);
    const QPoint top = on_bar(-2, 0.0);
    drag(top, top);
    EXPECT_EQ(offset(), 0);
    // One row up from the bar's lower edge, which is the last row that belongs to it. The press
    // there must still give the full limit.
    const QPoint bottom = on_bar(-2, 1.0) - QPoint(0, 1);
    drag(bottom, bottom);
    EXPECT_EQ(offset(), limit);
}

TEST_F(TouchScroll, ASliderKeepsItsTouch) {
    press("settings");
    auto* slider = find<QSlider>("sfx_slider");
    const int before = slider->value();
    // Four pixels from the slider's left end, a place whose value differs from the one it starts
    // with.
    const QPoint start = at(slider, QPoint(-slider->width() / 2 + 4, 0));
    down(start);
    EXPECT_EQ(screen.touch_scroller()->tracked_finger(), -1) << "a touch on a slider starts no pan";
    // Twice the vertical travel that starts a drag elsewhere, so the page would move if the touch
    // were tracked.
    move(start + QPoint(0, 60));
    up(start + QPoint(0, 60));
    EXPECT_NE(slider->value(), before) << "the slider took the press";
    EXPECT_EQ(offset(MainScreen::SETTINGS), 0);
}

TEST_F(TouchScroll, NothingScrollsUnderTheDialog) {
    screen._ask_reset();
    ASSERT_TRUE(screen.modal()->showing());
    const QPoint start = at(page(MainScreen::VENTURES), QPoint(-100, 300));
    drag(start, start - QPoint(0, 150));
    EXPECT_EQ(offset(), 0);
}

// The managers page, where a hire button under a drag must not hire.
struct TouchScrollRows : TouchScroll {
    TouchScrollRows() : TouchScroll(std::filesystem::path(DD_FIXTURES_DIR) / "ui/rows") {}
};

TEST_F(TouchScrollRows, ADragFromAHireButtonHiresNobody) {
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_float(5000); });
    press("tab_2");
    QPushButton* hire = screen.row(MainScreen::MANAGERS, "mgr_scrap_yard")->button();
    // A disabled button would hire nobody in any case, and the test would prove nothing.
    ASSERT_TRUE(hire->isEnabled());
    const QPoint start = at(hire);
    drag(start, start - QPoint(0, 60));
    // The second drag brings the finger back to where the first began, so neither the lift away
    // from the button nor the one at its old place may hire.
    drag(start - QPoint(0, 60), start);
    EXPECT_FALSE(game.state().hired_managers.contains("mgr_scrap_yard"));
    // The place is read again, as the drags may have moved the row.
    drag(at(hire), at(hire));
    EXPECT_TRUE(game.state().hired_managers.contains("mgr_scrap_yard")) << "a tap still hires";
}

// Builds its own rig, because the shared fixture has already passed the splash by the time a test
// starts.
TEST(TouchScrollSplash, NothingScrollsUnderTheSplash) {
    testing::TempDir data;
    ScreenRig rig(testing::UI_CONTENT, data.path);
    MainScreen& screen = rig.screen();
    screen.show();
    rig.open();
    ASSERT_NE(screen.splash(), nullptr);
    QCoreApplication::processEvents();
    auto* scroll = screen.findChild<QScrollArea*>("page_0");
    const QPoint start = scroll->mapTo(&screen, scroll->rect().center());
    QTest::touchEvent(&screen, touch_device()).press(0, start, &screen);
    QTest::touchEvent(&screen, touch_device()).move(0, start - QPoint(0, 150), &screen);
    QTest::touchEvent(&screen, touch_device()).release(0, start - QPoint(0, 150), &screen);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    // -1 means no finger is tracked: the touch was not taken up at all, rather than taken up and
    // held at 0.
    EXPECT_EQ(screen.touch_scroller()->tracked_finger(), -1);
}

TEST_F(TouchScroll, ASecondFingerTakesOver) {
    const QPoint first = at(buy_button());
    const QPoint second = at(page(MainScreen::VENTURES), QPoint(200, 200));
    down(first, 0);
    move(first - QPoint(0, 40), 0);
    ASSERT_EQ(offset(), 40);
    // Both fingers go into one event: the first stays down while the second arrives.
    QTest::touchEvent(&screen, touch_device()).stationary(0).press(1, second, &screen);
    EXPECT_EQ(screen.touch_scroller()->tracked_finger(), 1);
    QTest::touchEvent(&screen, touch_device()).move(0, first - QPoint(0, 100), &screen).stationary(1);
    EXPECT_EQ(offset(), 40) << "the first finger no longer scrolls";
    QTest::touchEvent(&screen, touch_device()).stationary(0).move(1, second - QPoint(0, 60), &screen);
    // The second finger continues from the offset it found: 40 + 60 = 100.
    EXPECT_EQ(offset(), 100);

    // The first finger comes back over its button and lifts: its press was cancelled for good.
    const QPoint over_buy = at(buy_button());
    // The button's place was read anew because the page has moved by 100 since the first press.
    QTest::touchEvent(&screen, touch_device()).move(0, over_buy, &screen).stationary(1);
    QTest::touchEvent(&screen, touch_device()).release(0, over_buy, &screen).stationary(1);
    // Tracking ends when the second finger lifts, since that is the one the scroller follows.
    QTest::touchEvent(&screen, touch_device()).release(1, second - QPoint(0, 60), &screen);
    EXPECT_FALSE(scrap_yard_bought());
    EXPECT_EQ(screen.touch_scroller()->tracked_finger(), -1);
}

}  // namespace
}  // namespace dd
