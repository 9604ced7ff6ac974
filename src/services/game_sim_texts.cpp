// Every text that names an amount of money, a price, a cycle's reward or a refusal.
#include <fmt/format.h>
#include <fmt/printf.h>

#include "services/game_sim.h"

namespace dd {

// Turns amounts, prices, rewards and refusals into player text, taking currency names from the
// theme and venture names from the catalogue. The formatters put display_text's number before the
// name currency_label picks, or before the theme's name directly. Copies of a venture the
// catalogue does not list fall through to the caps name. Only reward_text keeps state: it
// remembers one text per venture in _answers, which _refresh_tables empties.
std::string GameSim::currency_label(const Currency& currency) const {
    const ThemeRecord& theme = _config.theme;
    if (currency.kind == Currency::Kind::cores) return theme.prestige_short;
    if (currency.kind == Currency::Kind::copies) {
        if (const BusinessRecord* business = _config.business_by_id.get(currency.venture_id)) return business->name;
    }
    return theme.currency_short;
}

std::string GameSim::format_caps(const std::optional<BigNum>& amount) const {
    return fmt::sprintf("%s %s", display_text(amount.value_or(BigNum())), _config.theme.currency_short);
}

std::string GameSim::format_cores(const std::optional<BigNum>& amount) const {
    return fmt::sprintf("%s %s", display_text(amount.value_or(BigNum())), _config.theme.prestige_short);
}

std::string GameSim::format_price(const Currency& currency, const std::optional<BigNum>& amount) const {
    if (currency.kind == Currency::Kind::cores) return format_cores(amount);
    if (currency.kind == Currency::Kind::caps) return format_caps(amount);
    return fmt::sprintf("%s %s", display_text(amount.value_or(BigNum())), currency_label(currency));
}

// The copies part appears only when the quote names a venture and its amount is above zero;
// otherwise the price reads as caps alone.
std::string GameSim::format_buy_price(const BuyQuote& quote) const {
    const std::string caps_part = format_price("caps", quote.cost);
    const BigNum& copies = quote.venture_cost;
    if (quote.venture_id.empty() || copies.is_zero() || copies.is_negative()) return caps_part;
    return fmt::sprintf("%s + %s %s", caps_part, display_text(copies), currency_label(quote.venture_id));
}

std::string GameSim::refusal_text(Refusal refusal, const std::string& venture_id) const {
    // The template comes from the REFUSALS table, so fmt can check it only at run time. All three
    // names are passed whatever the row uses, since fmt ignores unused named arguments; a
    // placeholder outside these three would throw.
    return fmt::format(fmt::runtime(refusal_row(refusal).notice), fmt::arg("caps", currency_label("caps")),
                       fmt::arg("cores", currency_label("cores")), fmt::arg("venture", currency_label(venture_id)));
}

std::string GameSim::reward_text(const std::string& business_id, const std::optional<BigNum>& amount,
                                 const BigNum& copies) const {
    const std::ptrdiff_t index = _chain_index(business_id);
    // An unlisted venture has no slot in _answers, so its text is written afresh on each call.
    if (index < 0) return _write_reward(business_id, amount, copies);
    VentureAnswers& answers = _answers[static_cast<std::size_t>(index)];
    // The notation belongs to the key because the same amount reads differently after
    // set_notation, which does not refresh the tables.
    const bool still_true = answers.reward && answers.reward_notation == _state.notation &&
                            same_amount(answers.reward_amount, amount) && same_amount(answers.reward_copies, copies);
    if (!still_true) {
        answers.reward = _write_reward(business_id, amount, copies);
        answers.reward_amount = amount;
        answers.reward_copies = copies;
        answers.reward_notation = _state.notation;
    }
    return *answers.reward;
}

std::string GameSim::_write_reward(const std::string& business_id, const std::optional<BigNum>& amount,
                                   const BigNum& copies) const {
    std::string text;
    if (pays_caps(business_id)) text = format_caps(amount);
    if (!copies.is_zero() && !copies.is_negative()) {
        if (!text.empty()) text += " + ";
        text += fmt::sprintf("%s %s", display_text(copies), currency_label(previous_id(business_id)));
    }
    // Reached with empty text only when the venture pays no caps and copies is zero or negative; a
    // caps payer with no amount still shows the default BigNum.
    return text.empty() ? "No Caps" : text;
}

std::string GameSim::reward_text(const std::string& business_id, const std::optional<BigNum>& amount,
                                 std::int64_t copies) const {
    // Converting to BigNum selects the other overload, so both share one remembered text.
    return reward_text(business_id, amount, BigNum::from_int(copies));
}

}  // namespace dd
