// A whole balance run, its strategy and stepping, and what it brings back.
#pragma once
// A whole balance run: a bot plays the real game on the fake clock, and time jumps from one cycle end to the next.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/balance/balance_bot.h"
#include "tools/balance/balance_ledger.h"
#include "tools/balance/balance_timeline.h"

namespace dd::sim {

enum class Strategy {
    greedy,  // plays without a break
    idle,    // looks in now and then, and plays a new run through for its first minutes; the time away is
             // credited by the offline rules
};

enum class Stepping {
    jumps,   // straight to the next moment something can change
    frames,  // one frame at a time, as the program runs; for checking the jumps
};

struct BalanceSettings {
    Strategy strategy = Strategy::greedy;
    double hours = 72.0;
    double checkin_minutes = 60.0;
    std::uint64_t seed = 1;
    BotSettings bot;
    Stepping stepping = Stepping::jumps;
    double frame_seconds = 1.0 / 60.0;
};

struct BalanceResult {
    Timeline timeline;
    Ledger ledger;
    double simulated_seconds = 0.0;
    std::int64_t steps = 0;  // ticks, frames and absences the game was advanced by
};

// Called now and then with the share of the run that is done, from 0 to 1.
using ProgressSeam = std::function<void(double done)>;

// Plays one run on the content under `content_root`; the content must be playable.
BalanceResult simulate(const std::filesystem::path& content_root, const BalanceSettings& settings,
                       const ProgressSeam& progress = {});

}  // namespace dd::sim
