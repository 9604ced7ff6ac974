#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

#include "app/lifecycle_bridge.h"

namespace dd {
namespace {

TEST(LifecycleBridge, HoldsBackTheCloseAndPassesFocusOn) {
    QWidget window;
    std::vector<LifecycleEvent> seen;
    LifecycleBridge bridge(&window, [&](LifecycleEvent event) { seen.push_back(event); });

    QCloseEvent close;
    QCoreApplication::sendEvent(&window, &close);
    EXPECT_FALSE(close.isAccepted()) << "the game saves first and quits itself";
    QEvent activate(QEvent::WindowActivate), deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&window, &deactivate);
    QCoreApplication::sendEvent(&window, &activate);

    EXPECT_EQ(seen, (std::vector<LifecycleEvent>{LifecycleEvent::close_requested, LifecycleEvent::window_focus_lost,
                                                  LifecycleEvent::window_focus_gained}));
}

}  // namespace
}  // namespace dd
