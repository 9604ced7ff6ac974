// The venture file: the chain of ventures in file order. Only this file can make the content unplayable.
#include <fmt/printf.h>

#include <cmath>

#include "services/config_db.h"
#include "services/content_values.h"

namespace dd {

// Fills the venture list and its id index, which the managers, upgrades and achievements are later
// checked against. A missing or unparsable file counts as an error, while a bad entry costs only
// itself and a warning. File order becomes chain order, and skipped entries leave no gap in it.
void ConfigDatabase::_load_businesses() {
    const std::optional<Json> raw = _read_json("data/businesses.json", true);
    // A file that parses but is not a list gets no message here; load_all reports it when it finds
    // no ventures.
    if (!raw || !raw->is_array()) {
        return;
    }
    for (const Json& entry : *raw) {
        if (!entry.is_object()) {
            _warn("Skipped a venture entry that was not an object.");
            continue;
        }
        std::optional<BusinessRecord> business = _parse_business(entry);
        if (!business) {
            continue;
        }
        if (business_by_id.contains(business->id)) {
            _warn(fmt::sprintf("Duplicate venture id %s.", business->id));
            continue;
        }
        // Pointers to the stored record go into the index, so it must be in the deque before the
        // insert.
        const BusinessRecord& stored = businesses.emplace_back(std::move(*business));
        business_by_id.insert(stored.id, &stored);
    }
}

std::optional<BusinessRecord> ConfigDatabase::_parse_business(const Json& raw) {
    const std::string id = trimmed(member_text(raw, "id").value_or(""));
    if (id.empty()) {
        _warn("Skipped a venture with no id.");
        return std::nullopt;
    }
    // The fallback of 0 fails the test below, so an entry without cost_growth is refused.
    const double cost_growth = member_float_or(raw, "cost_growth", 0.0);
    // NaN needs its own test because NaN <= 1.0 is false and would slip through. Exactly 1 is
    // refused, 1.07 passes.
    if (std::isnan(cost_growth) || cost_growth <= 1.0) {
        _warn(fmt::sprintf("%s needs cost_growth greater than 1.", id));
        return std::nullopt;
    }
    const std::optional<BigNum> base_cost = member_big(raw, "base_cost");
    const std::optional<BigNum> base_revenue = member_big(raw, "base_revenue");
    if (!is_positive_amount(base_cost)) {
        _warn(fmt::sprintf("%s has an invalid base cost.", id));
        return std::nullopt;
    }
    // Unlike the cost, a revenue of 0 is allowed; only a missing or negative one refuses the
    // venture.
    if (!base_revenue || base_revenue->is_negative()) {
        _warn(fmt::sprintf("%s has an invalid base revenue.", id));
        return std::nullopt;
    }
    const double base_duration = member_float_or(raw, "base_duration", 0.0);
    // An endless cycle would never pay, so infinity is refused along with NaN.
    if (!std::isfinite(base_duration) || base_duration <= 0.0) {
        _warn(fmt::sprintf("%s has an invalid cycle duration.", id));
        return std::nullopt;
    }
    BusinessRecord business;
    business.id = id;
    business.name = member_text_or(raw, "name", id);
    business.blurb = member_text_or(raw, "blurb", "");
    business.icon = member_text_or(raw, "icon", "");
    business.base_cost = *base_cost;
    business.cost_growth = cost_growth;
    business.base_revenue = *base_revenue;
    business.base_duration = base_duration;
    // These two may be left out: the venture is then kept, with 0 and 1 in their place.
    business.previous_cost = member_count_or(raw, "previous_cost", 0);
    business.unlock_previous_owned = member_count_or(raw, "unlock_previous_owned", 1);
    return business;
}

}  // namespace dd
