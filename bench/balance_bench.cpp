// Game hours that dustmarch-sim balance simulates per second of wall-clock time, on the shipped content.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "tools/balance/balance_ledger_report.h"
#include "tools/balance/balance_simulation.h"

namespace dd::sim {
namespace {

constexpr double HOURS = 72.0;
constexpr double FORTNIGHT_HOURS = 14 * 24.0;
constexpr double EIGHT_WEEKS_HOURS = 60 * 24.0;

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

// The eight-week target on what arrives, for the idle player looking in hourly (seed 1), as counters beside the
// time a run takes: the share of looks with nothing arrived (target 0), the longest cycle of a venture that pays
// caps in hours (at most 1), the share of runs that re-earn the previous run's caps within 70% of its length
// (target 1), the days with nothing new (target 0), the days from day 4 whose end shows more than 100 times the
// caps per second of the day before (target 0), the day of the first Trade Network (4 to 5) and log10 of the
// cores held at day 60 (below 12).
void BM_BalanceHourly60DaysTarget(benchmark::State& state) {
    BalanceSettings settings;
    settings.strategy = Strategy::idle;
    settings.hours = EIGHT_WEEKS_HOURS;
    BalanceResult result;
    for (auto _ : state) {
        result = simulate(std::filesystem::path(DD_SOURCE_DIR), settings);
        benchmark::DoNotOptimize(result.steps);
    }
    const Ledger& ledger = result.ledger;
    double looks = 0, dry = 0, longest = 0, within = 0, weighed = 0, empty_days = 0;
    for (std::size_t index = 0; index < ledger.runs.size(); ++index) {
        const RunRecord& run = ledger.runs[index];
        looks += run.arrivals.looks;
        dry += run.arrivals.dry_looks;
        longest = std::max(longest, run.arrivals.longest_caps_cycle_seconds / 3600.0);
        if (index == 0 || !ledger.runs[index - 1].reset_seconds || (!run.reset_seconds && !run.previous_total_seconds)) {
            continue;
        }
        ++weighed;
        if (share_of_previous_run(ledger, index).value_or(1e9) <= 0.7) ++within;
    }
    double rises = 0, network_days = 0;
    for (std::size_t index = 0; index < ledger.days.size(); ++index) {
        const DayRecord& day = ledger.days[index];
        empty_days += day.new_things == 0 ? 1 : 0;
        if (index == 0 || day.day < 4) continue;
        const BigNum& before = ledger.days[index - 1].caps_per_second;
        if (!before.is_zero() && day.caps_per_second.gt(before.mul_float(100.0))) ++rises;
    }
    for (const RunRecord& run : ledger.runs) {
        if (run.trade_network_seconds) {
            network_days = *run.trade_network_seconds / 86400.0;
            break;
        }
    }
    state.counters["dry_look_share"] = looks > 0 ? dry / looks : 0.0;
    state.counters["longest_caps_cycle_h"] = longest;
    state.counters["re_earn_within_70_share"] = weighed > 0 ? within / weighed : 0.0;
    state.counters["days_with_nothing_new"] = empty_days;
    state.counters["days_rising_above_100x"] = rises;
    state.counters["trade_network_day"] = network_days;
    state.counters["log10_cores_day_60"] =
        ledger.days.empty() || ledger.days.back().cores_held.is_zero() ? 0.0 : ledger.days.back().cores_held.log10_value();
}
BENCHMARK(BM_BalanceHourly60DaysTarget)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace dd::sim
