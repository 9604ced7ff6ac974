// Listing a rows page's entries, finding a row by id, and the cores page's summary.
#include "ui/models/page_model.h"

#include <fmt/format.h>

#include "services/game_sim.h"
#include "services/reset_advice.h"

namespace dd::page_model {

namespace {

// Both the listing and the row lookup filter upgrades through this value, so they agree on which
// page holds one. An upgrade whose persist is neither "prestige" nor "run" appears on no page.
const char* persist_of(RowPage page) { return page == RowPage::cores ? "prestige" : "run"; }

void add_upgrades(const ConfigDatabase& config, RowPage page, std::vector<PageEntry>& out) {
    for (const UpgradeRecord& upgrade : config.upgrades)
        if (upgrade.persist == persist_of(page)) out.push_back({PageEntry::Kind::row, upgrade.id});
}

// The heading goes in once, before the first manager that is not a foreman, and is left out when
// there are only foremen. Catalogue order is kept, so a foreman listed after that point would
// stand under the heading.
void add_managers(const ConfigDatabase& config, std::vector<PageEntry>& out) {
    bool heading_added = false;
    for (const ManagerRecord& manager : config.managers) {
        if (!manager.is_foreman() && !heading_added) {
            out.push_back({PageEntry::Kind::heading, PRICE_CLERKS_HEADING});
            heading_added = true;
        }
        out.push_back({PageEntry::Kind::row, manager.id});
    }
}

}  // namespace

std::vector<PageEntry> entries(const ConfigDatabase& config, RowPage page) {
    std::vector<PageEntry> out;
    switch (page) {
        case RowPage::upgrades: add_upgrades(config, page, out); break;
        case RowPage::managers: add_managers(config, out); break;
        case RowPage::cores:
            out.push_back({PageEntry::Kind::summary, {}});
            out.push_back({PageEntry::Kind::reset_button, {}});
            out.push_back({PageEntry::Kind::heading, CORE_UPGRADES_HEADING});
            add_upgrades(config, page, out);
            break;
    }
    return out;
}

// The lookup yields a pointer to a stored pointer, so a missing id and a null record are both
// ruled out before the row is built. An upgrade that belongs to the other page counts as not found
// too.
std::optional<RowView> row(const GameSim& game, RowPage page, const std::string& id) {
    const ConfigDatabase& config = game.config();
    if (page == RowPage::managers) {
        const ManagerRecord* const* manager = config.manager_by_id.find(id);
        if (!manager || !*manager) return std::nullopt;
        return row_model::manager_row(game, **manager);
    }
    const UpgradeRecord* const* upgrade = config.upgrade_by_id.find(id);
    if (!upgrade || !*upgrade || (*upgrade)->persist != persist_of(page)) return std::nullopt;
    return row_model::upgrade_row(game, **upgrade);
}

// One preview feeds the summary, the button's text and its enabled state, so the three agree with
// each other within a refresh.
CoresPageView cores_page(const GameSim& game) {
    const ConfigDatabase& config = game.config();
    const std::string& prestige_name = config.theme.prestige_name;
    const PrestigePreview preview = game.prestige_preview();

    CoresPageView view;
    // "Bottle Caps" is a fixed word here, whatever the theme calls the currency. The advice stands last before the
    // button it is about.
    view.summary = fmt::format(
        "{} held: {}\nProduction bonus: x{}\nThis run can claim: {}\n\nA reset clears Bottle Caps, ventures, "
        "managers, and every upgrade. {} stay, and core upgrades have to be bought again.\n\n{}",
        prestige_name, game.display_text(game.state().cores), game.display_text(preview.current_factor),
        game.format_cores(preview.gain), prestige_name, reset_advice(game).sentence);
    // While no reset can be made, the button names the smallest gain the economy config asks for,
    // not the gain the run has reached so far.
    view.button_text =
        preview.can() ? fmt::format("Reset for {}", game.format_cores(preview.gain))
                    : fmt::format("Need {}", game.format_cores(BigNum::from_float(config.economy.min_prestige_gain)));
    view.button_enabled = preview.can();
    return view;
}

}  // namespace dd::page_model
