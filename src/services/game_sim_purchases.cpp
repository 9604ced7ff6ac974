// Buying copies of a venture, and the paying operations that hiring and upgrades share.
#include <algorithm>

#include "core/formulas.h"
#include "services/game_sim.h"

namespace dd {

namespace {

// Whole copies paid from whole copies are counted exactly, so the player pays the copies the quote shows.
BigNum copies_left(const BigNum& held, const BigNum& paid) {
    // The exact path needs both counts: 10 held and 3 paid leave 7. If either has none, the
    // subtraction is done in BigNum and floored to whole copies. Both paths stop at zero.
    const std::optional<std::int64_t> held_count = held.exact_count();
    const std::optional<std::int64_t> paid_count = paid.exact_count();
    if (held_count && paid_count) return BigNum::from_int(std::max<std::int64_t>(0, *held_count - *paid_count));
    const BigNum left = held.sub(paid).floored();
    return left.is_negative() ? BigNum() : left;
}

}  // namespace

BuyQuote GameSim::quote_buy(const std::string& business_id) const {
    BuyQuote quote;
    quote.venture_id = previous_id(business_id);
    const BusinessRuntime* runtime = _state.runtimes.find(business_id);
    if (runtime == nullptr) return quote;

    // An empty id means there is no earlier venture to charge, so the price is caps alone.
    const bool pays_copies = !quote.venture_id.empty();
    const BigNum base = unit_cost(business_id);
    const BigNum copy_unit = pays_copies ? copy_unit_cost(business_id) : BigNum();
    // A locked venture is still quoted with the price of one copy, so that price can be shown
    // before the unlock.
    if (!is_unlocked(business_id)) {
        quote.refusal = Refusal::locked;
        quote.cost = base;
        quote.venture_cost = copy_unit;
        return quote;
    }

    const BusinessRuntime* previous = _state.runtimes.find(quote.venture_id);
    const std::int64_t search = _config.economy.max_buy_search;
    const std::int64_t preset = _state.buy_preset;
    std::int64_t qty = preset;
    // A negative preset asks for as many as can be paid, limited by the scarcer of the two
    // currencies: caps for 12 and copies for 5 give 5. A positive preset is never cut down: asking
    // for 10 with caps for 7 is refused, not reduced to 7.
    if (preset < 0) {
        qty = Formulas::max_flat(base, _state.caps, search);
        if (pays_copies) {
            // A previous venture without a runtime counts as holding nothing, which brings the
            // quantity down with it.
            const BigNum held = previous != nullptr ? previous->owned : BigNum();
            qty = std::min(qty, Formulas::max_flat(copy_unit, held, search));
        }
    }
    if (qty <= 0) {
        // Nothing to buy: quote one copy so the card can say what is short for it.
        quote.cost = base;
        quote.venture_cost = copy_unit;
        const Refusal shortfall = _price_gap(base, quote.venture_id, copy_unit);
        // The quantity can be zero although one copy could be paid, as with a preset of 0. Without
        // this substitution such a quote would carry no refusal and pass as a purchase of nothing.
        quote.refusal = shortfall == Refusal::none ? Refusal::nothing_to_buy : shortfall;
        return quote;
    }

    quote.qty = qty;
    quote.cost = Formulas::flat_cost(base, qty);
    quote.venture_cost = pays_copies ? Formulas::flat_count(copy_unit, qty) : BigNum();
    quote.refusal = _price_gap(quote.cost, quote.venture_id, quote.venture_cost);
    return quote;
}

// Both shortages are worked out before either is reported, so the player can be told of the two
// together. A missing cost is not a shortage, and a copy price of zero needs no previous venture;
// a positive one with no such venture counts as short.
Refusal GameSim::_price_gap(const std::optional<BigNum>& cost, const std::string& venture_id,
                            const std::optional<BigNum>& venture_cost) const {
    const bool caps_short = cost.has_value() && !_state.caps.gte(*cost);
    bool copies_short = false;
    if (!venture_id.empty() && venture_cost.has_value() && !venture_cost->is_zero()) {
        const BusinessRuntime* previous = _state.runtimes.find(venture_id);
        copies_short = previous == nullptr || !previous->owned.gte(*venture_cost);
    }
    if (caps_short && copies_short) return Refusal::short_of_caps_and_copies;
    if (caps_short) return Refusal::short_of_caps;
    if (copies_short) return Refusal::short_of_copies;
    return Refusal::none;
}

bool GameSim::try_buy(const std::string& business_id) {
    const BuyQuote quote = quote_buy(business_id);
    if (!quote.can()) {
        // A script may name a venture the catalogue lacks: it is turned away as a purchase that cannot be paid.
        const Refusal refusal = quote.refusal == Refusal::missing ? Refusal::short_of_caps : quote.refusal;
        return _refuse(refusal, quote.venture_id);
    }

    // Must be read before the copies are added, since the check after the purchase compares
    // against it to notice a milestone.
    const double before = milestone_multiplier(business_id);
    _pay("caps", quote.cost);
    // The first venture in the chain has no previous one, so nothing is found and only caps are
    // paid.
    if (BusinessRuntime* previous = _state.runtimes.find(quote.venture_id)) {
        // Spending takes whole copies and never lowers `bought`, which keeps this venture unlocked.
        previous->owned = copies_left(previous->owned, quote.venture_cost);
    }
    BusinessRuntime& runtime = *_state.runtimes.find(business_id);
    const BigNum added = BigNum::from_int(quote.qty);
    // A purchase raises both counts. Returned copies raise owned alone and spending lowers owned
    // alone, so the two drift apart during a run.
    runtime.owned = runtime.owned.add(added);
    runtime.bought = runtime.bought.add(added);
    // A managed venture that stands still starts a fresh cycle now that it has copies; one without
    // a manager waits for try_start.
    if (runtime.has_manager && !runtime.running) {
        runtime.running = true;
        runtime.progress = 0.0;
    }

    // The small margin keeps a rounding difference between the two readings from being announced
    // as a milestone, while a step from 1 to 2 clears it easily.
    if (milestone_multiplier(business_id) > before + 0.001) {
        _play("upgrade");
        _notify("Ownership milestone reached.", NoticeKind::good);
    } else {
        _play("buy");
    }
    _reach(AchievementWatch::copies, static_cast<std::size_t>(_chain_index(business_id)));
    _save_later();
    state_changed.emit();
    caps_changed.emit();
    return true;
}

// The result is false in every case, so a caller can refuse and leave in one statement. A refusal
// with a text but no sound still shows its notice.
bool GameSim::_refuse(Refusal refusal, const std::string& venture_id) {
    const std::string text = refusal_text(refusal, venture_id);
    if (text.empty()) return false;  // nothing to buy or hire: the press is simply ignored
    const std::string sound = refusal_row(refusal).sound;
    if (!sound.empty()) _play(sound);
    _notify(text, NoticeKind::bad);
    return false;
}

bool GameSim::can_pay(const Currency& currency, const std::optional<BigNum>& cost) const {
    // A missing cost can never be paid. A price in a venture's copies is compared with the zero
    // that _balance gives, so any positive one is refused.
    return cost.has_value() && _balance(currency).gte(*cost);
}

Refusal GameSim::_shortage_of(const Currency& currency) const {
    switch (currency.kind) {
        case Currency::Kind::caps:
            return Refusal::short_of_caps;
        case Currency::Kind::cores:
            return Refusal::short_of_cores;
        case Currency::Kind::copies:
            break;
    }
    return Refusal::short_of_copies;  // priced in a venture's copies, which no balance holds
}

BigNum GameSim::_balance(const Currency& currency) const {
    switch (currency.kind) {
        case Currency::Kind::caps:
            return _state.caps;
        case Currency::Kind::cores:
            return _state.cores;
        case Currency::Kind::copies:
            break;
    }
    return BigNum();
}

// Does not check the balance itself, so callers must have a passing quote first. A price in copies
// takes nothing here; try_buy lowers the previous venture's count on its own.
void GameSim::_pay(const Currency& currency, const BigNum& cost) {
    switch (currency.kind) {
        case Currency::Kind::caps:
            _spend_caps(cost);
            break;
        case Currency::Kind::cores:
            _spend_cores(cost);
            break;
        case Currency::Kind::copies:
            break;
    }
}

void GameSim::_spend_caps(const BigNum& cost) { _state.caps = Formulas::scrubbed(_state.caps.sub(cost)); }

void GameSim::_spend_cores(const BigNum& cost) {
    _state.cores = Formulas::scrubbed(_state.cores.sub(cost));
    // The running total of cores paid out, the counterpart of cores_earned in commit_prestige:
    // paying 30 from 100 leaves 70 and raises this by 30.
    _state.cores_spent = _state.cores_spent.add(cost);
}

}  // namespace dd
