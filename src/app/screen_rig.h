// The whole screen on real services with a hand-moved clock and no sound, plus a mid-game run to show on it.
#pragma once
#include <filesystem>
#include <memory>

#include "platform/environment.h"
#include "platform/manual_clock.h"
#include "services/service_stack.h"
#include "ui/main_screen.h"

namespace dd {

// The whole screen on the real services, with a clock moved by hand and no sound: what the screenshots, the
// screen benchmark and the widget tests drive. The save files live in `data_dir`.
class ScreenRig {
public:
    // The saves go to the disk unless other files are given, such as a slow one for a benchmark.
    ScreenRig(const std::filesystem::path& content_root, const std::filesystem::path& data_dir,
              FileSystem* files = nullptr);

    GameSim& game() { return stack_->game; }
    MainScreen& screen() { return *screen_; }
    ManualClock& clock() { return clock_; }

    // Starts the screen and runs its first frame, which builds it; the splash still shows.
    void open();
    // Lets the splash's five seconds pass and closes it, as the player would see after start.
    void pass_splash();
    // Shows the window, starts the screen and lets the splash pass: the screen as a player first meets it.
    void show_past_splash();
    // One frame of the program: both clocks, the game, then the screen.
    void frame(double delta);

private:
    ManualClock clock_{1'800'000'000};
    FixedEnvironment environment_;
    std::unique_ptr<ServiceStack> stack_;
    std::unique_ptr<MainScreen> screen_;
};

// A run some way in: caps in the millions, several ventures owned, some running, the first ones automated.
void play_mid_game(GameSim& game);
// The mid-game run after many resets: a million cores held, and caps and this run's earnings so large that a
// reset would bring in amounts past the named scales.
void play_late_game(GameSim& game);

}  // namespace dd
