// Recording the balance timeline's events and samples as the game time passes.
#include "tools/balance/balance_timeline.h"

#include <fmt/format.h>

namespace dd::sim {

TimelineRecorder::TimelineRecorder(const GameSim& game) : game_(game) {}

// Inserting is the test: the set reports whether the key was new, so asking also marks it as seen.
// Callers put this last in their conditions, because a key asked too early would be used up and
// its event lost.
bool TimelineRecorder::first(const std::string& key) { return seen_.insert(key).second; }

void TimelineRecorder::note(double seconds, std::string what) {
    // The income is read here, after the change being noted, so a first purchase carries the rate
    // that already includes it.
    timeline_.events.push_back({seconds, std::move(what), game_.caps_per_second()});
}

void TimelineRecorder::observe(double seconds) {
    const ConfigDatabase& config = game_.config();
    // Compares counts rather than single resets: if the count goes from 2 to 4 between two calls,
    // one event is written, for reset 4.
    if (game_.state().prestige_count > resets_seen_) {
        resets_seen_ = game_.state().prestige_count;
        const double held = game_.state().cores.to_float();
        note(seconds, fmt::format("Fusion Core reset {}: {:.0f} cores held", resets_seen_, held));
    }
    for (const BusinessRuntime& runtime : game_.state().runtimes) {
        const BusinessRecord* record = config.business_by_id.get(runtime.id);
        // A venture without a record in the content is named by its id.
        const std::string& name = record != nullptr ? record->name : runtime.id;
        if (!runtime.bought.is_zero() && first("bought " + runtime.id)) note(seconds, "first " + name);
        if (runtime.has_manager && first("foreman " + runtime.id)) {
            const ManagerRecord* foreman = config.manager_for_business.get(runtime.id);
            note(seconds, (foreman != nullptr ? foreman->name : "a foreman") + " hired for the " + name);
        }
    }
    if (!game_.state().runtimes.empty()) {
        const BusinessRuntime& last = game_.state().runtimes[game_.state().runtimes.size() - 1];
        for (const MilestoneLadder::Threshold& threshold : game_.milestone_ladder(last.id).thresholds) {
            // The key holds the count but no venture, which is enough because just the last
            // runtime's ladder is walked.
            const std::int64_t count = threshold.copies;
            if (last.owned.gte(threshold.count) && first(fmt::format("milestone {}", count))) {
                const BusinessRecord* record = config.business_by_id.get(last.id);
                note(seconds, fmt::format("{} {} owned", count, record != nullptr ? record->name : last.id));
            }
        }
    }
    if (game_.prestige_preview().can() && first("core")) note(seconds, "first Fusion Core claimable");
}

void TimelineRecorder::sample(double seconds) {
    timeline_.samples.push_back(
        {seconds, game_.state().caps, game_.caps_per_second(), game_.state().lifetime_run, game_.state().cores,
         game_.state().lifetime_all});
}

}  // namespace dd::sim
