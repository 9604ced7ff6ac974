// Nanoseconds per BigNum operation, over the same operands as the break_infinity.js benchmark it is
// compared with: seeded mulberry32 (seed 0x5EED1234), 4096 pairs drawn in the same order, set "lo" with
// magnitudes 1e0 to 1e300 built from floats, set "hi" with 1e300 to 1e3000 built from mantissa and exponent,
// and a "near" operand within 15 orders of each first operand. One pass runs an operation over all pairs and
// folds every result into a checksum (whole numbers, exponents among them, into a whole number, as the
// peer's engine does with small integers); items are counted so that each figure is per operation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/big_num.h"
#include "core/big_num_formula.h"

namespace {

using dd::BigNum;

constexpr int N = 4096;

class Mulberry32 {
public:
    explicit Mulberry32(std::uint32_t seed) : state_(seed) {}
    double next() {
        state_ += 0x6D2B79F5u;
        std::uint32_t t = (state_ ^ (state_ >> 15)) * (1u | state_);
        t = (t + ((t ^ (t >> 7)) * (61u | t))) ^ t;
        return static_cast<double>(t ^ (t >> 14)) / 4294967296.0;
    }

private:
    std::uint32_t state_;
};

// The correctly rounded double of 10^e, as the peer's Number('1e' + e).
double power_of_ten(int e) { return std::strtod(("1e" + std::to_string(e)).c_str(), nullptr); }

struct OperandSet {
    std::vector<BigNum> a, b, near;
    std::vector<double> floats;  // the float each "a" was built from (set lo only)
};

// The operands of one pass, as the peer's loops hold them: in locals, so no call can make them reload.
struct Operands {
    const BigNum* a;
    const BigNum* b;
    const BigNum* near;
    const double* floats;
};

OperandSet make_set(Mulberry32& rand, int e0, int span, bool from_floats) {
    OperandSet s;
    const auto build = [&](double m, int e) {
        return from_floats ? BigNum::from_float(m * power_of_ten(e)) : BigNum(m, e);
    };
    for (int i = 0; i < N; ++i) {
        const int ea = e0 + static_cast<int>(std::floor(rand.next() * span));
        const double ma = 1 + 9 * rand.next();
        const int eb = e0 + static_cast<int>(std::floor(rand.next() * span));
        const double mb = 1 + 9 * rand.next();
        const int d = static_cast<int>(std::floor(rand.next() * 31)) - 15;
        const double mn = 1 + 9 * rand.next();
        const int en = std::clamp(ea + d, e0, e0 + span - 1);
        s.a.push_back(build(ma, ea));
        s.b.push_back(build(mb, eb));
        s.near.push_back(build(mn, en));
        s.floats.push_back(from_floats ? ma * power_of_ten(ea) : 0.0);
    }
    return s;
}

struct Sets {
    OperandSet lo, hi;
};

const Sets& sets() {
    static const Sets built = [] {
        Mulberry32 rand(0x5EED1234u);
        OperandSet lo = make_set(rand, 0, 300, true);
        OperandSet hi = make_set(rand, 300, 2700, false);
        return Sets{std::move(lo), std::move(hi)};
    }();
    return built;
}

Operands set_of(const benchmark::State& state) {
    const OperandSet& s = state.range(0) == 0 ? sets().lo : sets().hi;
    return {s.a.data(), s.b.data(), s.near.data(), s.floats.data()};
}

// Mantissas and exponents are summed apart (the exponents as whole numbers) and joined at the end.
struct Fold {
    double mantissas = 0.0;
    std::int64_t exponents = 0;
    void add(double m, std::int64_t e) {
        mantissas += m;
        exponents += e;
    }
    void add(const BigNum& r) { add(r.m(), r.e()); }
    void add(const dd::big_num_formula::Parts& r) { add(r.m, r.e); }
    double total() const { return mantissas + static_cast<double>(exponents); }
};

// Runs one pass per iteration and reports the checksum of the last pass.
template <typename Pass>
void run(benchmark::State& state, Pass pass) {
    double checksum = 0.0;
    for (auto _ : state) {
        checksum = pass();
        benchmark::DoNotOptimize(checksum);
    }
    state.SetItemsProcessed(state.iterations() * N);
    state.counters["ns_per_op"] = benchmark::Counter(static_cast<double>(state.iterations()) * N,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["checksum"] = checksum;
}

// The harness alone: loads both operands and folds two fields, no operation.
void BM_loop_baseline(benchmark::State& state) {
    const Operands s = set_of(state);
    run(state, [&] {
        Fold acc;
        for (int i = 0; i < N; ++i) acc.add(s.a[i].m(), s.b[i].e());
        return acc.total();
    });
}

// A pass of an operation that gives a value (or the formula's parts of one), folding each result's mantissa
// and exponent.
template <typename Operation>
void run_folding(benchmark::State& state, Operation operation) {
    const Operands s = set_of(state);
    run(state, [&] {
        Fold acc;
        for (int i = 0; i < N; ++i) acc.add(operation(s, i));
        return acc.total();
    });
}

void BM_add(benchmark::State& state) {
    run_folding(state, [](const Operands& s, int i) { return s.a[i].add(s.b[i]); });
}

void BM_add_near(benchmark::State& state) {
    run_folding(state, [](const Operands& s, int i) { return s.a[i].add(s.near[i]); });
}

void BM_mul(benchmark::State& state) {
    run_folding(state, [](const Operands& s, int i) { return s.a[i].mul(s.b[i]); });
}

// The same operations as the rules' formula computes them, log and pow on every mantissa that leaves its
// range, with no shortcut: the figure BigNum's own operations are compared with, in the same run.
void BM_mul_formula(benchmark::State& state) {
    run_folding(state, [](const Operands& s, int i) { return dd::big_num_formula::mul(s.a[i], s.b[i]); });
}

void BM_from_float_formula(benchmark::State& state) {
    run_folding(state, [](const Operands& s, int i) { return dd::big_num_formula::normalised(s.floats[i], 0); });
}

void BM_cmp(benchmark::State& state) {
    const Operands s = set_of(state);
    run(state, [&] {
        std::int64_t acc = 0;
        for (int i = 0; i < N; ++i) acc += s.a[i].cmp(s.b[i]) * ((i & 7) + 1);
        return static_cast<double>(acc);
    });
}

void BM_gte(benchmark::State& state) {
    const Operands s = set_of(state);
    run(state, [&] {
        std::int64_t acc = 0;
        for (int i = 0; i < N; ++i)
            if (s.a[i].gte(s.b[i])) acc += (i & 7) + 1;
        return static_cast<double>(acc);
    });
}

void BM_floored(benchmark::State& state) {
    run_folding(state, [](const Operands& s, int i) { return s.a[i].floored(); });
}

void BM_to_display(benchmark::State& state) {
    const Operands s = set_of(state);
    run(state, [&] {
        double acc = 0.0;
        for (int i = 0; i < N; ++i) {
            const std::string text = s.a[i].to_display();
            acc += static_cast<double>(text.size()) + text[0];
        }
        return acc;
    });
}

void BM_from_float(benchmark::State& state) {
    run_folding(state, [](const Operands& s, int i) { return BigNum::from_float(s.floats[i]); });
}

// Argument 0 is set lo, 1 is set hi; floats cannot hold the magnitudes of set hi.
BENCHMARK(BM_loop_baseline)->Arg(0)->Arg(1);
BENCHMARK(BM_add)->Arg(0)->Arg(1);
BENCHMARK(BM_add_near)->Arg(0)->Arg(1);
BENCHMARK(BM_mul)->Arg(0)->Arg(1);
BENCHMARK(BM_mul_formula)->Arg(0)->Arg(1);
BENCHMARK(BM_cmp)->Arg(0)->Arg(1);
BENCHMARK(BM_gte)->Arg(0)->Arg(1);
BENCHMARK(BM_floored)->Arg(0)->Arg(1);
BENCHMARK(BM_to_display)->Arg(0)->Arg(1);
BENCHMARK(BM_from_float)->Arg(0);
BENCHMARK(BM_from_float_formula)->Arg(0);

}  // namespace
