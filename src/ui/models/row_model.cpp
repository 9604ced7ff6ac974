#include "ui/models/row_model.h"

#include <fmt/format.h>

#include "services/game_sim.h"

namespace dd::row_model {

Tint tint_for(const std::string& action, bool enabled) {
    if (enabled || action == "Purchased" || action == "Hired") return Tint::none();
    return INACTIVE_TINT;
}

namespace {

RowView finished(RowView view) {
    view.tint = tint_for(view.action, view.enabled);
    return view;
}

// The line a manager's body ends with: why it cannot work yet, if anything stands in the way.
std::string manager_obstacle(const GameSim& game, const ManagerRecord& manager, bool crew_locked) {
    if (crew_locked) return "\nHire the full first crew first.";
    if (!game.is_unlocked(manager.business_id)) return "\n" + game.unlock_reason(manager.business_id);
    const BusinessRuntime* run = game.state().runtimes.find(manager.business_id);
    if (run && !run->has_copies()) return "\nOwn the venture first.";
    return {};
}

}  // namespace

RowView upgrade_row(const GameSim& game, const UpgradeRecord& upgrade) {
    const bool owned = game.state().purchased.contains(upgrade.id);
    const bool ready = !owned && game.requirements_met(upgrade);
    const bool affordable = game.can_pay(upgrade.currency, upgrade.cost);

    RowView view;
    view.title = upgrade.name;
    view.body = upgrade.description;
    const std::string requirement = owned ? std::string() : game.requirement_text(upgrade);
    if (!requirement.empty()) view.body += "\n" + requirement;
    const std::string price = game.format_price(upgrade.currency, upgrade.cost);
    view.action = owned ? "Purchased" : fmt::format("Buy {}", price);
    view.action_name = owned ? upgrade.name + " is purchased" : fmt::format("Buy {} for {}", upgrade.name, price);
    view.enabled = ready && affordable;
    return finished(std::move(view));
}

RowView manager_row(const GameSim& game, const ManagerRecord& manager) {
    const bool hired = game.state().hired_managers.contains(manager.id);
    const BusinessRuntime* run = game.state().runtimes.find(manager.business_id);
    const bool crew_locked = !manager.is_foreman() && !game.first_managers_complete();
    // Managers are always paid in caps.
    const bool can_hire = run && !hired && !crew_locked && game.is_unlocked(manager.business_id) &&
                          run->has_copies() && game.can_pay("caps", manager.cost);

    RowView view;
    view.title = manager.name;
    view.body = fmt::format("{}\n{}", manager.title, manager.description) + manager_obstacle(game, manager, crew_locked);
    const std::string price = game.format_price("caps", manager.cost);
    view.action = hired ? "Hired" : fmt::format("Hire {}", price);
    view.action_name = hired ? manager.name + " is hired" : fmt::format("Hire {} for {}", manager.name, price);
    view.enabled = can_hire;
    view.icon = manager.icon;
    return finished(std::move(view));
}

}  // namespace dd::row_model
