// Advancing the hand-moved clock, with the wall clock's fractions of a second carried.
#include "platform/manual_clock.h"

#include <cmath>

namespace dd {

void ManualClock::advance(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    us_ += static_cast<std::int64_t>(std::llround(seconds * 1e6));
    advance_wall(seconds);
}

void ManualClock::advance_wall(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    wall_fraction_ += seconds;
    const double whole = std::floor(wall_fraction_);
    unix_ += static_cast<std::int64_t>(whole);
    wall_fraction_ -= whole;
}

}  // namespace dd
