// RowView: everything a row of the upgrades, managers or cores page shows, decided without a widget.
#pragma once
#include <string>

#include "ui/models/tint.h"

namespace dd {

class GameSim;
struct ManagerRecord;
struct UpgradeRecord;

// Everything one row of the upgrades, managers or cores page shows, decided without a widget.
struct RowView {
    std::string title;
    std::string body;
    std::string action;  // the button's text; no button when empty
    std::string action_name;  // what a screen reader says for the button: the verb, the row's name and the price
    bool enabled = false;
    Tint tint;
    std::string icon;  // the portrait path, "" for none
    bool operator==(const RowView&) const = default;
};

namespace row_model {

inline constexpr Tint INACTIVE_TINT{0.68, 0.76, 0.9};

// A row that cannot act is dimmed, except one whose action is already done.
Tint tint_for(bool done, bool enabled);

// An upgrade of either page, priced and checked in its own currency.
RowView upgrade_row(const GameSim& game, const UpgradeRecord& upgrade);
RowView manager_row(const GameSim& game, const ManagerRecord& manager);

}  // namespace row_model
}  // namespace dd
