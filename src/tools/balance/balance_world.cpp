#include "tools/balance/balance_world.h"

namespace dd::sim {

BalanceWorld::BalanceWorld(const std::filesystem::path& content_root)
    : config(content_root), saves(loaded_environment(), clock, files_), sound(mixer, clock),
      game(config, saves, sound, clock) {
    game.start();
}

// The catalogue loads before the save store starts, as in the program.
const FixedEnvironment& BalanceWorld::loaded_environment() {
    config.load_all();
    environment_.data_dir = "/balance";
    return environment_;
}

}  // namespace dd::sim
