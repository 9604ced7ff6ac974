// Questions to the game that change nothing: quotes, previews, the chain rules, the whole state, display texts.
#include "core/formulas.h"
#include "core/notation.h"
#include "tools/answer_json.h"
#include "tools/command_table.h"
#include "tools/sim_session.h"

namespace dd::sim {
namespace {

CommandOutcome quote(SimSession& session, const Json& command) {
    const GameSim& game = session.game();
    return {quote_json(game, game.quote_buy(text_argument(command, "id")))};
}

CommandOutcome preview(SimSession& session, const Json&) { return {preview_json(session.game().prestige_preview())}; }

CommandOutcome venture(SimSession& session, const Json& command) {
    return {venture_json(session.game(), text_argument(command, "id"))};
}

CommandOutcome state(SimSession& session, const Json&) { return {state_json(session.game())}; }

// In the game's notation, or in the one the command names for this answer only.
CommandOutcome display(SimSession& session, const Json& command) {
    const Json* named = given_argument(command, "notation");
    const Notation notation =
        named ? notation_from_key(named->get_ref<const std::string&>()).value_or(Notation::named) : session.game().state().notation;
    return {display_in(amount_argument(command, "value"), notation)};
}

CommandOutcome duration(SimSession&, const Json& command) {
    return {Formulas::format_duration(number_argument(command, "seconds"))};
}

}  // namespace

void add_query_commands(CommandTable& table) {
    table["quote"] = {{{"id", ArgumentKind::text}}, quote};
    table["preview"] = {{}, preview};
    table["venture"] = {{{"id", ArgumentKind::text}}, venture};
    table["state"] = {{}, state};
    table["display"] = {
        {{"value", ArgumentKind::amount}, {"notation", ArgumentKind::text, notation_choices(), true}}, display};
    table["duration"] = {{{"seconds", ArgumentKind::number}}, duration};
}

}  // namespace dd::sim
