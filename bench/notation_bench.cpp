// The text of an amount in each notation, over amounts of every named scale: what one card's refresh pays per
// amount it shows. Named is the display text itself; the others should cost no more.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/notation.h"

namespace {

std::vector<dd::BigNum> amounts() {
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<std::int64_t> exponent(0, 130);
    std::vector<dd::BigNum> values;
    for (int i = 0; i < 1024; ++i) values.emplace_back(mantissa(rng), exponent(rng));
    return values;
}

void BM_display_in(benchmark::State& state) {
    const auto notation = static_cast<dd::Notation>(state.range(0));
    const std::vector<dd::BigNum> values = amounts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dd::display_in(values[i++ & 1023], notation));
    }
    state.SetLabel(std::string(dd::notation_key(notation)));
}

BENCHMARK(BM_display_in)->DenseRange(0, 3);

}  // namespace
