// The wait before the next frame, rounded up and spread evenly over a far change.
#include "core/frame_wait.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dd::frame_wait {

int ms_until(double seconds) {
    if (std::isnan(seconds) || seconds == std::numeric_limits<double>::infinity()) return LONGEST_MS;
    const double ms = std::max(0.0, seconds * 1000.0);
    // A change further off than one wait is reached in equal steps: no more wakes than the longest waits would
    // take, and the last of them on the change itself.
    const double steps = std::max(1.0, std::ceil(ms / LONGEST_MS));
    return std::clamp(static_cast<int>(std::ceil(ms / steps)), SHORTEST_MS, LONGEST_MS);
}

}  // namespace dd::frame_wait
