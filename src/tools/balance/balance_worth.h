// What one more copy of each venture is worth to a planning player, asked of the game's own rules.
#pragma once
// What one more copy of each venture is worth to a planning player, asked of the game's own rules.
#include <vector>

#include "services/game_sim.h"

namespace dd::sim {

// The change one more copy of a venture makes to its rates.
struct MarginalRates {
    double caps = 0.0;    // caps per second paid by the venture's cycles
    double copies = 0.0;  // copies of the venture before it returned per second
};

// The marginal rates of every venture in chain order. Measured by adding copies for a moment and asking the
// game, so milestones, upgrades, cores and the cycle stretch all count; the state is left as it was.
std::vector<MarginalRates> marginal_rates(const GameSim& game);

// Caps per second that one more copy of each venture adds once `horizon` seconds have passed: a caps-paying copy
// adds its payout rate at once; a copy that returns copies of the venture before it adds what those returned
// copies would earn, collected over the horizon.
std::vector<double> copy_worth(const std::vector<MarginalRates>& marginal, double horizon);

// The caps per second a purchase of one copy of the venture at `index` gains, net of the copies of the venture
// before it that the purchase spends.
double purchase_gain(const GameSim& game, const std::vector<double>& worth, std::size_t index);

}  // namespace dd::sim
