// The achievement file: a list of goals, each with a condition on the game state and an optional lasting bonus.
#include <fmt/printf.h>

#include <array>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

#include "services/config_db.h"
#include "services/content_values.h"

namespace dd {
namespace {

// Reads the achievement file into the list and its id index, turning type names into enum values
// and venture ids into chain positions. The ventures must be loaded by then, or every id would be
// unknown. An entry needs a sound condition and, if it gives a reward, a sound reward; failing
// either drops the whole entry with a warning, and the loop moves on to the next. A new measure
// can be used in content only once it has a row in this table.
constexpr std::array<std::pair<std::string_view, AchievementMeasure>, 11> MEASURES = {{
    {"venture_owned", AchievementMeasure::venture_owned},
    {"every_venture_owned", AchievementMeasure::every_venture_owned},
    {"caps_run", AchievementMeasure::caps_run},
    {"caps_all", AchievementMeasure::caps_all},
    {"cores_held", AchievementMeasure::cores_held},
    {"cores_earned", AchievementMeasure::cores_earned},
    {"resets", AchievementMeasure::resets},
    {"upgrades_bought", AchievementMeasure::upgrades_bought},
    {"foremen_hired", AchievementMeasure::foremen_hired},
    {"clerks_hired", AchievementMeasure::clerks_hired},
    {"play_time", AchievementMeasure::play_time},
}};

std::optional<AchievementMeasure> measure_named(std::string_view name) {
    // The match is exact, including case. The array's length must equal its rows, since a spare
    // one would be an empty name paired with venture_owned, the enum's first value.
    for (const auto& [key, measure] : MEASURES) {
        if (key == name) return measure;
    }
    return std::nullopt;
}

std::optional<AchievementReward::Kind> reward_kind_named(std::string_view name) {
    if (name == "revenue") return AchievementReward::Kind::revenue;
    if (name == "speed") return AchievementReward::Kind::speed;
    return std::nullopt;
}

}  // namespace

// Content made before achievements existed has no file for them, and is whole without one: no warning.
void ConfigDatabase::_load_achievements() {
    std::error_code error;
    // Asked here first because _read_json would add a warning for a missing file.
    if (!std::filesystem::exists(content_root_ / "data/achievements.json", error)) {
        return;
    }
    const std::optional<Json> raw = _read_json("data/achievements.json", false);
    if (!raw || !raw->is_array()) {
        return;
    }
    for (const Json& entry : *raw) {
        if (!entry.is_object()) {
            _warn("Skipped an achievement entry that was not an object.");
            continue;
        }
        std::optional<AchievementRecord> achievement = _parse_achievement(entry);
        if (!achievement) {
            continue;
        }
        // The first sound entry keeps the id. Since this comes after parsing, an entry refused
        // earlier has not used its id up, and a later one may still take it.
        if (achievement_by_id.contains(achievement->id)) {
            _warn(fmt::sprintf("Duplicate achievement id %s.", achievement->id));
            continue;
        }
        // The index needs the address of the record inside the deque, which stays valid as more
        // are added at the end. The local achievement has been moved from, so the id is read
        // through stored.
        const AchievementRecord& stored = achievements.emplace_back(std::move(*achievement));
        achievement_by_id.insert(stored.id, &stored);
    }
}

std::optional<AchievementRecord> ConfigDatabase::_parse_achievement(const Json& raw) {
    AchievementRecord achievement;
    achievement.id = trimmed(member_text(raw, "id").value_or(""));
    if (achievement.id.empty()) {
        _warn("Skipped an achievement with no id.");
        return std::nullopt;
    }
    // This refers to the id inside achievement, which must stay in place until the name below has
    // used it as its fallback.
    const std::string& id = achievement.id;
    // The two parsers treat a null pointer differently: without a condition the entry is refused,
    // without a reward it is kept.
    std::optional<AchievementCondition> condition = _parse_condition(id, member(raw, "condition"));
    if (!condition) {
        return std::nullopt;
    }
    std::optional<AchievementReward> reward = _parse_reward(id, member(raw, "reward"));
    if (!reward) {
        return std::nullopt;
    }
    achievement.name = member_text_or(raw, "name", id);
    achievement.description = member_text_or(raw, "description", "");
    achievement.icon = member_text_or(raw, "icon", "");
    achievement.condition = std::move(*condition);
    achievement.reward = std::move(*reward);
    return achievement;
}

std::optional<AchievementCondition> ConfigDatabase::_parse_condition(const std::string& id, const Json* raw) {
    // The null test must come first, as the rest dereferences raw. A condition that is absent, not
    // an object or of an unknown type ends in the same warning.
    const std::optional<AchievementMeasure> measure =
        raw != nullptr && raw->is_object() ? measure_named(member_text_or(*raw, "type", "")) : std::nullopt;
    if (!measure) {
        _warn(fmt::sprintf("Achievement %s has an unknown condition.", id));
        return std::nullopt;
    }
    AchievementCondition condition;
    condition.measure = *measure;
    // Other measures skip this block, so a venture named beside them is ignored and the index
    // stays 0.
    if (*measure == AchievementMeasure::venture_owned) {
        condition.venture_id = trimmed(member_text_or(*raw, "venture", ""));
        const std::optional<std::size_t> index = _chain_position(condition.venture_id);
        if (!index) {
            _warn(fmt::sprintf("Achievement %s points at an unknown venture.", id));
            return std::nullopt;
        }
        // The tracker builds its slot number from this position, so it never has to search for the
        // id.
        condition.venture_index = *index;
    }
    const std::optional<BigNum> amount = member_big(*raw, "amount");
    // An amount of 0 would be met from the start, because achievement_met only asks for at least
    // the amount.
    if (!is_positive_amount(amount)) {
        _warn(fmt::sprintf("Achievement %s has an invalid amount.", id));
        return std::nullopt;
    }
    condition.amount = *amount;
    return condition;
}

// No reward is a reward of none; one that is there must be whole.
std::optional<AchievementReward> ConfigDatabase::_parse_reward(const std::string& id, const Json* raw) {
    AchievementReward reward;
    if (raw == nullptr || (raw->is_string() && raw->get_ref<const std::string&>() == "none")) {
        return reward;
    }
    const std::optional<AchievementReward::Kind> kind =
        raw->is_object() ? reward_kind_named(member_text_or(*raw, "type", "")) : std::nullopt;
    if (!kind) {
        _warn(fmt::sprintf("Achievement %s has an unknown reward.", id));
        return std::nullopt;
    }
    reward.kind = *kind;
    reward.venture_id = trimmed(member_text_or(*raw, "venture", ""));
    // A blank venture means the bonus goes to all ventures. An id that is given but unknown
    // refuses the entry, so a misspelt one cannot turn into a bonus for all.
    if (!reward.venture_id.empty()) {
        const std::optional<std::size_t> index = _chain_position(reward.venture_id);
        if (!index) {
            _warn(fmt::sprintf("Achievement %s points at an unknown venture.", id));
            return std::nullopt;
        }
        reward.venture_index = *index;
    }
    // A missing multiplier falls back on 0, which the next test refuses. Rewards are multiplied
    // together, so two of 1.5 give 2.25, and a single 0 or infinity would spoil the whole product.
    // Values between 0 and 1 are accepted and lower it.
    reward.multiplier = member_float_or(*raw, "multiplier", 0.0);
    if (!std::isfinite(reward.multiplier) || reward.multiplier <= 0.0) {
        _warn(fmt::sprintf("Achievement %s has an invalid reward multiplier.", id));
        return std::nullopt;
    }
    return reward;
}

std::optional<std::size_t> ConfigDatabase::_chain_position(std::string_view business_id) const {
    // Positions count the ventures that were kept, not the entries in the file: if the second
    // entry was skipped, the third has position 1.
    for (std::size_t index = 0; index < businesses.size(); ++index) {
        if (businesses[index].id == business_id) return index;
    }
    return std::nullopt;
}

}  // namespace dd
