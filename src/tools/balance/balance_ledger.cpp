// Keeping the balance ledger as the run goes: each run's firsts and its reset, and the close of each game day.
#include "tools/balance/balance_ledger.h"

#include <algorithm>
#include <cmath>

#include "tools/balance/balance_schedule.h"

namespace dd::sim {
namespace {

int day_of(double seconds) { return static_cast<int>(std::floor(seconds / LookSchedule::DAY_SECONDS)) + 1; }

}  // namespace

LedgerRecorder::LedgerRecorder(const GameSim& game) : game_(game), resets_seen_(game.state().prestige_count) {
    ledger_.runs.push_back({});
    cores_last_seen_ = game.state().cores;
}

void LedgerRecorder::observe(double seconds) {
    accrue_promise(seconds);
    if (game_.state().prestige_count > resets_seen_) start_run_after_reset(seconds);
    follow_run(seconds);
    note_cycles();
    count_new_things(seconds);
    cores_last_seen_ = game_.state().cores;
    promised_rate_ = game_.caps_per_second();
}

// The rate the header showed held from the last change to this moment.
void LedgerRecorder::accrue_promise(double seconds) {
    RunRecord& run = ledger_.runs.back();
    run.caps_promised = run.caps_promised.add(promised_rate_.mul_float(std::max(0.0, seconds - promised_until_)));
    promised_until_ = std::max(promised_until_, seconds);
}

void LedgerRecorder::note_cycles() {
    Arrivals& run = ledger_.runs.back().arrivals;
    for (const BusinessRuntime& runtime : game_.state().runtimes) {
        if (!runtime.has_copies()) continue;
        const double cycle = game_.cycle_duration(runtime.id);
        for (Arrivals* arrivals : {&run, &today_}) {
            arrivals->longest_cycle_seconds = std::max(arrivals->longest_cycle_seconds, cycle);
            if (game_.pays_caps(runtime.id)) {
                arrivals->longest_caps_cycle_seconds = std::max(arrivals->longest_caps_cycle_seconds, cycle);
            }
        }
    }
}

// A run's first hour is played through or looked at every quarter hour, so only later looks count. What arrived
// is measured on the run's earnings: against the caps of all runs, a new run's first lumps would fall below
// the tolerance of the comparison.
void LedgerRecorder::look(double seconds) {
    const BigNum earned = game_.state().lifetime_run;
    RunRecord& run = ledger_.runs.back();
    if (run.run != run_at_last_look_) earned_at_last_look_ = BigNum();
    run_at_last_look_ = run.run;
    if (seconds - run.start_seconds >= 3600.0) {
        const bool dry = !earned.gt(earned_at_last_look_);
        dry_streak_ = dry ? dry_streak_ + 1 : 0;
        for (Arrivals* arrivals : {&run.arrivals, &today_}) {
            ++arrivals->looks;
            if (dry) ++arrivals->dry_looks;
            arrivals->longest_dry_streak = std::max(arrivals->longest_dry_streak, dry_streak_);
        }
    } else {
        dry_streak_ = 0;
    }
    earned_at_last_look_ = earned;
}

// A reset comes first in a look, so the cores seen before it are what the closed run held.
void LedgerRecorder::start_run_after_reset(double seconds) {
    resets_seen_ = game_.state().prestige_count;
    RunRecord& closed = ledger_.runs.back();
    const std::vector<SaveHistoryEntry>& history = game_.state().prestige_history;
    const SaveHistoryEntry* entry = history.empty() ? nullptr : &history.back();
    closed.reset_seconds = seconds;
    closed.cores_before = cores_last_seen_;
    closed.cores_after = cores_last_seen_.add(entry != nullptr ? entry->gained : BigNum());
    if (entry != nullptr) closed.caps_earned = entry->lifetime;
    // The look that resets may first credit an absence that carried the run past the one before.
    if (ledger_.runs.size() >= 2 && !closed.previous_total_seconds &&
        closed.caps_earned.gte(ledger_.runs[ledger_.runs.size() - 2].caps_earned)) {
        closed.previous_total_seconds = seconds;
    }
    if (entry != nullptr && entry->lifetime.gt(best_closed_run_)) {
        best_closed_run_ = entry->lifetime;
        ++new_by_day_[day_of(seconds)];
    }
    RunRecord next;
    next.run = closed.run + 1;
    next.start_seconds = seconds;
    next.peak_seconds = seconds;
    ledger_.runs.push_back(std::move(next));
}

void LedgerRecorder::follow_run(double seconds) {
    RunRecord& run = ledger_.runs.back();
    const RuntimeTable& runtimes = game_.state().runtimes;
    const bool last_owned = !runtimes.empty() && runtimes[runtimes.size() - 1].has_copies();
    if (!run.trade_network_seconds && last_owned) run.trade_network_seconds = seconds;
    if (!run.first_foreman_seconds &&
        std::any_of(runtimes.begin(), runtimes.end(),
                    [](const BusinessRuntime& runtime) { return runtime.has_manager; })) {
        run.first_foreman_seconds = seconds;
    }
    const BigNum rate = game_.caps_per_second();
    if (rate.gt(run.peak_caps_per_second)) {
        run.peak_caps_per_second = rate;
        run.peak_seconds = seconds;
    }
    if (ledger_.runs.size() >= 2 && !run.previous_peak_seconds &&
        rate.gte(ledger_.runs[ledger_.runs.size() - 2].peak_caps_per_second)) {
        run.previous_peak_seconds = seconds;
    }
    if (!run.reset_seconds) {
        run.cores_before = game_.state().cores;
        run.caps_earned = game_.state().lifetime_run;
    }
    if (ledger_.runs.size() >= 2 && !run.previous_total_seconds &&
        run.caps_earned.gte(ledger_.runs[ledger_.runs.size() - 2].caps_earned)) {
        run.previous_total_seconds = seconds;
    }
}

// Milestones are reached in order, so only the next one of each venture is looked at.
void LedgerRecorder::count_new_things(double seconds) {
    for (const BusinessRuntime& runtime : game_.state().runtimes) {
        if (!runtime.has_copies()) continue;
        count_if_new(seconds, ventures_, runtime.id);
        const std::vector<MilestoneLadder::Threshold>& thresholds = game_.milestone_ladder(runtime.id).thresholds;
        std::size_t& reached = milestones_reached_[runtime.id];
        while (reached < thresholds.size() && runtime.owned.gte(thresholds[reached].count)) {
            ++reached;
            ++new_by_day_[day_of(seconds)];
        }
    }
    for (const std::string& id : game_.state().hired_managers) count_if_new(seconds, managers_, id);
    for (const std::string& id : game_.state().purchased) count_if_new(seconds, upgrades_, id);
    for (const auto& [id, unix_second] : game_.state().achievements) {
        if (!count_if_new(seconds, achievements_, id)) continue;
        ++ledger_.runs.back().arrivals.achievements;
        ++today_.achievements;
    }
}

bool LedgerRecorder::count_if_new(double seconds, std::set<std::string>& reached, const std::string& id) {
    if (!reached.insert(id).second) return false;
    ++new_by_day_[day_of(seconds)];
    return true;
}

void LedgerRecorder::close_day(int day) {
    accrue_promise(day * LookSchedule::DAY_SECONDS);
    const BigNum earned = game_.state().lifetime_all;
    ledger_.days.push_back({day, game_.caps_per_second(), game_.state().cores, new_by_day_[day],
                            earned.sub(earned_at_day_start_), today_});
    earned_at_day_start_ = earned;
    today_ = Arrivals{};
}

}  // namespace dd::sim
