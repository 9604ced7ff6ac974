#include "tools/balance/balance_worth.h"

#include <algorithm>
#include <string>

namespace dd::sim {
namespace {

MarginalRates rates_of(const GameSim& game, const std::string& id) {
    MarginalRates rates;
    const double duration = game.cycle_duration(id);
    if (!(duration > 0.0)) return rates;
    if (game.pays_caps(id)) rates.caps = game.cycle_payout(id).to_float() / duration;
    if (!game.previous_id(id).empty()) rates.copies = game.cycle_return(id, 1).to_float() / duration;
    return rates;
}

// The change of each rate per added copy, measured over a step of about one percent of the pile.
MarginalRates marginal_of(GameSim& game, BusinessRuntime& runtime) {
    const BigNum held = runtime.owned;
    const double step = std::max(1.0, held.to_float() * 0.01);
    const MarginalRates before = rates_of(game, runtime.id);
    runtime.owned = held.add(BigNum::from_float(step));
    const MarginalRates after = rates_of(game, runtime.id);
    runtime.owned = held;
    return {(after.caps - before.caps) / step, (after.copies - before.copies) / step};
}

}  // namespace

std::vector<MarginalRates> marginal_rates(GameSim& game) {
    std::vector<MarginalRates> rates;
    rates.reserve(game.runtimes.size());
    for (BusinessRuntime& runtime : game.runtimes) rates.push_back(marginal_of(game, runtime));
    return rates;
}

std::vector<double> copy_worth(const std::vector<MarginalRates>& marginal, double horizon) {
    std::vector<double> worth;
    worth.reserve(marginal.size());
    for (const MarginalRates& rates : marginal) {
        const double below = worth.empty() ? 0.0 : worth.back();
        worth.push_back(rates.caps + horizon * rates.copies * below);
    }
    return worth;
}

double purchase_gain(const GameSim& game, const std::vector<double>& worth, std::size_t index) {
    if (index >= worth.size()) return 0.0;
    if (index == 0) return worth[0];
    const std::string& id = game.runtimes[index].id;
    return worth[index] - game._copy_unit_cost(id).to_float() * worth[index - 1];
}

}  // namespace dd::sim
