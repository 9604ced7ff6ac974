// Loading the whole catalogue file by file, its error banner, and resolving paths under the content root.
#include "services/config_db.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <system_error>
#include <utility>

#include "services/content_json.h"
#include "services/content_milestones.h"

namespace dd {

// Empties the catalogue, then fills it again file by file, each loader adding to the same public
// lists and indices. A file that is missing or cannot be parsed does not stop the load: _read_json
// notes it in errors or warnings, and error_banner joins the two into one text. Constructing only
// stores the root, so nothing is loaded until load_all runs. Running it again destroys the old
// records, so pointers taken from an earlier load must be dropped.
ConfigDatabase::ConfigDatabase(std::filesystem::path content_root) : content_root_(std::move(content_root)) {}

void ConfigDatabase::load_all() {
    errors.clear();
    warnings.clear();
    businesses.clear();
    business_by_id.clear();
    upgrades.clear();
    upgrade_by_id.clear();
    managers.clear();
    manager_by_id.clear();
    manager_for_business.clear();
    discount_for_business.clear();
    achievements.clear();
    achievement_by_id.clear();
    milestone_overrides = Json::object();
    theme = _default_theme();
    economy = _default_economy();

    _load_theme();
    _load_economy();
    _load_milestones();
    milestones = read_milestone_table(milestone_thresholds, milestone_multipliers, milestone_overrides);
    _load_businesses();
    // Managers, upgrades and achievements name ventures, so they come after them.
    _load_managers();
    _load_upgrades();
    _load_achievements();

    // A venture file that reads well but yields no usable entry ends here too, so this can be the
    // only error.
    playable = !businesses.empty();
    if (!playable) {
        errors.emplace_back("No ventures are available. Check data/businesses.json.");
    }
}

std::string ConfigDatabase::error_banner() const {
    std::vector<std::string> lines = errors;
    lines.insert(lines.end(), warnings.begin(), warnings.end());
    return fmt::format("{}", fmt::join(lines, "\n"));
}

std::vector<std::string> ConfigDatabase::business_ids() const {
    std::vector<std::string> ids;
    ids.reserve(businesses.size());
    for (const BusinessRecord& business : businesses) {
        ids.push_back(business.id);
    }
    return ids;
}

std::optional<std::filesystem::path> ConfigDatabase::resolve_content_path(std::string_view path) const {
    const std::filesystem::path relative(path);
    // Joining a path that has a root of its own would replace content_root_ in whole or in part,
    // so either kind of root is refused.
    if (path.empty() || relative.has_root_name() || relative.has_root_directory()) {
        return std::nullopt;
    }
    // Depth counts the folders below the root: "a/../b" goes 1, 0, 1 and passes, while "a/../../b"
    // reaches -1 and is refused at that step, whatever follows.
    int depth = 0;
    for (const std::filesystem::path& part : relative) {
        if (part == "..") {
            if (--depth < 0) {
                return std::nullopt;
            }
        } else if (part != "." && !part.empty()) {
            ++depth;
        }
    }
    return content_root_ / relative;
}

std::optional<Json> ConfigDatabase::_read_json(std::string_view content_path, bool fatal) {
    // The flag only picks the list that takes the message; the caller gets an absent value in both
    // cases.
    std::vector<std::string>& messages = fatal ? errors : warnings;
    const std::filesystem::path path = content_root_ / std::filesystem::path(content_path);
    std::error_code error;
    // With an error code given, a failed lookup returns false instead of throwing, so it is
    // reported as a missing file.
    if (!std::filesystem::exists(path, error)) {
        messages.push_back(fmt::sprintf("Missing file %s.", content_path));
        return std::nullopt;
    }
    const std::optional<std::string> text = read_content_file(path);
    // A file that exists but cannot be read leaves value empty as well, and so gets the parse
    // message.
    std::optional<Json> value = text ? parse_content_json(*text) : std::nullopt;
    if (!value) {
        messages.push_back(fmt::sprintf("Could not parse %s.", content_path));
    }
    return value;
}

void ConfigDatabase::_warn(std::string message) { warnings.push_back(std::move(message)); }

}  // namespace dd
