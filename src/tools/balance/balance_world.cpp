#include "tools/balance/balance_world.h"

#include <atomic>
#include <string>
#include <system_error>
#include <unistd.h>

namespace dd::sim {

BalanceWorld::BalanceWorld(const std::filesystem::path& content_root)
    : config(content_root), saves(loaded_environment(), clock), sound(mixer, clock), game(config, saves, sound, clock) {
    game.start();
}

BalanceWorld::~BalanceWorld() {
    std::error_code ignored;
    std::filesystem::remove_all(environment_.data_dir, ignored);
}

// One folder per world, so runs in parallel processes or in one test process never share a save. A memory-backed
// folder when there is one: every save is synced to disk, and a run saves thousands of times.
std::filesystem::path BalanceWorld::fresh_data_dir() {
    static std::atomic<int> counter{0};
    std::error_code error;
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, error)) base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    return base / ("dd_balance_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
}

// The catalogue loads before the save store starts, as in the program.
const FixedEnvironment& BalanceWorld::loaded_environment() {
    config.load_all();
    environment_.data_dir = fresh_data_dir();
    std::error_code ignored;
    std::filesystem::remove_all(environment_.data_dir, ignored);
    return environment_;
}

}  // namespace dd::sim
