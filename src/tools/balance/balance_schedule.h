// LookSchedule: when the idle player of a balance run looks at the game, by day and by hour.
#pragma once
// When the idle player looks at the game: the first ten minutes played through, a look every quarter hour for the
// rest of the first hour, then one every check-in interval while awake, sixteen hours a day.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace dd::sim {

class LookSchedule {
public:
    static constexpr double PLAYED_SECONDS = 600.0;
    static constexpr double FIRST_HOUR_GAP = 900.0;
    static constexpr double AWAKE_SECONDS = 16.0 * 3600.0;
    static constexpr double DAY_SECONDS = 24.0 * 3600.0;

    // A look lands up to a tenth of the gap early or late, drawn from the seed, as a person's would.
    LookSchedule(double checkin_seconds, std::uint64_t seed);

    // Whether the player is playing through at this moment rather than glancing in.
    static bool playing(double seconds) { return seconds < PLAYED_SECONDS; }
    // Whether a look at `seconds` is the last before the night: the next one would come after waking.
    bool last_before_sleep(double seconds) const;
    // The moment of the next look after `seconds`.
    double next_look(double seconds);
    // The nights up to `seconds`, each from falling asleep to waking, in hours.
    static std::vector<std::pair<double, double>> night_hours(double seconds);

private:
    double checkin_seconds_;
    std::mt19937_64 random_;
};

}  // namespace dd::sim
