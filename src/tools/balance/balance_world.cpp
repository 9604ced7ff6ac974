#include "tools/balance/balance_world.h"

#include <memory>
#include <system_error>

#include "platform/fresh_data_dir.h"
#include "platform/silent_mixer.h"

namespace dd::sim {

namespace {

// One folder per world, so runs in parallel processes or in one test process never share a save.
FixedEnvironment balance_environment() {
    FixedEnvironment environment;
    environment.data_dir = fresh_data_dir("dd_balance", ScratchPlace::memory).value_or("/tmp/dd_balance");
    return environment;
}

}  // namespace

BalanceWorld::BalanceWorld(const std::filesystem::path& content_root)
    : environment_(balance_environment()),
      stack_(content_root, environment_, clock, std::make_unique<SilentMixer>()) {
    game.start();
}

BalanceWorld::~BalanceWorld() {
    std::error_code ignored;
    std::filesystem::remove_all(environment_.data_dir, ignored);
}

}  // namespace dd::sim
