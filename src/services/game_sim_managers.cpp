// Hiring managers and buying upgrades: the two purchases besides ventures.
#include <algorithm>
#include <vector>

#include <fmt/printf.h>

#include "services/game_sim.h"

namespace dd {

namespace {

// A separator goes in only once the text holds something, so an empty list gives an empty string,
// and the lines a and b become a, a newline, then b.
std::string joined_lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    return text;
}

}  // namespace

HireQuote GameSim::quote_hire(const std::string& manager_id) const {
    HireQuote quote;
    quote.manager = _config.manager_by_id.get(manager_id);
    // An unknown id leaves here with a null record and the refusal the quote was built with, so a
    // caller must check the quote before reading the record.
    if (quote.manager == nullptr) return quote;
    const ManagerRecord& manager = *quote.manager;
    const BusinessRuntime* runtime = _state.runtimes.find(manager.business_id);
    quote.hired = _state.hired_managers.contains(manager_id);
    // Only managers who are not foremen wait for the crew. The foremen are what completes it, so
    // asking the same of them would leave nobody who could be hired first.
    quote.crew_incomplete = !manager.is_foreman() && !first_managers_complete();
    quote.venture_locked = !is_unlocked(manager.business_id);
    // Stays false when the venture has no runtime, which is why the chain below tests the null
    // pointer as well.
    quote.venture_empty = runtime != nullptr && !runtime->has_copies();

    // The flags above are each set on their own, but the refusal names only the first that
    // applies. A hired manager whose venture has since run out of copies still reads as already
    // owned.
    if (quote.hired) {
        quote.refusal = Refusal::already_owned;
    } else if (quote.venture_locked) {
        quote.refusal = Refusal::venture_locked;
    } else if (runtime == nullptr || quote.venture_empty) {
        quote.refusal = Refusal::no_copies;
    } else if (quote.crew_incomplete) {
        quote.refusal = Refusal::crew_incomplete;
    } else if (!can_pay("caps", manager.cost)) {  // managers are always paid in caps
        quote.refusal = Refusal::short_of_caps;
    } else {
        quote.refusal = Refusal::none;
    }
    return quote;
}

// The quote is taken afresh here, so the price and balance just checked are the ones paid. Nothing
// in the state changes before the refusal is ruled out.
bool GameSim::try_hire(const std::string& manager_id) {
    const HireQuote quote = quote_hire(manager_id);
    if (!quote.can()) return _refuse(quote.refusal);

    const ManagerRecord& manager = *quote.manager;
    _pay("caps", manager.cost);
    _state.hired_managers.insert(manager_id);
    _refresh_tables();  // a price clerk changes the prices
    // Only a foreman touches the venture's runtime. The lookup is dereferenced directly because
    // quote_hire refuses with no_copies when the venture has no runtime.
    if (manager.is_foreman()) {
        // A cycle already under way keeps its progress and from now on repeats.
        BusinessRuntime& runtime = *_state.runtimes.find(manager.business_id);
        runtime.has_manager = true;
        if (!runtime.running) {
            runtime.running = true;
            runtime.progress = 0.0;
        }
    }
    return _settle_purchase("hire", fmt::sprintf("%s hired.", manager.name), AchievementWatch::hires);
}

// The shared ending of a hire and an upgrade. Achievements are reached before the save is asked
// for, and the signals go out last, so listeners see the payment and its effects already in the
// state. The result is true in every case, so callers can return it as their own.
bool GameSim::_settle_purchase(const std::string& sound, const std::string& message, AchievementWatch watch) {
    _play(sound);
    _notify(message, NoticeKind::good);
    _reach(watch);
    _save_later();
    state_changed.emit();
    caps_changed.emit();
    return true;
}

bool GameSim::first_managers_complete() const {
    // Without this flag a catalogue with no foremen would count as a complete crew; with it the
    // answer is false.
    bool seen_foreman = false;
    for (const ManagerRecord& manager : _config.managers) {
        if (!manager.is_foreman()) continue;
        if (!_state.hired_managers.contains(manager.id)) return false;
        seen_foreman = true;
    }
    return seen_foreman;
}

