#include "app/frame_timer.h"

#include <QCoreApplication>
#include <QEvent>

#include "core/frame_wait.h"

namespace dd {

namespace {

bool is_input(QEvent::Type type) {
    switch (type) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace

FrameTimer::FrameTimer(Frame frame, QObject* parent) : QObject(parent), frame_(std::move(frame)) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameTimer::_frame);
}

void FrameTimer::start() {
    QCoreApplication::instance()->installEventFilter(this);
    since_frame_.start();
    wake();
}

void FrameTimer::wake() { timer_.start(0); }

void FrameTimer::_frame() {
    const double delta = static_cast<double>(since_frame_.nsecsElapsed()) / 1e9;
    since_frame_.restart();
    const double next = frame_(delta);
    timer_.start(frame_wait::ms_until(next));
}

bool FrameTimer::eventFilter(QObject* watched, QEvent* event) {
    if (is_input(event->type())) wake();
    return QObject::eventFilter(watched, event);
}

}  // namespace dd
