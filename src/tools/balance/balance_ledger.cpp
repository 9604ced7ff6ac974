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
    if (game_.state().prestige_count > resets_seen_) start_run_after_reset(seconds);
    follow_run(seconds);
    count_new_things(seconds);
    cores_last_seen_ = game_.state().cores;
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
    if (!run.reset_seconds) run.cores_before = game_.state().cores;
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
}

void LedgerRecorder::count_if_new(double seconds, std::set<std::string>& reached, const std::string& id) {
    if (reached.insert(id).second) ++new_by_day_[day_of(seconds)];
}

void LedgerRecorder::close_day(int day) {
    ledger_.days.push_back({day, game_.caps_per_second(), game_.state().cores, new_by_day_[day]});
}

}  // namespace dd::sim
