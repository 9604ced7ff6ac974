// The manager file: foremen run a venture's cycles, price clerks cut its prices; one of each per venture.
#include <fmt/printf.h>

#include <cmath>

#include "services/config_db.h"
#include "services/content_values.h"

namespace dd {

// Reads the managers into one list with three indices: by id, and by venture for foremen and for
// price clerks. The ventures must be loaded first, because _parse_manager refuses a manager whose
// venture is not in business_by_id. Each refused entry leaves a warning and the loop goes on. A
// missing file is only a warning as well, and leaves the catalogue without managers.
void ConfigDatabase::_load_managers() {
    const std::optional<Json> raw = _read_json("data/managers.json", false);
    if (!raw || !raw->is_array()) {
        return;
    }
    for (const Json& entry : *raw) {
        if (!entry.is_object()) {
            _warn("Skipped a manager entry that was not an object.");
            continue;
        }
        std::optional<ManagerRecord> manager = _parse_manager(entry);
        if (!manager) {
            continue;
        }
        if (manager_by_id.contains(manager->id)) {
            _warn(fmt::sprintf("Duplicate manager id %s.", manager->id));
            continue;
        }
        const bool clerk = !manager->is_foreman();
        // This must be a reference, so that the insert below reaches the catalogue's own index and
        // not a copy.
        OrderedMap<const ManagerRecord*>& post = clerk ? discount_for_business : manager_for_business;
        // A venture can have a foreman and a clerk side by side, but a second of either is dropped
        // even under a new id. Nothing has been stored by then, so the dropped id stays free for a
        // later entry.
        if (post.contains(manager->business_id)) {
            // Both formats must take the venture id as their one argument, since they share the
            // call.
            _warn(fmt::sprintf(clerk ? "Duplicate price clerk for %s." : "Duplicate foreman for %s.",
                               manager->business_id));
            continue;
        }
        const ManagerRecord& stored = managers.emplace_back(std::move(*manager));
        post.insert(stored.business_id, &stored);
        manager_by_id.insert(stored.id, &stored);
    }
}

std::optional<ManagerRecord> ConfigDatabase::_parse_manager(const Json& raw) {
    const std::string id = trimmed(member_text(raw, "id").value_or(""));
    const std::string business_id = trimmed(member_text(raw, "business_id").value_or(""));
    // A missing venture id ends here too, under the same message as a missing manager id.
    if (id.empty() || business_id.empty()) {
        _warn("Skipped a manager with no id.");
        return std::nullopt;
    }
    if (!business_by_id.contains(business_id)) {
        _warn(fmt::sprintf("Manager %s points at an unknown venture.", id));
        return std::nullopt;
    }
    const std::optional<BigNum> cost = member_big(raw, "cost");
    if (!is_positive_amount(cost)) {
        _warn(fmt::sprintf("Manager %s has an invalid cost.", id));
        return std::nullopt;
    }
    // Leaving the role out means "automate"; a role that is given must match one of the two words
    // exactly after trimming.
    const std::string role = trimmed(member_text_or(raw, "role", "automate"));
    if (role != "automate" && role != "discount") {
        _warn(fmt::sprintf("Manager %s has an unknown role.", id));
        return std::nullopt;
    }
    // For "automate" this stays 0, even if the file gives a discount.
    double discount = 0.0;
    if (role == "discount") {
        discount = member_float_or(raw, "discount", 0.0);
        // The discount is a fraction strictly between 0 and 1: a quarter off is 0.25, and 25 is
        // refused. The finite test catches NaN, for which both comparisons are false.
        if (!std::isfinite(discount) || discount <= 0.0 || discount >= 1.0) {
            _warn(fmt::sprintf("Manager %s has an invalid discount.", id));
            return std::nullopt;
        }
    }
    ManagerRecord manager;
    manager.id = id;
    manager.business_id = business_id;
    manager.name = member_text_or(raw, "name", id);
    manager.title = member_text_or(raw, "title", "Manager");
    manager.cost = *cost;
    manager.role = role;
    manager.discount = discount;
    manager.description = member_text_or(raw, "description", "");
    manager.icon = member_text_or(raw, "icon", "");
    return manager;
}

}  // namespace dd
