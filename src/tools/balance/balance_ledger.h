// The long view of a balance run: a record of each run from reset to reset and of each game day's end.
#pragma once
// The long view of a balance run: each run from reset to reset, and each game day's end, as a designer tuning the
// weeks after the first run reads them.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/big_num.h"
#include "services/game_sim.h"

namespace dd::sim {

// What arrived at the player's looks, and how long the slowest cycles were.
struct Arrivals {
    int looks = 0;  // after a run's first hour: the idle player's looks, or each whole hour of the greedy player
    int dry_looks = 0;     // those looks at which no caps had arrived since the look before
    int longest_dry_streak = 0;
    double longest_cycle_seconds = 0.0;       // of any venture owned
    double longest_caps_cycle_seconds = 0.0;  // of any venture owned that pays caps
    int achievements = 0;  // reached for the first time
};

// One run, from the start of the game or a reset to the next reset. Times in seconds since the simulation began.
struct RunRecord {
    int run = 1;
    double start_seconds = 0.0;
    std::optional<double> first_foreman_seconds;
    std::optional<double> trade_network_seconds;  // the run's first copy of the last venture, the Trade Network
    std::optional<double> reset_seconds;          // absent for the run still going at the end
    BigNum cores_before;                          // held just before the reset, or at the end
    std::optional<BigNum> cores_after;            // held right after the reset
    BigNum peak_caps_per_second;
    double peak_seconds = 0.0;                    // when the peak was first reached
    std::optional<double> previous_peak_seconds;  // when this run first matched the previous run's peak
    BigNum caps_earned;                           // caps that arrived in the run
    BigNum caps_promised;                         // the header's caps per second summed over the run's time
    std::optional<double> previous_total_seconds;  // when this run had earned as much as the whole previous run
    Arrivals arrivals;
};

// The state at the end of one game day (1 for the first 24 hours).
struct DayRecord {
    int day = 1;
    BigNum caps_per_second;
    BigNum cores_held;
    int new_things = 0;  // ventures, milestones, managers, upgrades, core upgrades and achievements reached for the
                         // first time, and a reset that closed the best run yet
    BigNum caps_earned;  // caps that arrived during the day
    Arrivals arrivals;
};

struct Ledger {
    std::vector<RunRecord> runs;
    std::vector<DayRecord> days;
};

class LedgerRecorder {
public:
    explicit LedgerRecorder(const GameSim& game);

    // After every change: notes resets, the run's firsts, its peak and what the player reaches for the first time.
    void observe(double seconds);
    // A moment the player looks at the game: whether any caps arrived since the look before.
    void look(double seconds);
    // At the end of each game day, before anything after it happens.
    void close_day(int day);
    const Ledger& ledger() const { return ledger_; }

private:
    void start_run_after_reset(double seconds);
    void follow_run(double seconds);
    void count_new_things(double seconds);
    bool count_if_new(double seconds, std::set<std::string>& reached, const std::string& id);
    void accrue_promise(double seconds);
    void note_cycles();

    const GameSim& game_;
    Ledger ledger_;
    std::int64_t resets_seen_ = 0;
    BigNum cores_last_seen_;
    BigNum best_closed_run_;
    std::set<std::string> ventures_;
    std::set<std::string> managers_;
    std::set<std::string> upgrades_;
    std::set<std::string> achievements_;
    std::map<std::string, std::size_t> milestones_reached_;  // how many of each venture's milestones were ever reached
    std::map<int, int> new_by_day_;
    Arrivals today_;
    BigNum earned_at_day_start_;
    BigNum earned_at_last_look_;  // by the run of the last look
    int run_at_last_look_ = 1;
    int dry_streak_ = 0;
    double promised_until_ = 0.0;  // the header's rate has been summed up to this moment
    BigNum promised_rate_;          // the header's rate since then
};

}  // namespace dd::sim
