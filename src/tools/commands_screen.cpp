// What the screen's models decide, from the same models the window uses.
#include "tools/command_table.h"
#include "ui/models/page_model.h"
#include "tools/sim_session.h"

namespace dd::sim {
namespace {

Json tint_json(const Tint& tint) { return Json{{"r", tint.r}, {"g", tint.g}, {"b", tint.b}}; }

// The card and the header go through the session's screen object, while rows and the cores page
// are worked out by page_model functions from the game alone.
CommandOutcome card(SimSession& session, const Json& command) {
    const std::optional<CardView> view = session.screen().card(session.game(), text_argument(command, "id"));
    // An id without a card gives an empty outcome. The test must come before the fields are read,
    // because an empty optional has none.
    if (!view) return {};
    return Json{{"title", view->title},
                {"count", view->count},
                {"blurb", view->blurb},
                {"rate", view->rate},
                {"bar_visible", view->bar_visible},
                {"ratio", view->ratio},
                {"time_left", view->time_left},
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

// The choices for "page", shared by row and page_rows. page_argument has to know the same names.
const std::vector<std::string> PAGE_NAMES = {"upgrades", "managers", "cores"};

RowPage page_argument(const Json& command) {
    const std::string& name = text_argument(command, "page");
    // "managers" and "cores" are matched by name and everything else means upgrades. A name added
    // to PAGE_NAMES without a branch here would therefore quietly show the upgrades page.
    if (name == "managers") return RowPage::managers;
    return name == "cores" ? RowPage::cores : RowPage::upgrades;
}

CommandOutcome row(SimSession& session, const Json& command) {
    // The id is looked up on the named page; when that gives no row, the outcome is empty, as for
    // a missing card.
    const std::optional<RowView> view =
        page_model::row(session.game(), page_argument(command), text_argument(command, "id"));
    if (!view) return {};
    return Json{{"title", view->title},     {"body", view->body},           {"action", view->action},
                {"enabled", view->enabled}, {"tint", tint_json(view->tint)}, {"icon", view->icon}};
}

CommandOutcome cores_page(SimSession& session, const Json&) {
    const CoresPageView view = page_model::cores_page(session.game());
    return Json{{"summary", view.summary}, {"button_text", view.button_text}, {"button_enabled", view.button_enabled}};
}

// Rows by id, headings by their text, and the cores page's summary and reset button by name.
Json entry_json(const PageEntry& entry) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point
    // here when a new kind is added. Until it has a case, such an entry becomes null in the list.
    switch (entry.kind) {
        // This text is the id that the row command takes, so a script can list a page and then ask
        // for each row in turn.
        case PageEntry::Kind::row: return Json{{"row", entry.text}};
        case PageEntry::Kind::heading: return Json{{"heading", entry.text}};
        case PageEntry::Kind::summary: return Json{{"control", "summary"}};
        case PageEntry::Kind::reset_button: return Json{{"control", "reset_button"}};
    }
    return nullptr;
}

CommandOutcome page_rows(SimSession& session, const Json& command) {
    // Starts as an array rather than a default Json, so that a page without entries answers [] and
    // not null.
    Json entries = Json::array();
    // Only the config and the page go in, so the list does not take the player's progress from
    // here; row gets the whole game.
    for (const PageEntry& entry : page_model::entries(session.game().config(), page_argument(command)))
        entries.push_back(entry_json(entry));
    return {entries};
}

}  // namespace

void add_screen_commands(CommandTable& table) {
    table["card"] = {{{"id", ArgumentKind::text}}, card};
    table["header"] = {{}, header};
    table["row"] = {{{"page", ArgumentKind::text, PAGE_NAMES}, {"id", ArgumentKind::text}}, row};
    table["cores_page"] = {{}, cores_page};
    table["page_rows"] = {{{"page", ArgumentKind::text, PAGE_NAMES}}, page_rows};
}

}  // namespace dd::sim
