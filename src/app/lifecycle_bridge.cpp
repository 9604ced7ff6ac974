// Qt's close, activation and application states translated into the game's lifecycle events.
#include "app/lifecycle_bridge.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace dd {

LifecycleBridge::LifecycleBridge(QWidget* window, Sink sink, QObject* parent)
    : QObject(parent), window_(window), sink_(std::move(sink)) {
    window_->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &LifecycleBridge::_on_application_state);
}

bool LifecycleBridge::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::Close:
            event->ignore();
            sink_(LifecycleEvent::close_requested);
            return true;
        case QEvent::WindowActivate:
            sink_(LifecycleEvent::window_focus_gained);
            break;
        case QEvent::WindowDeactivate:
            sink_(LifecycleEvent::window_focus_lost);
            break;
        default:
            break;
    }
    return false;
}

// A suspended application was paused and comes back resumed; the other states are its focus.
void LifecycleBridge::_on_application_state(Qt::ApplicationState state) {
    if (state == Qt::ApplicationSuspended) {
        suspended_ = true;
        sink_(LifecycleEvent::app_paused);
        return;
    }
    if (state == Qt::ApplicationActive) {
        if (std::exchange(suspended_, false)) sink_(LifecycleEvent::app_resumed);
        sink_(LifecycleEvent::app_focus_gained);
        return;
    }
    sink_(LifecycleEvent::app_focus_lost);
}

}  // namespace dd
