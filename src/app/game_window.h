// The game's desktop window: services on the real clock and audio, the portrait screen and its 16 ms frame loop.
#pragma once
#include <QObject>
#include <filesystem>
#include <memory>

#include "app/frame_timer.h"
#include "app/lifecycle_bridge.h"
#include "app/quit_signals.h"
#include "platform/launch_options.h"
#include "platform/qt_environment.h"
#include "platform/system_clock.h"
#include "services/service_stack.h"
#include "ui/main_screen.h"

namespace dd {

// The game as a desktop program: the services on the real clock, environment and audio, the screen in a portrait
// window, a frame loop that sleeps until the next change, and the window's and the application's lifecycle passed
// on to the game.
// Building it builds the services and the screen without starting the game; `start` does the rest.
class GameWindow final : public QObject {
    Q_OBJECT
public:
    GameWindow(const LaunchOptions& options, const std::filesystem::path& content_root);
    // Attaches the screen to the game, starts the game, then shows the window and runs the frames.
    void start();

private:
    double _frame(double delta);
    void _close_requested();
    static double _fitting_scale();

    SystemClock clock_;
    QtEnvironment environment_;
    bool quitting_ = false;
    std::unique_ptr<ServiceStack> services_;
    std::unique_ptr<MainScreen> screen_;
    std::unique_ptr<LifecycleBridge> lifecycle_;
    QuitSignals quit_signals_;
    FrameTimer frames_;
};

}  // namespace dd
