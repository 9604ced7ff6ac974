#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/manual_clock.h"
#include "platform/recording_mixer.h"
#include "services/record_edit.h"
#include "services/service_stack.h"

namespace dd::testing {

inline const std::filesystem::path UI_CONTENT = std::filesystem::path(DD_FIXTURES_DIR) / "ui/content";
inline const std::filesystem::path UI_BROKEN_CONTENT = std::filesystem::path(DD_FIXTURES_DIR) / "ui/broken";

// A fresh folder for one test's save files, removed with it.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("dustmarch-ui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// The real services booted from an empty save folder on a clock moved by hand: a new game that plays.
struct GameFixture {
    TempDir data;
    ManualClock clock{1'800'000'000};
    FixedEnvironment environment;
    std::unique_ptr<ServiceStack> stack;

    explicit GameFixture(const std::filesystem::path& content = UI_CONTENT) {
        environment.data_dir = data.path;
        stack = std::make_unique<ServiceStack>(content, environment, clock, std::make_unique<RecordingMixer>());
        stack->game.start();
    }
    GameSim& game() { return stack->game; }
    void run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds; t += step) {
            clock.advance(step);
            game().frame(step);
        }
    }
};

}  // namespace dd::testing
