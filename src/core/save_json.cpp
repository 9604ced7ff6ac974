#include "core/save_json.h"

#include <cmath>
#include <limits>

namespace dd::save_json {

std::optional<double> number(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

std::int64_t whole(const Json& value) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    if (value.is_number_unsigned()) {
        const auto unsigned_value = value.get<std::uint64_t>();
        return unsigned_value > static_cast<std::uint64_t>(max) ? max : static_cast<std::int64_t>(unsigned_value);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_number_float()) return 0;
    const double truncated = std::trunc(value.get<double>());
    if (std::isnan(truncated)) return 0;
    // 2^63 is exactly representable; anything at or beyond it is out of range.
    if (truncated >= 9223372036854775808.0) return max;
    if (truncated < -9223372036854775808.0) return min;
    return static_cast<std::int64_t>(truncated);
}

bool flag(const Json* value) { return value != nullptr && value->is_boolean() && value->get<bool>(); }

Json business_entry(const SaveBusiness& entry) {
    return Json{{"owned", BigNum::save_count(entry.owned)},
                {"bought", BigNum::save_count(entry.bought)},
                {"progress", entry.progress},
                {"running", entry.running},
                {"has_manager", entry.has_manager}};
}

Json business_extra(const SaveBusinessExtra& extra) {
    if (const auto* entry = std::get_if<SaveBusiness>(&extra)) return business_entry(*entry);
    return std::get<Json>(extra);
}

Json history_entry(const SaveHistoryEntry& entry) {
    return Json{{"unix", entry.unix}, {"gained", entry.gained.to_dict()}, {"lifetime", entry.lifetime.to_dict()}};
}

Json settings(const SaveSettings& settings) {
    return Json{{"sfx", settings.sfx},
                {"music", settings.music},
                {"buy_preset", settings.buy_preset},
                {"hints_dismissed", settings.hints_dismissed},
                {"notation", notation_key(settings.notation)}};
}

Json stats(const SaveStats& stats) {
    return Json{{"played_seconds", stats.played_seconds}, {"run_seconds", stats.run_seconds}};
}

}  // namespace dd::save_json
