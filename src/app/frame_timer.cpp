// The frame loop's single-shot timer: armed after each frame for the next change, fired at once by input.
#include "app/frame_timer.h"

#include <QCoreApplication>
#include <QEvent>

#include "core/frame_wait.h"
#include "ui/input_events.h"

namespace dd {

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

// Restarting the one timer merges several wakes into a single frame, which runs from the event
// loop and not inside the caller.
void FrameTimer::wake() { timer_.start(0); }

void FrameTimer::_frame() {
    const double delta = static_cast<double>(since_frame_.nsecsElapsed()) / 1e9;
    // Restarted before the frame runs, so the time the frame itself takes counts towards the next
    // delta.
    since_frame_.restart();
    const double next = frame_(delta);
    // Replaces any wake made while the frame ran: the frame's own answer decides when the next one
    // comes.
    timer_.start(frame_wait::ms_until(next));
}

bool FrameTimer::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (is_touch_or_press(type) || type == QEvent::KeyPress || type == QEvent::KeyRelease) wake();
    return QObject::eventFilter(watched, event);
}

}  // namespace dd
