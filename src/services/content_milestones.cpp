// Building milestone ladders from the file's lists, whole thresholds only, with overrides falling back to the default.
#include "services/content_milestones.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dd {

namespace {

// Accepts JSON numbers only, so a text such as "25" is refused here although content_float would
// read it. 25.9 becomes 25.
std::optional<std::int64_t> whole_threshold(const Json& entry) {
    if (!entry.is_number()) return std::nullopt;
    // Just under 2^63, so the clamped value always fits the cast to a 64-bit integer.
    constexpr double int_range = 9.2e18;
    return static_cast<std::int64_t>(std::clamp(std::trunc(entry.get<double>()), -int_range, int_range));
}

// The array test matters because size() on a JSON object would count its members.
std::size_t list_size(const Json& list) { return list.is_array() ? list.size() : 0; }

// Returns a reference to one of its arguments, so both must outlive the result.
const Json& list_or(const Json& candidate, const char* key, const Json& fallback) {
    if (!candidate.is_object()) return fallback;
    const auto member = candidate.find(key);
    return member != candidate.end() && member->is_array() ? *member : fallback;
}

}  // namespace

MilestoneLadder read_milestone_ladder(const Json& thresholds, const Json& multipliers) {
    MilestoneLadder ladder;
    const std::size_t pairs = std::min(list_size(thresholds), list_size(multipliers));
    // Pairing uses the original positions, even when entries are skipped. Thresholds [25, "x",
    // 100] with multipliers [2, 3, 4] give the steps 25 with 2 and 100 with 4.
    for (std::size_t i = 0; i < list_size(thresholds); ++i) {
        const std::optional<std::int64_t> copies = whole_threshold(thresholds[i]);
        if (!copies) continue;
        const BigNum count = BigNum::from_int(*copies);
        ladder.thresholds.push_back({*copies, count});
        // A threshold with no multiplier beside it is still listed in the ladder but adds no step.
        if (i >= pairs) continue;
        const Json& multiplier = multipliers[i];
        // A multiplier that is not a number counts as 1.0, which changes nothing when multiplied
        // in.
        ladder.steps.push_back({count, multiplier.is_number() ? multiplier.get<double>() : 1.0});
    }
    return ladder;
}

MilestoneTable read_milestone_table(const Json& thresholds, const Json& multipliers, const Json& overrides) {
    MilestoneTable table;
    table.fallback = read_milestone_ladder(thresholds, multipliers);
    if (!overrides.is_object()) return table;
    // Each list falls back separately: an override with only "revenue_multipliers" is paired with
    // the default thresholds. An entry that is not an object yields a copy of the default ladder.
    for (const auto& [business_id, entry] : overrides.items()) {
        table.overrides.insert_or_assign(business_id,
                                         read_milestone_ladder(list_or(entry, "thresholds", thresholds),
                                                               list_or(entry, "revenue_multipliers", multipliers)));
    }
    return table;
}

}  // namespace dd
