// The questions the screens and the frame ask of the game, on the shipped content at its richest:
// every venture held deep under a foreman, every manager hired and every upgrade bought.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/environment.h"
#include "platform/manual_clock.h"
#include "platform/silent_mixer.h"
#include "services/game_sim.h"
#include "services/record_edit.h"
#include "services/service_stack.h"

namespace dd {
namespace {

// The shipped content, or the content root that DD_BENCH_CONTENT names, so a designer can time their own.
std::filesystem::path content_root() {
    const char* chosen = std::getenv("DD_BENCH_CONTENT");
    return chosen != nullptr ? std::filesystem::path(chosen) : std::filesystem::path(DD_SOURCE_DIR);
}

FixedEnvironment bench_environment() {
    FixedEnvironment environment;
    environment.data_dir = std::filesystem::temp_directory_path() / "dd_game_sim_bench";
    return environment;
}

struct RichGame {
    RichGame() {
        game.start_new_game();
        edit_as_record(game, [this](SaveRecord& record) {
            for (const UpgradeRecord& upgrade : config.upgrades) record.upgrades.push_back(upgrade.id);
            for (const ManagerRecord& manager : config.managers) record.managers.push_back(manager.id);
            for (const BusinessRecord& business : config.businesses) {
                SaveBusiness& runtime = venture_entry(record, business.id);
                runtime.owned = runtime.bought = BigNum::from_int(1000);
                runtime.has_manager = runtime.running = true;
            }
        });
    }
    ~RichGame() {
        std::error_code ignored;
        std::filesystem::remove_all(environment.data_dir, ignored);
    }

    // False, with the reason given to the benchmark, when the shipped content cannot be played.
    bool usable(benchmark::State& state) const {
        if (config.playable && !config.businesses.empty()) return true;
        state.SkipWithError("the shipped content under data/ is missing or unplayable");
        return false;
    }

    FixedEnvironment environment = bench_environment();
    ManualClock clock{1'800'000'000};
    ServiceStack stack{content_root(), environment, clock, std::make_unique<SilentMixer>()};
    const ConfigDatabase& config = stack.config;
    GameSim& game = stack.game;
};

void BM_CapsPerSecond(benchmark::State& state) {
    RichGame rich;
    if (!rich.usable(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(rich.game.caps_per_second());
}
BENCHMARK(BM_CapsPerSecond);

// Asks one question of every venture of the chain per iteration.
template <typename Ask>
void ask_every_venture(benchmark::State& state, Ask ask) {
    RichGame rich;
    if (!rich.usable(state)) return;
    for (auto _ : state) {
        for (const BusinessRecord& business : rich.config.businesses) ask(rich.game, business.id);
    }
}

void BM_CyclePayoutEveryVenture(benchmark::State& state) {
    ask_every_venture(state, [](const GameSim& game, const std::string& id) {
        benchmark::DoNotOptimize(game.cycle_payout(id));
    });
}
BENCHMARK(BM_CyclePayoutEveryVenture);

void BM_CycleReturnEveryVenture(benchmark::State& state) {
    ask_every_venture(state, [](const GameSim& game, const std::string& id) {
        benchmark::DoNotOptimize(game.cycle_return(id, 1));
    });
}
BENCHMARK(BM_CycleReturnEveryVenture);

void BM_PricesEveryVenture(benchmark::State& state) {
    ask_every_venture(state, [](const GameSim& game, const std::string& id) {
        benchmark::DoNotOptimize(game.unit_cost(id));
        benchmark::DoNotOptimize(game.copy_unit_cost(id));
        benchmark::DoNotOptimize(game.return_per_copy(id));
    });
}
BENCHMARK(BM_PricesEveryVenture);

// Everything a venture card asks for, for every venture: the pass the screen makes each frame.
void BM_FullPassOverTheChain(benchmark::State& state) {
    ask_every_venture(state, [](const GameSim& game, const std::string& id) {
        benchmark::DoNotOptimize(game.is_unlocked(id));
        benchmark::DoNotOptimize(game.cycle_duration(id));
        benchmark::DoNotOptimize(game.cycle_payout(id));
        benchmark::DoNotOptimize(game.cycle_return(id, 1));
        benchmark::DoNotOptimize(game.unit_cost(id));
        benchmark::DoNotOptimize(game.copy_unit_cost(id));
        benchmark::DoNotOptimize(game.next_milestone(id));
        benchmark::DoNotOptimize(game.reward_text(id, game.cycle_payout(id), game.cycle_return(id, 1)));
    });
}
BENCHMARK(BM_FullPassOverTheChain)->Unit(benchmark::kMicrosecond);

// The production half of a frame; the autosave half is a file write, timed with the save store.
void BM_ProductionFrame(benchmark::State& state) {
    RichGame rich;
    if (!rich.usable(state)) return;
    for (auto _ : state) rich.game.tick(1.0 / 60.0);
}
BENCHMARK(BM_ProductionFrame);

// An absence costs the same whatever its length: cycles are counted by division, never looped.
void BM_ApplyElapsed(benchmark::State& state) {
    RichGame rich;
    if (!rich.usable(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(rich.game.apply_elapsed(state.range(0)));
}
BENCHMARK(BM_ApplyElapsed)->Arg(60)->Arg(3600)->Arg(43200);

}  // namespace
}  // namespace dd
