// What the screen's models decide, from the same models the window uses.
#include "tools/command_table.h"
#include "tools/sim_session.h"

namespace dd::sim {
namespace {

Json tint_json(const Tint& tint) { return Json{{"r", tint.r}, {"g", tint.g}, {"b", tint.b}}; }

CommandOutcome card(SimSession& session, const Json& command) {
    const std::optional<CardView> view = session.screen().card(session.game(), text_argument(command, "id"));
    if (!view) return {};
    return Json{{"title", view->title},
                {"count", view->count},
                {"blurb", view->blurb},
                {"rate", view->rate},
                {"bar_visible", view->bar_visible},
                {"ratio", view->ratio},
                {"start_visible", view->start_visible},
                {"start_text", view->start_text},
                {"start_enabled", view->start_enabled},
                {"buy_text", view->buy_text},
                {"buy_enabled", view->buy_enabled},
                {"tint", tint_json(view->tint)},
                {"icon", view->icon},
                {"flash_started", view->flash_started}};
}

CommandOutcome header(SimSession& session, const Json&) {
    const HeaderView view = session.screen().header(session.game());
    return Json{{"caps", view.caps}, {"caps_font", view.caps_font}, {"rate", view.rate}, {"cores", view.cores}};
}

}  // namespace

void add_screen_commands(CommandTable& table) {
    table["card"] = {{{"id", ArgumentKind::text}}, card};
    table["header"] = {{}, header};
}

}  // namespace dd::sim
