// Reset advice: the next run's climb against this one's, with the core upgrades bought again at once.
#include "services/reset_advice.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/formulas.h"
#include "services/game_sim.h"

namespace dd {
namespace {

// The part of production the cores and the core upgrades set: what a reset changes for the whole next run.
BigNum climb_factor(const ConfigDatabase& config, const BigNum& cores, const IdSet& core_upgrades) {
    const UpgradeEffects effects = UpgradeEffects::gather(config, core_upgrades);
    return Formulas::core_factor(cores, config.economy.core_bonus_per_core, effects.core_potency)
        .mul_float(effects.global_revenue * effects.global_speed);
}

// Bought with cores on the cores page; a reset clears it like every upgrade, so the next run buys it again.
bool is_core_upgrade(const UpgradeRecord& upgrade) {
    return upgrade.persist == "prestige" && upgrade.currency.kind == Currency::Kind::cores;
}

// The core upgrades a player buys again at once after the reset, in catalogue order as the page lists them, each
// as soon as what it requires is bought; a core upgrade that asks for copies of a venture waits for the run.
IdSet rebuy(const ConfigDatabase& config, BigNum& cores, std::vector<std::string>& names) {
    IdSet bought;
    for (bool bought_one = true; bought_one;) {
        bought_one = false;
        for (const UpgradeRecord& upgrade : config.upgrades) {
            if (!is_core_upgrade(upgrade) || bought.contains(upgrade.id) || !upgrade.requires_business.empty() ||
                !cores.gte(upgrade.cost)) {
                continue;
            }
            const bool ready = std::all_of(upgrade.requires_upgrades.begin(), upgrade.requires_upgrades.end(),
                                           [&](const std::string& id) { return bought.contains(id); });
            if (!ready) continue;
            cores = cores.sub(upgrade.cost);
            bought.insert(upgrade.id);
            names.push_back(upgrade.name);
            bought_one = true;
        }
    }
    return bought;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
        text += names[i];
    }
    return text;
}

std::string times_text(const GameSim& game, double times) {
    return times < 100.0 ? fmt::format("{:.1f}", times) : game.display_text(BigNum::from_float(times));
}

std::string sentence_of(const GameSim& game, const ResetAdvice& advice) {
    const std::string rebought =
        advice.rebought.empty() ? "" : fmt::format(", with {} bought again at once", joined(advice.rebought));
    if (advice.pays) {
        return fmt::format("A reset pays: the next run would climb {} times as fast as this one{}.",
                           times_text(game, advice.speedup), rebought);
    }
    return fmt::format("A reset does not pay yet: the next run would climb {} times as fast as this one{}, and it "
                       "pays from {:g} times.",
                       times_text(game, advice.speedup), rebought, RESET_PAYS_AT);
}

}  // namespace

ResetAdvice reset_advice(const GameSim& game) {
    const ConfigDatabase& config = game.config();
    const PrestigePreview preview = game.prestige_preview();
    ResetAdvice advice;
    if (!preview.can()) {
        advice.sentence = fmt::format("A reset pays once this run can claim {}.",
                                      game.format_cores(BigNum::from_float(config.economy.min_prestige_gain)));
        return advice;
    }
    IdSet held_upgrades;
    for (const UpgradeRecord& upgrade : config.upgrades) {
        if (is_core_upgrade(upgrade) && game.state().purchased.contains(upgrade.id)) held_upgrades.insert(upgrade.id);
    }
    const BigNum now = climb_factor(config, game.state().cores, held_upgrades);
    advice.cores_left = game.state().cores.add(preview.gain);
    const IdSet rebought = rebuy(config, advice.cores_left, advice.rebought);
    const BigNum after = climb_factor(config, advice.cores_left, rebought);
    advice.speedup = after.div(now).to_float();
    advice.pays = advice.speedup >= RESET_PAYS_AT;
    advice.sentence = sentence_of(game, advice);
    return advice;
}

}  // namespace dd
