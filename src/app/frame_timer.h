// FrameTimer: the window's frame loop, sleeping until the next change and woken by input.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

namespace dd {

// The window's frame loop: one single-shot timer, armed after each frame for the next change the frame reports,
// and fired at once by input (touch, mouse buttons, keys, wheel) or by `wake`. Each frame is handed the seconds
// since the one before, measured on a monotonic timer.
class FrameTimer final : public QObject {
    Q_OBJECT
public:
    // Runs one frame of `delta` seconds and answers the seconds until the next one is due.
    using Frame = std::function<double(double delta)>;

    explicit FrameTimer(Frame frame, QObject* parent = nullptr);

    // Watches the application's input and runs the first frame at once.
    void start();
    // A frame at once: something happened that the screen or the game must answer.
    void wake();
    // The milliseconds the timer sleeps now before the next frame; -1 when it is not armed.
    int wait_ms() const { return timer_.isActive() ? timer_.interval() : -1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _frame();

    Frame frame_;
    QTimer timer_;
    QElapsedTimer since_frame_;
};

}  // namespace dd
