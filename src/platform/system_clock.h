// SystemClock: the steady clock since start and the system's wall clock.
#pragma once
#include <chrono>

#include "platform/clock.h"

namespace dd {

// The real clocks: steady time since construction, and the system's wall clock.
class SystemClock final : public Clock {
public:
    std::int64_t monotonic_ms() const override { return monotonic_us() / 1000; }
    std::int64_t monotonic_us() const override;
    std::int64_t unix_seconds() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace dd
