// The times of the idle player's looks, each a little early or late as drawn from the seed.
#include "tools/balance/balance_schedule.h"

#include <algorithm>
#include <cmath>

namespace dd::sim {

LookSchedule::LookSchedule(double checkin_seconds, std::uint64_t seed)
    : checkin_seconds_(checkin_seconds), random_(seed) {}

bool LookSchedule::last_before_sleep(double seconds) const {
    return seconds >= 3600.0 && std::fmod(seconds, DAY_SECONDS) + checkin_seconds_ >= AWAKE_SECONDS;
}

std::vector<std::pair<double, double>> LookSchedule::night_hours(double seconds) {
    std::vector<std::pair<double, double>> nights;
    for (double day = 0.0; day + AWAKE_SECONDS < seconds; day += DAY_SECONDS) {
        nights.emplace_back((day + AWAKE_SECONDS) / 3600.0, std::min(day + DAY_SECONDS, seconds) / 3600.0);
    }
    return nights;
}

double LookSchedule::next_look(double seconds) {
    if (playing(seconds)) return PLAYED_SECONDS;
    if (seconds < 3600.0) return (std::floor(seconds / FIRST_HOUR_GAP) + 1.0) * FIRST_HOUR_GAP;
    std::uniform_real_distribution<double> jitter(-0.1, 0.1);
    const double next = seconds + checkin_seconds_ * (1.0 + jitter(random_));
    const double day_start = std::floor(next / DAY_SECONDS) * DAY_SECONDS;
    // Asleep: the first look of the day comes on waking.
    return next - day_start < AWAKE_SECONDS ? next : day_start + DAY_SECONDS;
}

}  // namespace dd::sim
