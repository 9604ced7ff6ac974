// Game hours that dustmarch-sim balance simulates per second of wall-clock time, on the shipped content.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "tools/balance/balance_simulation.h"

namespace dd::sim {
namespace {

constexpr double HOURS = 72.0;
constexpr double FORTNIGHT_HOURS = 14 * 24.0;

void run(benchmark::State& state, Strategy strategy, double hours = HOURS) {
    BalanceSettings settings;
    settings.strategy = strategy;
    settings.hours = hours;
    for (auto _ : state) {
        const BalanceResult result = simulate(std::filesystem::path(DD_SOURCE_DIR), settings);
        benchmark::DoNotOptimize(result.steps);
    }
    state.counters["game_hours_per_second"] =
        benchmark::Counter(hours * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BalanceGreedy72Hours(benchmark::State& state) { run(state, Strategy::greedy); }
void BM_BalanceIdle72Hours(benchmark::State& state) { run(state, Strategy::idle); }
BENCHMARK(BM_BalanceGreedy72Hours)->Unit(benchmark::kMillisecond);
// The long view a designer tunes the weeks after the first run with; saves are held in memory.
void BM_BalanceGreedy14Days(benchmark::State& state) { run(state, Strategy::greedy, FORTNIGHT_HOURS); }
BENCHMARK(BM_BalanceIdle72Hours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalanceGreedy14Days)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace dd::sim
