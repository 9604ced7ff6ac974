// A cycle's or an absence's length as the player reads it: tenths of seconds, seconds, minutes, hours.
#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/formulas.h"

namespace dd {

std::string Formulas::format_duration(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) return "0s";
    if (seconds < 10.0) return fmt::sprintf("%.1fs", seconds);
    if (seconds < 60.0) return fmt::sprintf("%ds", static_cast<int>(std::round(seconds)));
    if (seconds < 3600.0) {
        const auto whole = static_cast<int>(seconds);
        const int minutes = whole / 60;
        const int rest = whole % 60;
        return rest == 0 ? fmt::sprintf("%dm", minutes) : fmt::sprintf("%dm %ds", minutes, rest);
    }
    // The bound is taken on the exact hours: 172799 seconds still show one decimal ("48.0h").
    const double hours = seconds / 3600.0;
    return fmt::sprintf(hours < 48.0 ? "%.1fh" : "%.0fh", hours);
}

namespace {

// The values that round to the same multiple of `unit` as `seconds`, within the bounds where that rounding is used.
Formulas::DurationSpan rounded_span(double seconds, double unit, double low, double high) {
    const double nearest = std::round(seconds / unit);
    return {std::max(low, (nearest - 0.5) * unit), std::min(high, (nearest + 0.5) * unit)};
}

}  // namespace

// The bounds follow format_duration's cases: tenths below ten seconds, rounded seconds below a minute, whole
// seconds below an hour, tenths of an hour below two days, whole hours beyond.
Formulas::DurationSpan Formulas::duration_text_span(double seconds) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    if (!std::isfinite(seconds)) return {seconds, seconds};
    if (seconds < 0.0) return {-INF, 0.0};
    if (seconds < 10.0) return rounded_span(seconds, 0.1, 0.0, 10.0);
    if (seconds < 60.0) return rounded_span(seconds, 1.0, 10.0, 60.0);
    if (seconds < 3600.0) return {std::floor(seconds), std::floor(seconds) + 1.0};
    if (seconds < 172800.0) return rounded_span(seconds, 360.0, 3600.0, 172800.0);
    return rounded_span(seconds, 3600.0, 172800.0, INF);
}

}  // namespace dd
