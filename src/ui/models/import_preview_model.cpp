// Writing the import dialog's question from the import quote in the current notation.
#include "ui/models/import_preview_model.h"

#include <fmt/format.h>

#include "services/game_sim.h"
#include "ui/models/stats_model.h"

namespace dd::import_preview_model {

namespace {

using stats_model::one_line;  // a named amount is two lines; in the dialog's list each keeps to one

// "Scrap Yard x7, Water Stand x2": the ventures the save owns copies of, in chain order, by their names.
std::string owned_text(const GameSim& game, const SaveRecord& data) {
    std::string text;
    for (const BusinessRuntime& venture : data.runtimes) {
        if (!venture.has_copies()) continue;
        const BusinessRecord* business = game.config().business_by_id.get(venture.id);
        text += fmt::format("{}{} x{}", text.empty() ? "" : ", ", business ? business->name : venture.id,
                            one_line(game.display_text(venture.owned)));
    }
    return text.empty() ? "none" : text;
}

}  // namespace

std::string question(const GameSim& game, const ImportQuote& quote, std::int64_t utc_offset_seconds) {
    const SaveRecord& data = quote.data;
    std::string text = fmt::format(
        "Replace the current game with this save?\n\n{}: {}\n{}: {}\nVentures owned: {}\nSaved: {}",
        game.config().theme.currency_name, one_line(game.format_caps(data.caps)), game.config().theme.prestige_name,
        one_line(game.format_cores(data.cores)), owned_text(game, data), stats_model::when_text(data.last_active, utc_offset_seconds));
    if (quote.repaired) text += "\nSome damaged entries in it will be repaired.";
    return text + "\n\nThe current save will be moved to quarantine first.";
}

}  // namespace dd::import_preview_model
