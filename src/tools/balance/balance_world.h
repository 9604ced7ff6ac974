// BalanceWorld: the game's four services for one balance run, saves held in memory and no sound.
#pragma once
// The game's four services for one balance run: the real rules, saves through the real store and codec but held in
// memory, a clock moved by hand and no sound.
#include <cstdint>
#include <filesystem>

#include "platform/environment.h"
#include "platform/manual_clock.h"
#include "platform/memory_file_system.h"
#include "services/game_sim.h"
#include "services/service_stack.h"

namespace dd::sim {

class BalanceWorld {
public:
    // Loads the content and boots a new game in normal mode, so saving and the offline rules run as for a player.
    explicit BalanceWorld(const std::filesystem::path& content_root);
    BalanceWorld(const BalanceWorld&) = delete;
    BalanceWorld& operator=(const BalanceWorld&) = delete;

    static constexpr std::int64_t START_UNIX = 1'800'000'000;

    ManualClock clock{START_UNIX};

private:
    FixedEnvironment environment_;
    // A run saves thousands of times; on a disk the synced renames would take most of its time.
    MemoryFileSystem files_;
    ServiceStack stack_;

public:
    const ConfigDatabase& config = stack_.config;
    GameSim& game = stack_.game;
};

}  // namespace dd::sim
