/*
 * Checks that the splash stays up until the load is marked, five seconds have passed and the game
 * is no longer booting, and that it keeps presses from the controls beneath it. The tests advance
 * a manual clock and call frame() themselves, because the splash closes on a frame and not by the
 * passing of time alone. A spy on its dismissed signal counts the closings.
 */
#include "ui/splash_overlay.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/manual_clock.h"
#include "services/config_db.h"

namespace dd {
namespace {

// `screen` is declared after the clock and the config, so it is destroyed before them and deletes
// the splash while both still exist.
struct SplashFixture : ::testing::Test {
    ManualClock clock;
    ConfigDatabase config{DD_SOURCE_DIR};
    QWidget screen;
    bool booting = false;
    SplashOverlay* splash = nullptr;

    SplashFixture() {
        screen.resize(1080, 1920);
        // The callback reads `booting` at each call, so a test can change it after the splash is
        // built.
        splash = new SplashOverlay(&screen, clock, config, [this] { return booting; });
    }
};

TEST_F(SplashFixture, StaysFiveSecondsOnTheMonotonicClockThenClosesOnce) {
    QSignalSpy dismissed(splash, &SplashOverlay::dismissed);
    splash->mark_loaded();
    clock.advance(4.999);
    splash->frame();
    EXPECT_EQ(dismissed.count(), 0);
    clock.advance(0.001);
    splash->frame();
    // A further frame after closing must not send the signal again.
    splash->frame();
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_TRUE(splash->closed());
}

TEST_F(SplashFixture, WaitsForTheLoadAndForABootingGame) {
    QSignalSpy dismissed(splash, &SplashOverlay::dismissed);
    clock.advance(60);
    splash->frame();
    EXPECT_EQ(dismissed.count(), 0) << "never closes before mark_loaded";
    // Set before mark_loaded, so there is no moment at which every condition for closing holds.
    booting = true;
    splash->mark_loaded();
    splash->frame();
    EXPECT_EQ(dismissed.count(), 0);
    booting = false;
    splash->frame();
    EXPECT_EQ(dismissed.count(), 1);
}

TEST_F(SplashFixture, SwallowsClicksAndTouches) {
    auto* button = new QPushButton("under", &screen);
    button->setGeometry(100, 100, 400, 200);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    splash->setGeometry(screen.rect());
    // The button was added to the screen after the splash and so lies above it until the splash is
    // raised.
    splash->raise();
    QSignalSpy clicked(button, &QPushButton::clicked);
    // Through the window, as the platform delivers them, so they reach whatever lies under the point.
    QWindow* window = screen.windowHandle();
    const QPoint point(300, 200);
    static QPointingDevice* device = QTest::createTouchDevice();
    auto press_everything = [&] {
        QTest::mouseClick(window, Qt::LeftButton, {}, point);
        // Each touch event is sent when its temporary object ends with the statement, so press and
        // release arrive one after the other.
        QTest::touchEvent(window, device).press(0, point);
        QTest::touchEvent(window, device).release(0, point);
    };

    press_everything();
    EXPECT_EQ(clicked.count(), 0);

    splash->hide();
    press_everything();
    EXPECT_GE(clicked.count(), 1) << "the same presses reach the button without the splash";
}

}  // namespace
}  // namespace dd
