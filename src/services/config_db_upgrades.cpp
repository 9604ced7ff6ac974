// The upgrade file: tier rows per venture expand into caps upgrades; explicit rows state every field.
#include <fmt/printf.h>

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "services/config_db.h"
#include "services/content_values.h"

namespace dd {
namespace {

// The words must match exactly, including case. A new EffectKind needs a row here, and a new size
// for the array, before content files can name it.
constexpr std::array<std::pair<std::string_view, EffectKind>, 6> EFFECT_WORDS = {{
    {"business_revenue", EffectKind::business_revenue},
    {"business_speed", EffectKind::business_speed},
    {"global_revenue", EffectKind::global_revenue},
    {"global_speed", EffectKind::global_speed},
    {"core_potency", EffectKind::core_potency},
    {"starting_caps", EffectKind::starting_caps},
}};

std::optional<EffectKind> effect_kind(std::string_view word) {
    for (const auto& [name, kind] : EFFECT_WORDS) {
        if (name == word) return kind;
    }
    return std::nullopt;
}

// Callers read a missing or unreadable multiplier as 0.0, which fails this test, so those cases
// are refused along with zero and negative values.
bool is_usable_multiplier(double multiplier) { return !std::isnan(multiplier) && multiplier > 0.0; }

// Elements that are not objects, or whose multiplier or type is unusable, are dropped silently.
std::vector<EffectRecord> effects_from(const Json& list) {
    std::vector<EffectRecord> effects;
    for (const Json& element : list) {
        if (!element.is_object()) {
            continue;
        }
        // A missing type reads as an empty text, which matches no word in the table, so it is
        // dropped like an unknown one.
        const std::optional<EffectKind> kind = effect_kind(member_text_or(element, "type", ""));
        const double multiplier = member_float_or(element, "multiplier", 0.0);
        if (kind && is_usable_multiplier(multiplier)) {
            effects.push_back(EffectRecord{*kind, member_text_or(element, "target", ""), multiplier});
        }
    }
    return effects;
}

// A missing or malformed list means no prerequisites rather than an error. Entries that are not
// strings, numbers included, and empty strings are skipped.
std::vector<std::string> required_ids(const Json* requires_list) {
    std::vector<std::string> ids;
    if (!requires_list || !requires_list->is_array()) {
        return ids;
    }
    for (const Json& element : *requires_list) {
        if (element.is_string() && !element.get_ref<const std::string&>().empty()) {
            ids.push_back(element.get_ref<const std::string&>());
        }
    }
    return ids;
}

}  // namespace

// The ventures must be loaded first, because tier groups and venture currencies are checked
// against business_by_id. Tier rows are added before explicit rows, so when ids clash the tier
// upgrade stays and the explicit one is refused.
void ConfigDatabase::_load_upgrades() {
    const std::optional<Json> raw = _read_json("data/upgrades.json", false);
    if (!raw || !raw->is_object()) {
        return;
    }
    const Json* groups = member(*raw, "business_tiers");
    if (groups && groups->is_array()) {
        for (const Json& group : *groups) {
            if (!group.is_object()) {
                continue;
            }
            const std::string business_id = member_text_or(group, "business_id", "");
            // An unknown venture drops its whole group with one warning, instead of one for each
            // row.
            if (!business_by_id.contains(business_id)) {
                _warn(fmt::sprintf("Upgrade group %s does not match a venture.", business_id));
                continue;
            }
            const Json* tiers = member(group, "tiers");
            if (!tiers || !tiers->is_array()) {
                continue;
            }
            for (const Json& row : *tiers) {
                if (row.is_object()) {
                    _add_upgrade(_parse_tier(business_id, row));
                }
            }
        }
    }
    // Both lists are parsed the same way. The list a row stands in does not set its currency or
    // persistence; the row's own fields do.
    for (const char* list_name : {"global", "prestige"}) {
        const Json* rows = member(*raw, list_name);
        if (!rows || !rows->is_array()) {
            continue;
        }
        for (const Json& row : *rows) {
            if (row.is_object()) {
                _add_upgrade(_parse_explicit(row));
            }
        }
    }
}

// Builds an upgrade whose price is in caps, whose lifetime is "run", and whose effect and
// ownership requirement both point at the group's venture. Any bad required field drops only this
// row, with a warning.
std::optional<UpgradeRecord> ConfigDatabase::_parse_tier(const std::string& business_id, const Json& raw) {
    // The suffix becomes part of the id, so blanks around it are cut and a numeric one is
    // accepted: both 2 and " 2 " give "2".
    const std::string suffix = trimmed(member_text(raw, "suffix").value_or(""));
    if (suffix.empty()) {
        _warn(fmt::sprintf("Skipped a %s upgrade with no suffix.", business_id));
        return std::nullopt;
    }
    const std::optional<EffectKind> effect = effect_kind(member_text_or(raw, "effect", ""));
    // An unrecognised word leaves the optional empty, and an empty optional is unequal to both
    // kinds. It is therefore refused here too, which is what allows *effect to be read further
    // down.
    if (effect != EffectKind::business_revenue && effect != EffectKind::business_speed) {
        _warn(fmt::sprintf("Skipped %s upgrade with an unknown effect.", business_id));
        return std::nullopt;
    }
    const double multiplier = member_float_or(raw, "multiplier", 0.0);
    if (!is_usable_multiplier(multiplier)) {
        _warn(fmt::sprintf("Skipped %s upgrade with an invalid multiplier.", business_id));
        return std::nullopt;
    }
    const std::optional<BigNum> cost = member_big(raw, "cost");
    // Also false when the cost is missing or unreadable, so *cost can be dereferenced below.
    if (!is_positive_amount(cost)) {
        _warn(fmt::sprintf("Skipped %s upgrade with an invalid cost.", business_id));
        return std::nullopt;
    }
    UpgradeRecord upgrade;
    // Venture "diner" with suffix "speed1" gives "diner_speed1". Other upgrades name this id in
    // their "requires" list, so changing a suffix breaks those links.
    upgrade.id = fmt::sprintf("%s_%s", business_id, suffix);
    upgrade.name = member_text_or(raw, "name", suffix);
    upgrade.description = member_text_or(raw, "description", "");
    upgrade.cost = *cost;
    // A default Currency is caps.
    upgrade.currency = Currency();
    upgrade.persist = "run";
    upgrade.requires_business = business_id;
    // Counts are read leniently: "25" gives 25, 25.9 gives 25 and -5 gives 0.
    upgrade.requires_owned = member_count_or(raw, "requires_owned", 0);
    upgrade.effects.push_back(EffectRecord{*effect, business_id, multiplier});
    return upgrade;
}

// Checks run from id to effects and stop at the first failure, so a row with several mistakes
// reports only one. The id comes first because the later warnings name the upgrade by it.
std::optional<UpgradeRecord> ConfigDatabase::_parse_explicit(const Json& raw) {
    const std::string id = trimmed(member_text(raw, "id").value_or(""));
    if (id.empty()) {
        _warn("Skipped an upgrade with no id.");
        return std::nullopt;
    }
    const std::optional<BigNum> cost = member_big(raw, "cost");
    if (!is_positive_amount(cost)) {
        _warn(fmt::sprintf("Upgrade %s has an invalid cost.", id));
        return std::nullopt;
    }
    const std::string currency = member_text_or(raw, "currency", "caps");
    // The word has to be checked while it is still text: Currency turns any word it does not know
    // into a payment in copies of a venture with that id, so a typo would no longer stand out.
    if (currency != "caps" && currency != "cores" && !business_by_id.contains(currency)) {
        _warn(fmt::sprintf("Upgrade %s has an unknown currency.", id));
        return std::nullopt;
    }
    const std::string persist = member_text_or(raw, "persist", "run");
    if (persist != "run" && persist != "prestige") {
        _warn(fmt::sprintf("Upgrade %s has an unknown persistence rule.", id));
        return std::nullopt;
    }
    const Json* effect_list = member(raw, "effects");
    // Only a present value that is not a list stops here. A missing member goes on as an empty
    // list and is refused by the check below.
    if (effect_list && !effect_list->is_array()) {
        _warn(fmt::sprintf("Upgrade %s has no effects.", id));
        return std::nullopt;
    }
    std::vector<EffectRecord> effects = effect_list ? effects_from(*effect_list) : std::vector<EffectRecord>{};
    // One usable effect is enough. Of three effects with one bad multiplier, the other two are
    // kept and the row loads without a warning.
    if (effects.empty()) {
        _warn(fmt::sprintf("Upgrade %s has no usable effects.", id));
        return std::nullopt;
    }
    UpgradeRecord upgrade;
    upgrade.id = id;
    upgrade.name = member_text_or(raw, "name", id);
    upgrade.description = member_text_or(raw, "description", "");
    upgrade.cost = *cost;
    // Converts the checked word: "caps" and "cores" become their own kinds, and a venture id
    // becomes copies of that venture.
    upgrade.currency = currency;
    upgrade.persist = persist;
    upgrade.requires_upgrades = required_ids(member(raw, "requires"));
    upgrade.requires_business = member_text_or(raw, "requires_business", "");
    upgrade.requires_owned = member_count_or(raw, "requires_owned", 0);
    upgrade.effects = std::move(effects);
    return upgrade;
}

// Takes the parsers' results directly. An empty one is ignored quietly because the parser has
// already warned about it. For a repeated id the first upgrade is kept.
void ConfigDatabase::_add_upgrade(std::optional<UpgradeRecord> upgrade) {
    if (!upgrade) {
        return;
    }
    if (upgrade_by_id.contains(upgrade->id)) {
        _warn(fmt::sprintf("Duplicate upgrade id %s.", upgrade->id));
        return;
    }
    // The index stores a pointer to the element inside upgrades, so elements must keep their
    // addresses for as long as the index is used. The id is read from the stored record because
    // the argument has been moved from.
    const UpgradeRecord& stored = upgrades.emplace_back(std::move(*upgrade));
    upgrade_by_id.insert(stored.id, &stored);
}

}  // namespace dd
