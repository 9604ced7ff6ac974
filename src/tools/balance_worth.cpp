#include "tools/balance_worth.h"

#include <algorithm>
#include <string>

namespace dd::sim {
namespace {

struct Rates {
    double caps = 0.0;    // caps per second paid by the venture's cycles
    double copies = 0.0;  // copies of the venture before it returned per second
};

Rates rates_of(const GameSim& game, const std::string& id) {
    Rates rates;
    const double duration = game.cycle_duration(id);
    if (!(duration > 0.0)) return rates;
    if (game.pays_caps(id)) rates.caps = game.cycle_payout(id).to_float() / duration;
    if (!game.previous_id(id).empty()) rates.copies = game.cycle_return(id, 1).to_float() / duration;
    return rates;
}

// The change of each rate per added copy, measured over a step of about one percent of the pile.
Rates marginal_rates(GameSim& game, BusinessRuntime& runtime) {
    const BigNum held = runtime.owned;
    const double step = std::max(1.0, held.to_float() * 0.01);
    const Rates before = rates_of(game, runtime.id);
    runtime.owned = held.add(BigNum::from_float(step));
    const Rates after = rates_of(game, runtime.id);
    runtime.owned = held;
    return {(after.caps - before.caps) / step, (after.copies - before.copies) / step};
}

}  // namespace

std::vector<double> copy_worth(GameSim& game, double horizon) {
    std::vector<double> worth;
    worth.reserve(game.runtimes.size());
    for (BusinessRuntime& runtime : game.runtimes) {
        const Rates marginal = marginal_rates(game, runtime);
        const double below = worth.empty() ? 0.0 : worth.back();
        worth.push_back(marginal.caps + horizon * marginal.copies * below);
    }
    return worth;
}

double purchase_gain(GameSim& game, const std::vector<double>& worth, std::size_t index) {
    if (index >= worth.size()) return 0.0;
    if (index == 0) return worth[0];
    const std::string& id = game.runtimes[index].id;
    return worth[index] - game._copy_unit_cost(id).to_float() * worth[index - 1];
}

}  // namespace dd::sim
