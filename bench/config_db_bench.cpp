// The catalogue loads once at start, before the splash: this is what that costs, for the shipped content
// and for a folder with a fault in nearly every entry.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "services/config_db.h"

namespace {

void load(benchmark::State& state, const std::filesystem::path& root) {
    dd::ConfigDatabase config(root);
    for (auto _ : state) {
        config.load_all();
        benchmark::DoNotOptimize(config.playable);
    }
}

void BM_LoadShippedContent(benchmark::State& state) { load(state, DD_SOURCE_DIR); }
void BM_LoadFaultyContent(benchmark::State& state) {
    load(state, std::filesystem::path(DD_SOURCE_DIR) / "tests/fixtures/content/faults");
}

}  // namespace

BENCHMARK(BM_LoadShippedContent);
BENCHMARK(BM_LoadFaultyContent);
