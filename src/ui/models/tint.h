#pragma once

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
};

}  // namespace dd
