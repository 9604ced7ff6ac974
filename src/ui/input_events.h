// Which Qt events are the player's touches and presses, for what swallows them and what wakes on them.
#pragma once
#include <QEvent>

namespace dd {

// A touch, a mouse button or the wheel: a finger or a pointer acting, not only passing over.
inline bool is_touch_or_press(QEvent::Type type) {
    switch (type) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace dd
