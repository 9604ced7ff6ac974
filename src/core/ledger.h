// The ledger of one player: balances, history, play time and settings, shared by the save record and the state.
#pragma once
#include <algorithm>
#include <cstdint>
#include <variant>
#include <vector>

#include "core/big_num.h"
#include "core/business_runtime.h"
#include "core/json.h"
#include "core/notation.h"
#include "core/ordered_map.h"

namespace dd {

// One prestige reset as the history remembers it.
struct SaveHistoryEntry {
    std::int64_t unix = 0;
    BigNum gained;
    BigNum lifetime;
};

// Play time in seconds: frames while the game runs, plus credited absences.
struct SaveStats {
    // More play than anyone has had (some 31,700 years): play stops counting there, and a save holding more is
    // damaged.
    static constexpr double MAX_SECONDS = 1e12;
    double played_seconds = 0.0;  // over all runs
    double run_seconds = 0.0;     // since the last reset

    // Counts seconds played in all and in this run, each up to the most a save holds.
    void add(double seconds) {
        played_seconds = std::min(played_seconds + seconds, MAX_SECONDS);
        run_seconds = std::min(run_seconds + seconds, MAX_SECONDS);
    }
};

// A venture the catalogue does not list: its decoded entry, or the value stored for it, kept as it was.
using SaveBusinessExtra = std::variant<SaveBusiness, Json>;

// Every member's default is a new game's: a new game is a default ledger with its starting caps.
// The ids of upgrades and managers are not here: a save lists them as it read them, the game holds them
// matched against its catalogue.
struct Ledger {
    BigNum caps;
    BigNum lifetime_run;
    BigNum lifetime_all;
    BigNum best_run;
    BigNum cores;
    BigNum cores_spent;
    BigNum cores_earned;
    std::int64_t prestige_count = 0;
    std::vector<SaveHistoryEntry> prestige_history;  // the most recent resets, oldest first
    RuntimeTable runtimes;
    OrderedMap<SaveBusinessExtra> business_extras;  // ventures the catalogue does not list
    std::int64_t last_active = 0;  // Unix seconds of the last save; 0 means never saved

    // settings
    double sfx_volume = 0.7;
    double music_volume = 0.25;
    std::int64_t buy_preset = 1;  // 1, 10, 100, or negative for as many as can be paid
    bool hints_dismissed = false;
    Notation notation = Notation::named;  // how every amount the player reads is written
    std::int64_t achievements_seen = 0;  // achievements held when the player last opened their page

    SaveStats play_time;  // seconds played in all and in this run
    // Achievement id -> Unix second it was reached. Ids the catalogue does not know stay, to be written back.
    OrderedMap<std::int64_t> achievements;
    Json unknown_fields = Json::object();  // members the game does not interpret, carried through unchanged
};

}  // namespace dd
