// A cycle's or an absence's length as the player reads it: tenths of seconds, seconds, minutes, hours.
#include <fmt/printf.h>

#include <cmath>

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

}  // namespace dd
