// The main screen's cost per frame with the ventures page showing every card of a mid-game run, and with each
// row page showing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/screen_rig.h"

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

// Every pixel of the window drawn again, for reference.
void BM_FullRepaint(benchmark::State& state) {
    Shown& s = shown();
    for (auto _ : state) benchmark::DoNotOptimize(s.rig->screen().grab());
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_shown.reset();
    return 0;
}
