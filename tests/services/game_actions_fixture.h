#pragma once
// A new game ready for the player's actions, with the record of what it sent out cleared.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/game_fixture.h"

namespace dd::testing {

inline std::filesystem::path actions_content(const std::string& name) {
    return std::filesystem::path(DD_FIXTURES_DIR) / "game_actions" / name;
}

// An amount equal to `expected` within a part in a billion; zero only when exactly zero.
inline ::testing::AssertionResult is_amount(const BigNum& value, double expected) {
    if (value.eq_approx(BigNum::from_float(expected), 1e-9) || (value.is_zero() && expected == 0.0)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the amount is " << value.to_float() << " (m " << value.m() << ", e "
                                         << value.e() << "), not " << expected;
}

class ActionsTest : public GameTest {
protected:
    // A new game on that content, past the sound board's start-up cooldowns, with nothing recorded yet.
    // The save directory is the test's own unless another is named.
    GameWorld& new_game(const std::filesystem::path& content_root, std::optional<std::filesystem::path> save_dir = {}) {
        world.reset();
        world = std::make_unique<GameWorld>(content_root, save_dir.value_or(data_dir), clock, false);
        world->game.start_new_game();
        settle();
        return *world;
    }
    // Lets every sound cooldown run out and forgets what was sent so far.
    void settle() {
        clock.advance(1.0);
        world->forget();
    }
    // Gives a venture copies as if they had been bought this run.
    void own(const std::string& business_id, std::int64_t copies) {
        set_up([&](SaveRecord& r) {
            venture_entry(r, business_id).owned = BigNum::from_int(copies);
            venture_entry(r, business_id).bought = BigNum::from_int(copies);
        });
    }

    const std::vector<Notice>& notices() const { return world->notices(); }
    std::vector<std::string> signals() const { return world->signals(); }
    std::vector<std::string> sounds() const { return world->sounds(); }
};

}  // namespace dd::testing
