// Tint: a factor on red, green and blue that marks a state, mixed and applied to channels.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dd {

// A factor on red, green and blue, used to mark a state.
struct Tint {
    double r = 1.0, g = 1.0, b = 1.0;
    bool operator==(const Tint&) const = default;
    bool is_none() const { return r == 1.0 && g == 1.0 && b == 1.0; }

    static constexpr Tint none() { return {}; }
    // Moves from this tint toward `to` by `t` in 0..1.
    Tint mixed(const Tint& to, double t) const {
        return {r + (to.r - r) * t, g + (to.g - g) * t, b + (to.b - b) * t};
    }
    // One channel of a colour under a factor, rounded, saturating at full colour.
    static std::uint8_t channel(std::uint8_t value, double factor) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(value * factor), 0L, 255L));
    }
};

}  // namespace dd
