// The venture card's texts, ratio, button and flash worked out from the game.
#include "ui/models/card_model.h"

#include <algorithm>
#include <limits>
#include <fmt/format.h>

#include "core/formulas.h"
#include "services/game_sim.h"

namespace dd {

namespace {
// Works out what one venture's card shows from the game's state. refresh builds the whole view and
// decides on the flash, progress gives just the bar and countdown for the moments between, and
// seconds_to_change tells how long neither will look different. The first two share _progress_of,
// so they agree on the ratio. last_ratio_ and flashing_ carry over from call to call, which is how
// refresh notices that a cycle has ended.
constexpr const char* SEPARATOR = "  \u00B7  ";
}

std::optional<CardView> CardModel::refresh(const GameSim& game) {
    const BusinessRuntime* run = game.state().runtimes.find(business_id_);
    const BusinessRecord* const* record_slot = game.config().business_by_id.find(business_id_);
    // The catalogue lookup yields a pointer to a stored pointer, so both levels are checked.
    // _rate_text dereferences the same two lookups unchecked and relies on this guard.
    if (!run || !record_slot || !*record_slot) return std::nullopt;
    const BusinessRecord& record = **record_slot;

    const bool unlocked = game.is_unlocked(business_id_);
    const double duration = game.cycle_duration(business_id_);
    const CardProgress progress = _progress_of(*run, duration);
    const double ratio = progress.ratio;
    const bool owned = run->has_copies();

    CardView view;
    view.title = record.name;
    view.icon = record.icon;
    view.count = "x" + game.display_text(run->owned);
    view.blurb = record.blurb;
    view.rate = _rate_text(game, business_id_, duration);
    view.ratio = ratio;
    view.bar_visible = unlocked && owned;
    view.time_left = progress.time_left;

    if (!unlocked) {
        view.tint = LOCKED_TINT;
        // Clearing the flash here keeps an old one from showing when the venture unlocks again.
        flashing_ = false;
    } else if (ratio + FLASH_DROP < last_ratio_) {
        // A ratio that fell by more than FLASH_DROP means a cycle ended. An idle venture has no
        // progress, so a single run that finishes and stops counts too.
        flashing_ = true;
        // Set just on the refresh that sees the drop, so the fade starts once; later refreshes
        // keep the tint alone.
        view.flash_started = true;
        view.tint = FLASH_TINT;
    } else if (!flashing_) {
        view.tint = Tint::none();
    } else {
        view.tint = FLASH_TINT;  // the fading flash decides what is drawn
    }
    last_ratio_ = ratio;

    view.start_visible = unlocked && owned;
    // _refresh_start builds its names from view.title, which must be filled in by now.
    _refresh_start(view, game.quote_start(business_id_));
    const BuyQuote quote = game.quote_buy(business_id_);
    view.buy_text = _buy_text(game, quote, unlocked);
    view.buy_name = _buy_name(game, quote, unlocked, record.name);
    view.buy_enabled = quote.can();
    return view;
}

std::optional<CardProgress> CardModel::progress(const GameSim& game) {
    const BusinessRuntime* run = game.state().runtimes.find(business_id_);
    if (!run) return std::nullopt;
    const CardProgress progress = _progress_of(*run, game.cycle_duration(business_id_));
    // Keeps the highest ratio so that refresh still sees the drop. After 0.95 and then 0.03 here,
    // last_ratio_ stays 0.95, and a refresh at 0.05 starts the flash; storing 0.03 would lose it.
    last_ratio_ = std::max(last_ratio_, progress.ratio);
    return progress;
}

CardProgress CardModel::_progress_of(const BusinessRuntime& run, double duration) {
    CardProgress progress;
    if (run.running && duration > 0.0) progress.ratio = std::clamp(run.progress / duration, 0.0, 1.0);
    if (run.running && duration >= TIME_LEFT_FROM_SECONDS)
        progress.time_left = Formulas::format_duration(std::max(0.0, duration - run.progress));
    return progress;
}

// The bar draws lround(ratio * span) pixels, so its next pixel comes when the ratio passes the next half pixel.
double CardModel::seconds_to_change(const GameSim& game, int fill, int span) const {
    constexpr double NEVER = std::numeric_limits<double>::infinity();
    const BusinessRuntime* run = game.state().runtimes.find(business_id_);
    const double duration = game.cycle_duration(business_id_);
    // Nothing moves on an idle, unowned or zero-length cycle, so there is no change to wait for.
    if (!run || !run->running || !run->has_copies() || !(duration > 0.0)) return NEVER;
    double next = NEVER;
    // With 10 of 100 pixels filled, a 20 s cycle and 2 s done, the next pixel is due at 10.5 * 20
    // / 100 = 2.1 s, which is 0.1 s away.
    if (span > 0 && fill < span) next = (fill + 0.5) * duration / span - run->progress;
    if (duration >= TIME_LEFT_FROM_SECONDS) {
        const double left = std::max(0.0, duration - run->progress);
        // The time left shrinks towards the lower end of the span in which its text stays the
        // same; the earlier of the two changes wins.
        next = std::min(next, left - Formulas::duration_text_span(left).from);
    }
    return std::max(0.0, next);
}

std::string CardModel::_rate_text(const GameSim& game, const std::string& id, double duration) {
    const BusinessRuntime& run = *game.state().runtimes.find(id);
    const BusinessRecord& record = **game.config().business_by_id.find(id);
    std::string text;
    if (run.has_copies()) {
        const BigNum payout = game.cycle_payout(id);
        text = fmt::format("{} / {}", game.reward_text(id, payout, game.cycle_return(id, 1)),
                           Formulas::format_duration(duration));
        // The rate per second is added for ventures that pay caps: 500 every 4 s reads as 125/s.
        // The duration test keeps the division valid.
        if (game.pays_caps(id) && duration > 0.0)
            text += fmt::format("{}{}/s", SEPARATOR, game.display_text(payout.mul(BigNum::from_float(1.0 / duration))));
    } else {
        // Before the first copy there is no payout to quote, so the catalogue's base revenue and
        // duration stand in.
        text = fmt::format("{} / {} once owned", game.reward_text(id, record.base_revenue, game.return_per_copy(id)),
                           Formulas::format_duration(record.base_duration));
    }
    const std::int64_t next = game.next_milestone(id);
    if (next > 0) text += fmt::format("{}next x{}", SEPARATOR, next);
    return text;
}

// A hidden button keeps the face it shows once the venture is owned.
void CardModel::_refresh_start(CardView& view, const StartQuote& quote) {
    if (quote.refusal == Refusal::automated) {
        view.start_text = "AUTO";
        view.start_name = view.title + " runs by itself";
        view.start_enabled = false;
    } else if (quote.refusal == Refusal::running) {
        view.start_text = "Running";
        view.start_name = view.title + " is running";
        view.start_enabled = false;
    } else {
        // Any refusal other than the two above also ends up here, with the button enabled.
        view.start_text = "Start";
        view.start_name = "Start " + view.title;
        view.start_enabled = true;
    }
}

std::string CardModel::_buy_text(const GameSim& game, const BuyQuote& quote, bool unlocked) {
    if (!unlocked) return "Locked";
    const std::string price = game.format_buy_price(quote);
    // A negative preset stands for MAX, where the amount comes from the quote. A fixed preset
    // shows its own number even when the player cannot afford it.
    if (game.state().buy_preset < 0) {
        if (quote.qty > 0) return fmt::format("MAX (x{})\n{}", game.display_text(BigNum::from_int(quote.qty)), price);
        return "MAX\n" + price;
    }
    return fmt::format("Buy x{}\n{}", game.display_text(BigNum::from_int(game.state().buy_preset)), price);
}

// The button's lines say "Buy x10" over the price; read aloud they need the venture's name and a verb.
std::string CardModel::_buy_name(const GameSim& game, const BuyQuote& quote, bool unlocked, const std::string& title) {
    if (!unlocked) return title + " is locked";
    const std::string price = game.format_buy_price(quote);
    // Splits on the preset and quantity as _buy_text does; the two must change together, or the
    // spoken name would contradict the button.
    if (game.state().buy_preset >= 0)
        return fmt::format("Buy {} {} for {}", game.display_text(BigNum::from_int(game.state().buy_preset)), title, price);
    if (quote.qty > 0)
        return fmt::format("Buy {} {}, as many as you can afford, for {}", game.display_text(BigNum::from_int(quote.qty)),
                           title, price);
    return fmt::format("Buy as many {} as you can afford: none yet, one costs {}", title, price);
}

}  // namespace dd
