#pragma once
// What one more copy of each venture is worth to a planning player, asked of the game's own rules.
#include <vector>

#include "services/game_sim.h"

namespace dd::sim {

// Caps per second that one more copy of each venture (in chain order) adds once `horizon` seconds have passed:
// a caps-paying copy adds its payout rate at once; a copy that returns copies of the venture before it adds what
// those returned copies would earn, collected over the horizon. Measured by adding copies for a moment and asking
// the game, so milestones, upgrades, cores and the cycle stretch all count; the state is left as it was.
std::vector<double> copy_worth(GameSim& game, double horizon);

// The caps per second a purchase of one copy of the venture at `index` gains, net of the copies of the venture
// before it that the purchase spends.
double purchase_gain(GameSim& game, const std::vector<double>& worth, std::size_t index);

}  // namespace dd::sim
