// The theme, economy and milestone files: each only tunes defaults that are already in place.
#include <fmt/printf.h>

#include <cmath>
#include <utility>

#include "services/config_db.h"
#include "services/content_values.h"

namespace dd {
namespace {

// Absent when the key is missing; NaN when it is present but no finite number, which is as invalid
// as a value below the minimum.
std::optional<double> economy_number(const Json& raw, const char* key) {
    const Json* value = member(raw, key);
    if (!value) {
        return std::nullopt;
    }
    // Both an unreadable value and a non-finite number leave here as NaN, so the two callers need
    // a single isnan test to tell "present but bad" from "absent".
    const std::optional<double> number = content_float(*value);
    return number && std::isfinite(*number) ? *number : std::nan("");
}

}  // namespace

// The defaults are the member initialisers of EconomySettings, so changing a fallback value means
// editing that struct.
EconomySettings ConfigDatabase::_default_economy() { return EconomySettings{}; }

ThemeRecord ConfigDatabase::_default_theme() { return ThemeRecord{}; }

// A missing file or one whose top level is not an object leaves the theme as it was. Each key is
// applied separately, so one bad entry does not undo the others.
void ConfigDatabase::_load_theme() {
    const std::optional<Json> raw = _read_json("data/theme.json", false);
    if (!raw || !raw->is_object()) {
        return;
    }
    // Pairs each file key with the ThemeRecord member it fills, so a new text needs only a row
    // here and a field in the record.
    const std::pair<const char*, std::string ThemeRecord::*> texts[] = {
        {"game_title", &ThemeRecord::game_title},       {"developer", &ThemeRecord::developer},
        {"tagline", &ThemeRecord::tagline},             {"currency_name", &ThemeRecord::currency_name},
        {"currency_short", &ThemeRecord::currency_short}, {"prestige_name", &ThemeRecord::prestige_name},
        {"prestige_short", &ThemeRecord::prestige_short},
    };
    for (const auto& [key, field] : texts) {
        const Json* value = member(*raw, key);
        // Only a non-empty JSON string replaces a default. A number is passed over here, whereas
        // the colours below go through content_text, which turns numbers into text.
        if (value && value->is_string() && !value->get_ref<const std::string&>().empty()) {
            theme.*field = value->get_ref<const std::string&>();
        }
    }
    const Json* colors = member(*raw, "colors");
    if (colors && colors->is_object()) {
        for (const auto& [name, value] : colors->items()) {
            // A known name has its value replaced and a new name is added; colours the file leaves
            // out keep their defaults. A number such as 123456 is stored as "123456", and a value
            // with no text form, such as true or a list, is stored as an empty text.
            theme.colors.insert_or_assign(name, content_text(value).value_or(""));
        }
    }
}

void ConfigDatabase::_load_economy() {
    const std::optional<Json> raw = _read_json("data/economy.json", false);
    if (raw && raw->is_object()) {
        economy = _economy_from(*raw);
    }
}

// Starts from fresh defaults rather than from the current economy, so a key the file lacks or gets
// wrong ends up at its default. The third argument of each call is the smallest value accepted,
// and that value itself passes.
EconomySettings ConfigDatabase::_economy_from(const Json& raw) {
    EconomySettings settings = _default_economy();
    _take_float(raw, "starting_caps", 0.0, settings.starting_caps);
    _take_int(raw, "offline_cap_seconds", 1, settings.offline_cap_seconds);
    _take_int(raw, "max_sane_offline_seconds", 1, settings.max_sane_offline_seconds);
    _take_int(raw, "offline_popup_seconds", 0, settings.offline_popup_seconds);
    _take_float(raw, "autosave_seconds", 1.0, settings.autosave_seconds);
    _take_float(raw, "min_cycle_seconds", 0.01, settings.min_cycle_seconds);
    // The tiny minimum on the three prestige values keeps them strictly above zero, because the
    // range test would let a minimum of 0.0 through.
    _take_float(raw, "prestige_coefficient", 0.000001, settings.prestige_coefficient);
    _take_float(raw, "prestige_threshold", 0.000001, settings.prestige_threshold);
    _take_float(raw, "prestige_exponent", 0.000001, settings.prestige_exponent);
    _take_float(raw, "core_bonus_per_core", 0.0, settings.core_bonus_per_core);
    _take_float(raw, "min_prestige_gain", 1.0, settings.min_prestige_gain);
    _take_float(raw, "previous_return_ratio", 0.0, settings.previous_return_ratio);
    _take_float(raw, "cycle_scale", 0.0, settings.cycle_scale);
    _take_float(raw, "cycle_stretch_limit", 0.0, settings.cycle_stretch_limit);
    _take_int(raw, "max_buy_search", 1, settings.max_buy_search);
    _take_int(raw, "history_limit", 1, settings.history_limit);
    // Absences up to the offline cap are credited, so they must also count as believable.
    if (settings.max_sane_offline_seconds < settings.offline_cap_seconds) {
        // This has to follow both reads, since either value can come from the file or from the
        // defaults. With offline_cap_seconds at 400000000 and no other key, the default of
        // 315360000 is raised to 400000000.
        settings.max_sane_offline_seconds = settings.offline_cap_seconds;
        _warn("max_sane_offline_seconds was raised to the offline cap.");
    }
    return settings;
}

// Writes the target only once the number has passed, so a refused value leaves the default in
// place with a warning, and a missing key leaves it without one.
void ConfigDatabase::_take_float(const Json& raw, const char* key, double minimum, double& target) {
    const std::optional<double> number = economy_number(raw, key);
    if (!number) {
        return;
    }
    // NaN compares false with everything, so the minimum test alone would let it through.
    if (std::isnan(*number) || *number < minimum) {
        _warn(fmt::sprintf("Ignored invalid economy value for %s.", key));
        return;
    }
    target = *number;
}

void ConfigDatabase::_take_int(const Json& raw, const char* key, std::int64_t minimum, std::int64_t& target) {
    const std::optional<double> number = economy_number(raw, key);
    if (!number) {
        return;
    }
    // The value is truncated before it is compared. With a minimum of 1, 1.9 is taken as 1 while
    // 0.9 becomes 0 and is refused; with a minimum of 0, -0.9 becomes 0 and is accepted.
    if (std::isnan(*number) || truncated_int(*number) < minimum) {
        _warn(fmt::sprintf("Ignored invalid economy value for %s.", key));
        return;
    }
    target = truncated_int(*number);
}

// Keeps the lists as raw JSON without checking their entries. The default ladder and the overrides
// are taken independently, so a bad "default" does not stop "overrides" from loading.
void ConfigDatabase::_load_milestones() {
    const std::optional<Json> raw = _read_json("data/milestones.json", false);
    if (!raw || !raw->is_object()) {
        return;
    }
    const Json* defaults = member(*raw, "default");
    if (defaults && defaults->is_object()) {
        const Json* thresholds = member(*defaults, "thresholds");
        const Json* multipliers = member(*defaults, "revenue_multipliers");
        // Stands in for a missing list. The references below may bind to it, so it must stay in
        // scope as long as they are used.
        const Json empty = Json::array();
        const Json& threshold_list = thresholds ? *thresholds : empty;
        const Json& multiplier_list = multipliers ? *multipliers : empty;
        // Thresholds and multipliers are matched by position, so both lists are replaced together
        // or not at all. A missing multiplier list counts as empty and is still accepted, but
        // missing or empty thresholds keep both defaults.
        if (threshold_list.is_array() && multiplier_list.is_array() && !threshold_list.empty()) {
            milestone_thresholds = threshold_list;
            milestone_multipliers = multiplier_list;
        }
    }
    const Json* overrides = member(*raw, "overrides");
    if (overrides && overrides->is_object()) {
        // Replaces the whole override object; nothing is merged with what was there before.
        milestone_overrides = *overrides;
    }
}

}  // namespace dd
