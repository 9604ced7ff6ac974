// Clock: the monotonic and wall-clock time the game reads.
#pragma once
#include <cstdint>

namespace dd {

// Time as the game sees it: a monotonic clock since the program started, and the wall clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t monotonic_ms() const = 0;
    virtual std::int64_t monotonic_us() const = 0;
    virtual std::int64_t unix_seconds() const = 0;
};

}  // namespace dd
