#pragma once
// The game's four services for one balance run: the real rules, saves in a throwaway folder, a clock moved by hand
// and no sound. The folder is removed when the world ends.
#include <cstdint>
#include <filesystem>

#include "platform/environment.h"
#include "platform/manual_clock.h"
#include "services/game_sim.h"
#include "services/service_stack.h"

namespace dd::sim {

class BalanceWorld {
public:
    // Loads the content and boots a new game in normal mode, so saving and the offline rules run as for a player.
    explicit BalanceWorld(const std::filesystem::path& content_root);
    ~BalanceWorld();
    BalanceWorld(const BalanceWorld&) = delete;
    BalanceWorld& operator=(const BalanceWorld&) = delete;

    static constexpr std::int64_t START_UNIX = 1'800'000'000;

    ManualClock clock{START_UNIX};

private:
    FixedEnvironment environment_;
    ServiceStack stack_;

public:
    GameSim& game = stack_.game;
};

}  // namespace dd::sim
