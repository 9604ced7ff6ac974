// Building the balance world's services and booting a new game in normal mode.
#include "tools/balance/balance_world.h"

#include <memory>

#include "platform/silent_mixer.h"

namespace dd::sim {

namespace {

FixedEnvironment balance_environment() {
    FixedEnvironment environment;
    environment.data_dir = "/balance";
    return environment;
}

}  // namespace

BalanceWorld::BalanceWorld(const std::filesystem::path& content_root)
    : environment_(balance_environment()),
      stack_(content_root, environment_, clock, std::make_unique<SilentMixer>(), {}, &files_) {
    game.start();
}

}  // namespace dd::sim
