// The player's tools: the number notation, carrying a save by text, and the statistics page.
#include "core/notation.h"
#include "tools/answer_json.h"
#include "tools/command_table.h"
#include "tools/sim_session.h"
#include "ui/models/stats_model.h"

namespace dd::sim {
namespace {

CommandOutcome notation(SimSession& session, const Json& command) {
    GameSim& game = session.game();
    // A key that names no notation selects the named one. The answer is read back from the game's
    // state, so it shows the notation now set, not the text that was sent.
    game.set_notation(notation_from_key(text_argument(command, "value")).value_or(Notation::named));
    return {std::string(notation_key(game.state().notation))};
}

CommandOutcome export_save(SimSession& session, const Json&) { return Json{{"text", session.game().export_text()}}; }

// What the import would load; with "confirm": true it is also applied ("applied" says whether it was).
CommandOutcome import_save(SimSession& session, const Json& command) {
    GameSim& game = session.game();
    const std::string& text = text_argument(command, "text");
    const ImportQuote quote = game.quote_import(text);
    Json answer{{"ok", quote.can()}};
    // A refused text answers with "ok" false, the reason and "applied"; the amounts below are left
    // out.
    if (!quote.can()) answer["reason"] = import_refusal_text(quote);
    if (quote.can()) {
        // An explicit object, since a default Json is null: a save without ventures then answers
        // {} for "owned".
        Json owned = Json::object();
        for (const BusinessRuntime& venture : quote.data.runtimes) owned[venture.id] = amount_json(venture.owned);
        answer.update(Json{{"caps", amount_json(quote.data.caps)},
                           {"cores", amount_json(quote.data.cores)},
                           {"owned", owned},
                           {"saved_at", quote.data.last_active},
                           {"repaired", quote.repaired}});
    }
    // The order of the tests matters: when "confirm" is left out the pointer is null, and when it
    // is false the chain stops too, so try_import is not called in either case. With true,
    // "applied" is try_import's own result.
    const Json* confirm = given_argument(command, "confirm");
    answer["applied"] = confirm && confirm->get<bool>() && game.try_import(text);
    return {answer};
}

CommandOutcome stats(SimSession& session, const Json&) {
    const GameSim& game = session.game();
    return Json{{"lines", stats_model::page_texts(stats_model::stats_page(game, 0))},
                {"played_seconds", game.state().play_time.played_seconds},
                {"run_seconds", game.state().play_time.run_seconds}};
}

}  // namespace

const std::vector<std::string>& notation_choices() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and does not depend on the order in which source files are initialised.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const Notation each : NOTATIONS) names.emplace_back(notation_key(each));
        return names;
    }();
    return keys;
}

void add_player_tool_commands(CommandTable& table) {
    table["notation"] = {{{"value", ArgumentKind::text, notation_choices()}}, notation};
    table["export"] = {{}, export_save};
    // The empty braces fill the place of the choices so that true lands on the member after it,
    // which lets "confirm" be left out.
    table["import"] = {{{"text", ArgumentKind::text}, {"confirm", ArgumentKind::flag, {}, true}}, import_save};
    table["stats"] = {{}, stats};
}

}  // namespace dd::sim
