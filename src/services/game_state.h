// GameState: the player's ledger with its ids matched against the catalogue, and the flags of this run.
#pragma once
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ledger.h"
#include "services/game_records.h"

namespace dd {

// Sets of ids; their order carries no meaning. Lookups take any string view.
using IdSet = std::set<std::string, std::less<>>;

// Everything the game knows about one player: the ledger, its ids matched against the catalogue, and the
// flags of this run. Only GameSim changes it; everyone else reads it through state().
struct GameState : Ledger {
    // ---- saved, as the catalogue knows them ----
    IdSet purchased;
    std::vector<std::string> unknown_upgrades;
    IdSet hired_managers;
    std::vector<std::string> manager_extras;

    // ---- run flags, never saved ----
    bool simulation_enabled = false;
    bool ready_for_play = false;
    bool test_mode = false;
    std::string startup_note;  // emptied once the player confirmed it
    std::optional<OfflineReport> last_offline_report;
};

}  // namespace dd
