// ManualClock: a clock moved by hand, for tests and the headless driver.
#pragma once
#include "platform/clock.h"

namespace dd {

// A clock moved by hand, for tests and the headless driver.
// The wall clock ticks in whole seconds and carries the fraction, so many short frames add up exactly.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unix_start = 0) : unix_(unix_start) {}

    std::int64_t monotonic_ms() const override { return us_ / 1000; }
    std::int64_t monotonic_us() const override { return us_; }
    std::int64_t unix_seconds() const override { return unix_; }

    // Moves both clocks by the same time; a negative or non-finite amount moves nothing.
    void advance(double seconds);
    // Moves only the wall clock, as while the machine sleeps; the same limits as `advance`.
    void advance_wall(double seconds);
    // Moves only the wall clock, as when the device's clock is changed.
    void jump_wall(std::int64_t seconds) { unix_ += seconds; }
    void set_unix(std::int64_t unix_now) { unix_ = unix_now; wall_fraction_ = 0.0; }

private:
    std::int64_t us_ = 0;
    std::int64_t unix_ = 0;
    double wall_fraction_ = 0.0;
};

}  // namespace dd
