// Writing the game's state, ventures, quotes, previews and offline reports as the driver's JSON.
#include "tools/answer_json.h"

#include <variant>

#include "services/game_sim.h"

namespace dd::sim {
namespace {

// Builds the driver's JSON by copying records field by field and asking the game for values the
// state does not hold. Amounts pass through amount_json, so they share one shape wherever they
// appear. state_json is the widest answer: it calls the helpers in the unnamed namespace for sets,
// ventures and history, and report_json for the last offline report. The game is taken by const
// reference, and nothing is kept between calls. The key names are the output format, so renaming
// one changes what a reader of the driver's output must look up.
Json id_list(const IdSet& ids) {
    Json list = Json::array();
    for (const std::string& id : ids) list.push_back(id);  // a std::set is already sorted
    return list;
}

// Shared by runtimes_json and business_extras_json, so a venture in play and a decoded leftover
// from the save come out with the same five keys. A field added here appears in both tables.
Json business_json(const BigNum& owned, const BigNum& bought, double progress, bool running, bool has_manager) {
    return Json{{"owned", amount_json(owned)},
                {"bought", amount_json(bought)},
                {"progress", progress},
                {"running", running},
                {"has_manager", has_manager}};
}

Json runtimes_json(const RuntimeTable& runtimes) {
    // Starting from an explicit object makes an empty table print as {} and not as null.
    Json table = Json::object();
    for (const BusinessRuntime& runtime : runtimes) {
        table[runtime.id] =
            business_json(runtime.owned, runtime.bought, runtime.progress, runtime.running, runtime.has_manager);
    }
    return table;
}

// A venture the catalogue does not list shows as decoded, or as the raw value the save held for it.
Json business_extras_json(const OrderedMap<SaveBusinessExtra>& extras) {
    Json table = Json::object();
    for (const auto& [id, extra] : extras) {
        // get_if gives null when the entry holds the other alternative. That raw value is then
        // passed through unchanged, so a reader of this table cannot count on finding keys such as
        // owned in each entry.
        if (const auto* business = std::get_if<SaveBusiness>(&extra)) {
            table[id] = business_json(business->owned, business->bought, business->progress, business->running,
                                      business->has_manager);
        } else {
            table[id] = std::get<Json>(extra);
        }
    }
    return table;
}

Json history_json(const std::vector<SaveHistoryEntry>& history) {
    // Entries keep the order of the stored history, and an empty history is written as an empty
    // list.
    Json list = Json::array();
    for (const SaveHistoryEntry& entry : history) {
        list.push_back({{"unix", entry.unix},
                        {"gained", amount_json(entry.gained)},
                        {"lifetime", amount_json(entry.lifetime)}});
    }
    return list;
}

}  // namespace

// Takes an optional so that plain and optional amounts go through the same call. An empty one is
// written as a default BigNum, so the output does not tell a missing amount from that default. m
// and e carry the number itself, while text is for reading.
Json amount_json(const std::optional<BigNum>& amount) {
    const BigNum value = amount.value_or(BigNum());
    return Json{{"m", value.m()}, {"e", value.e()}, {"text", value.to_display()}};
}

Json report_json(const std::optional<OfflineReport>& report) {
    if (!report) return nullptr;
    return Json{{"raw_elapsed", report->raw_elapsed},
                {"elapsed", report->elapsed},
                {"earned", amount_json(report->earned)},
                {"capped", report->capped},
                {"clock_issue", report->clock_issue},
                {"should_popup", report->should_popup},
                {"returned", report->returned}};
}

Json quote_json(const GameSim& game, const BuyQuote& quote) {
    // The refusal row is looked up whether or not the purchase can go ahead, so reason and gap are
    // present in accepted quotes too. The game is needed only for price_text; the rest comes from
    // the quote and its row.
    return Json{{"qty", quote.qty},
                {"cost", amount_json(quote.cost)},
                {"venture_cost", amount_json(quote.venture_cost)},
                {"can", quote.can()},
                {"reason", refusal_row(quote.refusal).reason},
                {"gap", refusal_row(quote.refusal).gap},
                {"pay_with", "caps"},
                {"venture_id", quote.venture_id},
                {"price_text", game.format_buy_price(quote)}};
}

Json preview_json(const PrestigePreview& quote) {
    // The gain and both factors are written even when can is false, so a reader must check can
    // before taking the gain as available.
    return Json{{"gain", amount_json(quote.gain)},
                {"can", quote.can()},
                {"current_factor", amount_json(quote.current_factor)},
                {"future_factor", amount_json(quote.future_factor)}};
}

Json venture_json(const GameSim& game, const std::string& id) {
    // The id is echoed as given and not checked here; the other fields are separate questions put
    // to the game with that id. Durations, multipliers and percentages go out as plain JSON
    // numbers, while the amounts are objects from amount_json.
    return Json{{"id", id},
                {"unlocked", game.is_unlocked(id)},
                {"unlock_reason", game.unlock_reason(id)},
                {"previous_id", game.previous_id(id)},
                {"pays_caps", game.pays_caps(id)},
                {"cycle_duration", game.cycle_duration(id)},
                {"cycle_payout", amount_json(game.cycle_payout(id))},
                {"flat_revenue_multiplier", game.flat_revenue_multiplier(id)},
                {"flat_speed_multiplier", game.flat_speed_multiplier(id)},
                {"milestone_multiplier", game.milestone_multiplier(id)},
                {"next_milestone", game.next_milestone(id)},
                {"unit_cost", amount_json(game.unit_cost(id))},
                {"copy_unit_cost", amount_json(game.copy_unit_cost(id))},
                {"discount_percent", game.discount_percent(id)},
                {"return_per_copy", game.return_per_copy(id)},
                {"cycle_return", amount_json(game.cycle_return(id, 1))}};
}

Json state_json(const GameSim& game) {
    // Most fields are read straight from the state. Three near the end, offline_summary, caps_text
    // and caps_per_second, are worked out by the game at the time of the call. The unknown and
    // extra fields are written as well, so what the state holds beyond the catalogue stays
    // visible.
    return Json{{"caps", amount_json(game.state().caps)},
                {"lifetime_run", amount_json(game.state().lifetime_run)},
                {"lifetime_all", amount_json(game.state().lifetime_all)},
                {"best_run", amount_json(game.state().best_run)},
                {"cores", amount_json(game.state().cores)},
                {"cores_spent", amount_json(game.state().cores_spent)},
                {"cores_earned", amount_json(game.state().cores_earned)},
                {"prestige_count", game.state().prestige_count},
                {"prestige_history", history_json(game.state().prestige_history)},
                {"runtimes", runtimes_json(game.state().runtimes)},
                {"purchased", id_list(game.state().purchased)},
                {"unknown_upgrades", game.state().unknown_upgrades},
                {"hired_managers", id_list(game.state().hired_managers)},
                {"manager_extras", game.state().manager_extras},
                {"business_extras", business_extras_json(game.state().business_extras)},
                {"unknown_fields", game.state().unknown_fields},
                {"last_active", game.state().last_active},
                {"sfx_volume", game.state().sfx_volume},
                {"music_volume", game.state().music_volume},
                {"buy_preset", game.state().buy_preset},
                {"hints_dismissed", game.state().hints_dismissed},
                {"simulation_enabled", game.state().simulation_enabled},
                {"ready_for_play", game.state().ready_for_play},
                {"test_mode", game.state().test_mode},
                {"startup_note", game.state().startup_note},
                {"last_offline_report", report_json(game.state().last_offline_report)},
                {"offline_summary", game.offline_summary(game.state().last_offline_report)},
                {"caps_text", game.format_caps(game.state().caps)},
                {"caps_per_second", amount_json(game.caps_per_second())}};
}

}  // namespace dd::sim
