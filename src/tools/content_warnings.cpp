// The warning for an upgrade whose id is also a manager's, whose row would hire instead.
#include "tools/content_warnings.h"

#include <fmt/printf.h>

namespace dd::sim {

std::vector<std::string> content_warnings(const ConfigDatabase& config) {
    std::vector<std::string> warnings;
    // The screen hires when a pressed row's id names a manager, so such an upgrade cannot be bought from its page.
    for (const UpgradeRecord& upgrade : config.upgrades) {
        if (config.manager_by_id.contains(upgrade.id)) {
            warnings.push_back(
                fmt::sprintf("Upgrade %s shares its id with a manager; its row hires the manager instead.", upgrade.id));
        }
    }
    return warnings;
}

}  // namespace dd::sim
