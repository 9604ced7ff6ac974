// The real clocks read from std::chrono.
#include "platform/system_clock.h"

namespace dd {

// Both readings are cut down to whole units; the first counts from start_ and never goes back,
// while the second follows wall-clock changes.
std::int64_t SystemClock::monotonic_us() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count();
}

std::int64_t SystemClock::unix_seconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace dd
