// The game window built and started: the screen's scale and size, the frame timer and the close that saves first.
#include "app/game_window.h"

#include <QApplication>
#include <QScreen>
#include <algorithm>

#include "platform/openal_mixer.h"
#include "ui/scale.h"

namespace dd {

GameWindow::GameWindow(const LaunchOptions& options, const std::filesystem::path& content_root)
    : environment_(options.data_dir), frames_([this](double delta) { return _frame(delta); }) {
    auto quit = [this] {
        quitting_ = true;
        QCoreApplication::quit();
    };
    services_ = std::make_unique<ServiceStack>(content_root, environment_, clock_, OpenAlMixer::open(), quit);

    scale::set_factor(options.scale ? *options.scale : _fitting_scale());
    screen_ = std::make_unique<MainScreen>(services_->game, clock_);
    screen_->setWindowTitle(QString::fromStdString(services_->config.theme.game_title));
    screen_->resize(scale::size(scale::CANVAS_WIDTH, scale::CANVAS_HEIGHT));

    lifecycle_ = std::make_unique<LifecycleBridge>(screen_.get(), [this](LifecycleEvent event) {
        if (event == LifecycleEvent::close_requested) {
            _close_requested();
            return;
        }
        services_->game.on_lifecycle(event);
        frames_.wake();
    });
    connect(&quit_signals_, &QuitSignals::close_requested, this, &GameWindow::_close_requested);

    // Whatever the game tells, the screen answers in the next frame, at once.
    GameSim& game = services_->game;
    game.state_changed.connect([this] { frames_.wake(); });
    game.caps_changed.connect([this] { frames_.wake(); });
    game.notice.connect([this](const std::string&, NoticeKind) { frames_.wake(); });
    game.offline_ready.connect([this](const OfflineReport&) { frames_.wake(); });
}

void GameWindow::start() {
    // The screen listens before the game boots, so nothing the boot tells the player is missed.
    screen_->start();
    services_->game.start();
    screen_->show();
    frames_.start();
}

double GameWindow::_frame(double delta) {
    services_->game.frame(delta);
    screen_->frame(delta);
    return screen_->seconds_to_next_frame();
}

// The game saves and asks to quit; an isolated or unplayable game ignores lifecycle events, and its window
// must still close.
void GameWindow::_close_requested() {
    services_->game.on_lifecycle(LifecycleEvent::close_requested);
    if (!quitting_) {
        quitting_ = true;
        QCoreApplication::quit();
    }
}

double GameWindow::_fitting_scale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0.5;
    const QRect area = screen->availableGeometry();
    // Leave room for the window frame and panels.
    const double by_height = area.height() * 0.92 / scale::CANVAS_HEIGHT;
    const double by_width = area.width() * 0.96 / scale::CANVAS_WIDTH;
    return std::clamp(std::min(by_height, by_width), 0.2, 1.0);
}

}  // namespace dd
