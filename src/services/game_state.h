#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/big_num.h"
#include "core/business_runtime.h"
#include "core/json.h"
#include "core/ordered_map.h"
#include "core/save_codec.h"
#include "services/game_records.h"

namespace dd {

// Sets of ids; their order carries no meaning. Lookups take any string view.
using IdSet = std::set<std::string, std::less<>>;

// Everything the game knows about one player. Only GameSim changes it; everyone else reads it through state().
struct GameState {
    // ---- saved ----
    BigNum caps;
    BigNum lifetime_run;
    BigNum lifetime_all;
    BigNum best_run;
    BigNum cores;
    BigNum cores_spent;
    BigNum cores_earned;
    std::int64_t prestige_count = 0;
    std::vector<SaveHistoryEntry> prestige_history;  // the most recent resets, oldest first
    RuntimeTable runtimes;  // one per venture of the catalogue, in chain order
    IdSet purchased;
    std::vector<std::string> unknown_upgrades;
    IdSet hired_managers;
    std::vector<std::string> manager_extras;
    OrderedMap<SaveBusinessExtra> business_extras;  // ventures the catalogue does not list
    Json unknown_fields = Json::object();  // the save's "unknown" member, carried through
    std::int64_t last_active = 0;  // Unix seconds of the last save; 0 means never saved

    // ---- settings, saved too ----
    double sfx_volume = 0.7;
    double music_volume = 0.25;
    std::int64_t buy_preset = 1;  // 1, 10, 100, or negative for as many as can be paid
    bool hints_dismissed = false;
    Notation notation = Notation::named;  // how every amount the player reads is written
    SaveStats play_time;  // seconds played in all and in this run

    // ---- run flags, never saved ----
    bool simulation_enabled = false;
    bool ready_for_play = false;
    bool test_mode = false;
    std::string startup_note;  // emptied once the player confirmed it
    std::optional<OfflineReport> last_offline_report;
};

}  // namespace dd
