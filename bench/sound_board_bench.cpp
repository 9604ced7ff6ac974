// Cost of rendering the sound bank, starting the sound board and playing effects, with allocations per play counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/manual_clock.h"
#include "platform/silent_mixer.h"
#include "services/sound_bank.h"
#include "services/sound_board.h"

// Counts every allocation in this program, so the play benchmark can show that playing allocates nothing.
namespace {
std::atomic<long> allocations{0};
}

// Kept out of line so the compiler does not pair the malloc inside with the library's sized delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace dd {
namespace {

void BM_RenderSoundBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(render_sound_bank());
}
BENCHMARK(BM_RenderSoundBank)->Unit(benchmark::kMillisecond);

void BM_SoundBoardStartUp(benchmark::State& state) {
    ManualClock clock;
    for (auto _ : state) {
        SilentMixer mixer;
        SoundBoard board(mixer, clock);
        benchmark::DoNotOptimize(board.sfx_volume);
    }
}
BENCHMARK(BM_SoundBoardStartUp)->Unit(benchmark::kMillisecond);

void BM_Play(benchmark::State& state) {
    ManualClock clock;
    SilentMixer mixer;
    SoundBoard board(mixer, clock);
    const char* names[] = {"buy", "click", "collect", "deny"};
    int turn = 0;
    const long before = allocations.load();
    for (auto _ : state) {
        board.play(names[turn], 0.0);
        turn = (turn + 1) & 3;
    }
    state.counters["allocations_per_play"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Play);

void BM_PlayDroppedByCooldown(benchmark::State& state) {
    ManualClock clock;
    SilentMixer mixer;
    SoundBoard board(mixer, clock);
    for (auto _ : state) board.play("collect", 0.35);
}
BENCHMARK(BM_PlayDroppedByCooldown);

}  // namespace
}  // namespace dd
