/*
 * Sends events to bare widgets and reads what came of them from vectors that callbacks fill, so
 * neither the lifecycle bridge nor the frame timer needs a game behind it. The bridge's callback
 * keeps the order of the events. The timer's callback keeps the delta it was given and returns the
 * seconds until the next change, from which the timer works out its wait.
 */
#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/frame_timer.h"
#include "app/lifecycle_bridge.h"

namespace dd {
namespace {

TEST(LifecycleBridge, HoldsBackTheCloseAndPassesFocusOn) {
    QWidget window;
    std::vector<LifecycleEvent> seen;
    LifecycleBridge bridge(&window, [&](LifecycleEvent event) { seen.push_back(event); });

    // Qt creates a close event as accepted, so the check below holds only if the event was refused
    // on its way through the window.
    QCloseEvent close;
    QCoreApplication::sendEvent(&window, &close);
    EXPECT_FALSE(close.isAccepted()) << "the game saves first and quits itself";
    QEvent activate(QEvent::WindowActivate), deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    QCoreApplication::sendEvent(&window, &activate);

    EXPECT_EQ(seen, (std::vector<LifecycleEvent>{LifecycleEvent::close_requested, LifecycleEvent::window_focus_lost,
                                                  LifecycleEvent::window_focus_gained}));
}

// The timer sleeps as long as each frame says it may, and a touch, a click or a key brings the next frame at once.
TEST(FrameTimer, SleepsUntilTheNextChangeAndWakesAtOnceOnInput) {
    double next = std::numeric_limits<double>::infinity();
    std::vector<double> deltas;
    FrameTimer timer([&](double delta) {
        deltas.push_back(delta);
        return next;
    });
    QWidget window;
    timer.start();
    EXPECT_EQ(timer.wait_ms(), 0) << "the first frame comes at once";
    QCoreApplication::processEvents();
    ASSERT_EQ(deltas.size(), 1u);
    // An infinite answer is held to 500 ms; the 0.75 s set next gives 375 ms, half of the time
    // returned.
    EXPECT_EQ(timer.wait_ms(), 500);

    next = 0.75;
    timer.wake();
    QCoreApplication::processEvents();
    EXPECT_EQ(timer.wait_ms(), 375);
    // The timer was never handed this window, so it has to notice input wherever in the
    // application it lands.
    QTest::mouseClick(&window, Qt::LeftButton);
    EXPECT_EQ(timer.wait_ms(), 0);
    QTest::keyClick(&window, Qt::Key_Space);
    EXPECT_EQ(timer.wait_ms(), 0);
    QCoreApplication::processEvents();
    // One frame from the start, one from the wake, and a single one for the click and the key
    // together.
    EXPECT_EQ(deltas.size(), 3u);
    for (const double delta : deltas) EXPECT_GE(delta, 0.0);
}

}  // namespace
}  // namespace dd
