// The main screen's cost per frame with the ventures page showing every card of a mid-game run, and with each
// row page showing. Run it at a phone's pixel density with QT_SCALE_FACTOR (3 for a 1080 x 1920 phone); the
// layout stays 1080 x 1920 units at one pixel each unless `--scale FACTOR` maps units to pixels as the game's
// option does (`QT_SCALE_FACTOR=3 main_screen_bench --scale 0.3333` is the phone: 360 x 640 at density 3).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/screen_rig.h"
#include "core/frame_wait.h"
#include "platform/fault_injecting_file_system.h"
#include "platform/memory_file_system.h"
#include "services/record_edit.h"
#include "platform/qt_runtime_dir_warning.h"
#include "ui/scale.h"

namespace {

namespace fs = std::filesystem;
constexpr double FRAME = 1.0 / 60.0;

double resident_mib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

// One shown screen for all benchmarks, as the player has it after the splash.
struct Shown {
    fs::path data = fs::temp_directory_path() / ("dustmarch-screen-bench-" + std::to_string(::getpid()));
    std::unique_ptr<dd::ScreenRig> rig;
    double rss_mib = 0.0;

    Shown() {
        fs::remove_all(data);
        rig = std::make_unique<dd::ScreenRig>(DD_SOURCE_DIR, data);
        dd::play_mid_game(rig->game());
        rig->screen().show();
        rig->open();
        rig->pass_splash();
        for (int i = 0; i < 30; ++i) rig->frame(FRAME);
        QCoreApplication::processEvents();
        rss_mib = resident_mib();
    }
    ~Shown() {
        rig.reset();
        fs::remove_all(data);
    }
};

// Made on first use and dropped before the application object goes.
std::unique_ptr<Shown> g_shown;

Shown& shown() {
    if (!g_shown) g_shown = std::make_unique<Shown>();
    return *g_shown;
}

// The screen's frame handler alone: header and every card refreshed from a game that moved on. Progress bars
// repaint themselves at once when their fill moves, so that part of the drawing is in this figure too.
void BM_FrameHandler(benchmark::State& state) {
    Shown& s = shown();
    for (auto _ : state) {
        s.rig->clock().advance(FRAME);
        s.rig->game().frame(FRAME);
        QCoreApplication::processEvents();  // the last frame's repaint and animations, outside the measure
        const auto start = std::chrono::steady_clock::now();
        s.rig->screen().frame(FRAME);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["rss_mib"] = s.rss_mib;
    state.counters["cards"] = static_cast<double>(s.rig->game().state().runtimes.size());
}
BENCHMARK(BM_FrameHandler)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The frame as the player gets it: game, screen, and the repaint it causes on the shown window.
void BM_PlayerFrame(benchmark::State& state) {
    Shown& s = shown();
    for (auto _ : state) {
        s.rig->frame(FRAME);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

// One second of play as the window runs it, the frames' own work and the repaints they cause: a frame every
// 16 ms as a fixed tick gives them (argument 0), or each frame when the screen says the next is due (1), as the
// window does. `frames` counts the wakeups of that second.
void BM_PlayedSecond(benchmark::State& state) {
    Shown& s = shown();
    const bool sleeping = state.range(0) == 1;
    double frames = 0, seconds = 0;
    for (auto _ : state) {
        for (double played = 0.0; played < 1.0; ++frames) {
            const double delta =
                sleeping ? dd::frame_wait::ms_until(s.rig->screen().seconds_to_next_frame()) / 1000.0 : FRAME;
            s.rig->frame(delta);
            QCoreApplication::processEvents();
            played += delta;
        }
        ++seconds;
    }
    state.counters["frames"] = frames / seconds;
}
BENCHMARK(BM_PlayedSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The frame handler with a row page showing: the header and that page's rows from their models. The argument is
// the page (1 upgrades, 2 managers, 3 cores); the ventures page is shown again afterwards.
void BM_FrameHandlerOnRowPage(benchmark::State& state) {
    Shown& s = shown();
    const int page = static_cast<int>(state.range(0));
    s.rig->screen()._show_page(page);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        s.rig->clock().advance(FRAME);
        s.rig->game().frame(FRAME);
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        s.rig->screen().frame(FRAME);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    s.rig->screen()._show_page(dd::MainScreen::VENTURES);
}
BENCHMARK(BM_FrameHandlerOnRowPage)
    ->Arg(dd::MainScreen::UPGRADES)
    ->Arg(dd::MainScreen::MANAGERS)
    ->Arg(dd::MainScreen::PRESTIGE)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Every pixel of the window drawn again into a fresh image, for reference; `device_pixels` is what one costs.
void BM_FullRepaint(benchmark::State& state) {
    Shown& s = shown();
    for (auto _ : state) benchmark::DoNotOptimize(s.rig->screen().grab());
    const QSize window = s.rig->screen().size() * s.rig->screen().devicePixelRatioF();
    state.counters["device_pixels"] = static_cast<double>(window.width()) * window.height();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

// Every pixel of the shown window drawn again into its own backing store, as a frame that changes everything is.
void BM_WindowRepaint(benchmark::State& state) {
    Shown& s = shown();
    for (auto _ : state) s.rig->screen().repaint();
}
BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMillisecond);

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A hundred purchases in a row, each followed by a frame, on a disk whose every sync takes 20 ms. The time is the
// screen's thread's: each purchase with the game's and the screen's frame handlers after it (the repaint they cause
// runs outside the measure). `worst_ms` is the slowest purchase and frame; `store_write_ms` one save written and
// waited for, which each purchase cost before saves left the screen's thread; `writes` how many saves the hundred
// purchases came to; `last_on_disk_ms` the wait from the last purchase until its save was on the disk.
void BM_PurchasesOnASlowDisk(benchmark::State& state) {
    dd::MemoryFileSystem memory;
    dd::FaultInjectingFileSystem slow(memory);
    slow.slow_syncs(std::chrono::milliseconds(20));
    dd::ScreenRig rig(DD_SOURCE_DIR, "/slow-disk", &slow);
    dd::GameSim& game = rig.game();
    dd::play_mid_game(game);
    dd::edit_as_record(game, [](dd::SaveRecord& record) { record.caps = dd::BigNum(1.0, 60); });
    rig.show_past_splash();
    const std::string first = game.config().businesses.front().id;

    game.settle_saves();
    std::size_t operations = slow.operations();
    const auto written = std::chrono::steady_clock::now();
    game.save_now();
    const double store_write = seconds_since(written);
    const std::size_t operations_per_write = slow.operations() - operations;

    double worst = 0.0;
    double last_on_disk = 0.0;
    std::size_t writes = 0;
    for (auto _ : state) {
        operations = slow.operations();
        double total = 0.0;
        for (int i = 0; i < 100; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.try_buy(first);
            rig.frame(FRAME);
            const double took = seconds_since(start);
            worst = std::max(worst, took);
            total += took;
            QCoreApplication::processEvents();
        }
        const auto last = std::chrono::steady_clock::now();
        game.settle_saves();
        last_on_disk = std::max(last_on_disk, seconds_since(last));
        writes = (slow.operations() - operations) / operations_per_write;
        state.SetIterationTime(total / 100.0);
    }
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["store_write_ms"] = store_write * 1e3;
    state.counters["writes"] = static_cast<double>(writes);
    state.counters["last_on_disk_ms"] = last_on_disk * 1e3;
}
BENCHMARK(BM_PurchasesOnASlowDisk)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != "--scale") continue;
        dd::scale::set_factor(std::atof(argv[i + 1]));
        std::copy(argv + i + 2, argv + argc, argv + i);
        argc -= 2;
        break;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    dd::drop_runtime_dir_warning();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_shown.reset();
    return 0;
}