UpgradeQuote GameSim::quote_upgrade(const std::string& upgrade_id) const {
    UpgradeQuote quote;
    quote.upgrade = _config.upgrade_by_id.get(upgrade_id);
    if (quote.upgrade == nullptr) return quote;
    const UpgradeRecord& upgrade = *quote.upgrade;
    quote.owned = _state.purchased.contains(upgrade_id);
    quote.requirements_met = requirements_met(upgrade);
    quote.affordable = can_pay(upgrade.currency, upgrade.cost);

    // Requirements come before money: an upgrade that is both out of reach and too dear is refused
    // for its requirements.
    if (quote.owned) {
        quote.refusal = Refusal::already_owned;
    } else if (!quote.requirements_met) {
        quote.refusal = Refusal::requirements_unmet;
    } else if (!quote.affordable) {
        quote.refusal = _shortage_of(upgrade.currency);
    } else {
        quote.refusal = Refusal::none;
    }
    return quote;
}

bool GameSim::try_buy_upgrade(const std::string& upgrade_id) {
    const UpgradeQuote quote = quote_upgrade(upgrade_id);
    // A quote for an unknown id has no record to read the currency from, so the venture id passed
    // on is then empty.
    if (!quote.can()) return _refuse(quote.refusal, quote.upgrade != nullptr ? quote.upgrade->currency.venture_id : "");

    const UpgradeRecord& upgrade = *quote.upgrade;
    _pay(upgrade.currency, upgrade.cost);
    _state.purchased.insert(upgrade_id);
    _refresh_tables();
    return _settle_purchase("upgrade", fmt::sprintf("%s purchased.", upgrade.name), AchievementWatch::purchases);
}

bool GameSim::requirements_met(const UpgradeRecord& upgrade) const {
    // An empty list counts as bought, so an upgrade that names neither upgrades nor a venture has
    // its requirements met from the start.
    const bool upgrades_bought = std::all_of(upgrade.requires_upgrades.begin(), upgrade.requires_upgrades.end(),
                                             [this](const std::string& id) { return _state.purchased.contains(id); });
    if (!upgrades_bought) return false;
    if (upgrade.requires_business.empty()) return true;

    // Compares the copies held now, not those ever bought. With 10 required and 10 held this
    // passes; spending one on the next venture leaves 9, and the requirement is unmet again.
    const BusinessRuntime* runtime = _state.runtimes.find(upgrade.requires_business);
    return runtime != nullptr && is_unlocked(upgrade.requires_business) &&
           runtime->owned.gte(BigNum::from_int(upgrade.requires_owned));
}

// One line for each required upgrade still missing, then at most one for the venture. The text is
// empty when nothing is left to name.
std::string GameSim::requirement_text(const UpgradeRecord& upgrade) const {
    if (_state.purchased.contains(upgrade.id)) return "Purchased";

    std::vector<std::string> lines;
    for (const std::string& id : upgrade.requires_upgrades) {
        if (_state.purchased.contains(id)) continue;
        const UpgradeRecord* required = _config.upgrade_by_id.get(id);
        const bool named = required != nullptr && !required->name.empty();
        lines.push_back(fmt::sprintf("Requires %s.", named ? required->name : id));
    }

    const BusinessRuntime* runtime = _state.runtimes.find(upgrade.requires_business);
    if (!upgrade.requires_business.empty() && runtime != nullptr) {
        // A venture both locked and short of copies shows only the copies it needs.
        if (upgrade.requires_owned > 0 && !runtime->owned.gte(BigNum::from_int(upgrade.requires_owned))) {
            const BusinessRecord* business = _config.business_by_id.get(upgrade.requires_business);
            const std::string name = business != nullptr ? business->name : upgrade.requires_business;
            lines.push_back(fmt::sprintf("Own %d %s.", upgrade.requires_owned, name));
        } else if (!is_unlocked(upgrade.requires_business)) {
            lines.push_back(unlock_reason(upgrade.requires_business));
        }
    }
    return joined_lines(lines);
}

}  // namespace dd
