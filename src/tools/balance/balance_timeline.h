// Timeline: the moments a balance run saw and its money sampled on an even grid of time.
#pragma once
// What a balance run saw: the moments a designer plans for, and the money on an even grid of time.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/big_num.h"
#include "services/game_sim.h"

namespace dd::sim {

struct TimelineEvent {
    double seconds = 0.0;  // game time since the first start
    std::string what;
    BigNum caps_per_second;
};

struct TimelineSample {
    double seconds = 0.0;
    BigNum caps;
    BigNum caps_per_second;
    BigNum run_earned;  // caps earned in the current run
    BigNum cores;       // cores held
    BigNum earned;      // caps earned in all runs, so what arrived between two samples is their difference
};

struct Timeline {
    std::vector<TimelineEvent> events;  // in time order
    std::vector<TimelineSample> samples;  // in time order
};

// Watches the game after every change and writes each first time down once: the first copy of each venture, each
// foreman hired, each milestone of the last venture, the first Fusion Core claimable, and every reset.
class TimelineRecorder {
public:
    explicit TimelineRecorder(const GameSim& game);

    void observe(double seconds);
    void sample(double seconds);
    const Timeline& timeline() const { return timeline_; }

private:
    void note(double seconds, std::string what);
    bool first(const std::string& key);

    const GameSim& game_;
    Timeline timeline_;
    std::set<std::string> seen_;
    std::int64_t resets_seen_ = 0;
};

}  // namespace dd::sim
