// The touch hover filter: after a touch release, the tapped control loses its hover state.
#include "ui/touch_hover.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace dd {

TouchHover::TouchHover(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool TouchHover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    const auto* release = static_cast<const QMouseEvent*>(event);
    if (!widget || release->pointingDevice()->type() != QInputDevice::DeviceType::TouchScreen) return false;
    // After the release is handled: the tap may hide or move what it landed on.
    QTimer::singleShot(0, this, [under = QPointer<QWidget>(widget)] {
        for (QWidget* each = under; each; each = each->parentWidget()) {
            if (!each->underMouse()) continue;
            each->setAttribute(Qt::WA_UnderMouse, false);
            each->update();
        }
    });
    return false;
}

}  // namespace dd
