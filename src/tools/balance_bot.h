#pragma once
// The player that the balance simulator puts in front of the game: it only calls the game's own actions.
#include <optional>
#include <string>

#include "services/game_sim.h"

namespace dd::sim {

struct BotSettings {
    double horizon_seconds = 24 * 3600.0;  // how far ahead the player weighs what returned copies will earn
    double prestige_at = 30.0;        // the fewest cores a reset must bring; a reset must also double the cores
};

class BalanceBot {
public:
    BalanceBot(GameSim& game, BotSettings settings);

    // The moves of one look at the game: a reset once it pays enough, taps on stopped ventures, every affordable
    // foreman and upgrade, then venture copies for as long as the best purchase can be paid. While saving for a
    // purchase the player only taps until the caps for it are there.
    void play();

private:
    // A purchase the player weighs: a foreman (saved for at once) or copies of a venture.
    struct Choice {
        std::string venture_id;
        std::string manager_id;  // empty for copies
        double seconds = 0.0;    // the wait for the caps plus the time the purchase takes to pay for itself
        BigNum price;            // in caps
        bool affordable = false;
    };

    void prestige_when_worth_it();
    void tap_stopped_ventures();
    void hire_affordable_foremen();
    void buy_affordable_upgrades();
    void buy_best_purchases();
    std::optional<Choice> best_choice();
    double wait_seconds(const BigNum& price, double caps_per_second) const;
    bool is_foreman(const ManagerRecord& manager) const;

    GameSim& game_;
    BotSettings settings_;
    std::optional<BigNum> saving_for_;  // the price of the purchase the caps are being saved for
};

}  // namespace dd::sim
