// The upgrade and manager rows' titles, bodies, actions and tints from the game.
#include "ui/models/row_model.h"

#include <fmt/format.h>

#include "services/game_sim.h"

namespace dd::row_model {

Tint tint_for(bool done, bool enabled) { return enabled || done ? Tint::none() : INACTIVE_TINT; }

namespace {

// The line a manager's body ends with: why it cannot work yet, if anything stands in the way, hired or not.
std::string manager_obstacle(const GameSim& game, const HireQuote& quote) {
    // The first obstacle that applies is the only one told: an incomplete crew hides a locked
    // venture, and a locked venture hides an empty one. Each text starts with its own line break,
    // so the body gains no blank line when nothing stands in the way.
    if (quote.crew_incomplete) return "\nHire the full first crew first.";
    if (quote.venture_locked) return "\n" + game.unlock_reason(quote.manager->business_id);
    if (quote.venture_empty) return "\nOwn the venture first.";
    return {};
}

}  // namespace

RowView upgrade_row(const GameSim& game, const UpgradeRecord& upgrade) {
    const UpgradeQuote quote = game.quote_upgrade(upgrade.id);
    const bool owned = quote.owned;

    RowView view;
    view.title = upgrade.name;
    view.body = upgrade.description;
    // An owned upgrade skips the requirement, since it no longer matters once the purchase is
    // made.
    const std::string requirement = owned ? std::string() : game.requirement_text(upgrade);
    if (!requirement.empty()) view.body += "\n" + requirement;
    const std::string price = game.format_price(upgrade.currency, upgrade.cost);
    view.action = owned ? "Purchased" : fmt::format("Buy {}", price);
    view.action_name = owned ? upgrade.name + " is purchased" : fmt::format("Buy {} for {}", upgrade.name, price);
    // The quote alone decides whether the button works. The text still reads "Buy" with the price
    // while it is disabled, and the dimmed tint shows the difference.
    view.enabled = quote.can();
    view.tint = tint_for(owned, view.enabled);
    return view;
}

RowView manager_row(const GameSim& game, const ManagerRecord& manager) {
    const HireQuote quote = game.quote_hire(manager.id);
    const bool hired = quote.hired;

    RowView view;
    view.title = manager.name;
    view.body = fmt::format("{}\n{}", manager.title, manager.description) + manager_obstacle(game, quote);
    // Managers are always priced in caps, unlike upgrades, whose record names the currency.
    const std::string price = game.format_price("caps", manager.cost);
    view.action = hired ? "Hired" : fmt::format("Hire {}", price);
    view.action_name = hired ? manager.name + " is hired" : fmt::format("Hire {} for {}", manager.name, price);
    view.enabled = quote.can();
    view.tint = tint_for(hired, view.enabled);
    view.icon = manager.icon;
    return view;
}

}  // namespace dd::row_model
