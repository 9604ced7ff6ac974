// Each venture's marginal rates, measured by adding copies for a moment, and the worth and gain of a purchase.
#include "tools/balance/balance_worth.h"

#include <algorithm>
#include <string>

namespace dd::sim {
namespace {

MarginalRates rates_of(const GameSim& game, const std::string& id, const BigNum& owned) {
    MarginalRates rates;
    const CycleYield cycle = game.yield_with(id, owned);
    if (!(cycle.duration > 0.0)) return rates;
    if (game.pays_caps(id)) rates.caps = cycle.payout.to_float() / cycle.duration;
    if (!game.previous_id(id).empty()) rates.copies = cycle.returned.to_float() / cycle.duration;
    return rates;
}

// The change of each rate per added copy, measured over a step of about one percent of the pile.
MarginalRates marginal_of(const GameSim& game, const BusinessRuntime& runtime) {
    const BigNum held = runtime.owned;
    const double step = std::max(1.0, held.to_float() * 0.01);
    const MarginalRates before = rates_of(game, runtime.id, held);
    const MarginalRates after = rates_of(game, runtime.id, held.add(BigNum::from_float(step)));
    return {(after.caps - before.caps) / step, (after.copies - before.copies) / step};
}

}  // namespace

std::vector<MarginalRates> marginal_rates(const GameSim& game) {
    std::vector<MarginalRates> rates;
    rates.reserve(game.state().runtimes.size());
    for (const BusinessRuntime& runtime : game.state().runtimes) rates.push_back(marginal_of(game, runtime));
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
    const std::string& id = game.state().runtimes[index].id;
    return worth[index] - game.copy_unit_cost(id).to_float() * worth[index - 1];
}

}  // namespace dd::sim
