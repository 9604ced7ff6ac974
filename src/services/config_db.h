// ConfigDatabase: the content catalogue, read and checked once at start, with its errors and warnings.
#pragma once
// ConfigDatabase, the content catalogue: reads and checks the content files once at start and holds
// the result. Every field is public and read directly; only the catalogue writes them, inside load_all.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "core/ordered_map.h"
#include "services/achievement_records.h"
#include "services/content_records.h"

namespace dd {

class ConfigDatabase {
public:
    explicit ConfigDatabase(std::filesystem::path content_root);
    // The indices point into the record lists, so the catalogue stays where it was built.
    ConfigDatabase(const ConfigDatabase&) = delete;
    ConfigDatabase& operator=(const ConfigDatabase&) = delete;

    // Clears and rebuilds the whole catalogue from the content root.
    void load_all();
    // Every error, then every warning, one a line; "" when there are none.
    std::string error_banner() const;
    // The venture ids in chain order.
    std::vector<std::string> business_ids() const;

    const std::filesystem::path& content_root() const { return content_root_; }
    // Where an asset path from a content file (an icon, a portrait) lies under the content root; absent
    // for an empty path, an absolute one, or one that climbs above the root with "..". Existence is not
    // checked.
    std::optional<std::filesystem::path> resolve_content_path(std::string_view path) const;

    std::vector<std::string> errors;  // fatal content problems, in order of discovery
    std::vector<std::string> warnings;  // everything else, in order of discovery
    bool playable = false;  // at least one venture loaded
    EconomySettings economy;
    std::deque<BusinessRecord> businesses;  // chain order; a deque so the indices never dangle
    OrderedMap<const BusinessRecord*> business_by_id;
    std::deque<UpgradeRecord> upgrades;  // tier upgrades, then "global", then "prestige" rows
    OrderedMap<const UpgradeRecord*> upgrade_by_id;
    std::deque<ManagerRecord> managers;  // file order
    OrderedMap<const ManagerRecord*> manager_by_id;
    OrderedMap<const ManagerRecord*> manager_for_business;  // venture id -> its foreman
    OrderedMap<const ManagerRecord*> discount_for_business;  // venture id -> its price clerk
    std::deque<AchievementRecord> achievements;  // file order
    OrderedMap<const AchievementRecord*> achievement_by_id;
    ThemeRecord theme;
    // The default ownership milestones and their revenue multipliers, as lists of numbers, and the
    // per-venture override objects ({"thresholds": [...], "revenue_multipliers": [...]}) exactly as
    // the file gives them: none of the three is validated here.
    Json milestone_thresholds = Json::array({25, 50, 100, 200, 500, 1000});
    Json milestone_multipliers = Json::array({2.0, 2.0, 2.0, 2.0, 2.0, 2.0});
    Json milestone_overrides = Json::object();
    MilestoneTable milestones;  // the three above, typed and checked once at load

private:
    std::optional<Json> _read_json(std::string_view content_path, bool fatal);

    void _load_theme();
    void _load_economy();
    EconomySettings _economy_from(const Json& raw);
    void _take_float(const Json& raw, const char* key, double minimum, double& target);
    void _take_int(const Json& raw, const char* key, std::int64_t minimum, std::int64_t& target);
    static EconomySettings _default_economy();
    static ThemeRecord _default_theme();
    void _load_milestones();

    void _load_businesses();
    std::optional<BusinessRecord> _parse_business(const Json& raw);

    void _load_managers();
    std::optional<ManagerRecord> _parse_manager(const Json& raw);

    void _load_upgrades();
    std::optional<UpgradeRecord> _parse_tier(const std::string& business_id, const Json& raw);
    std::optional<UpgradeRecord> _parse_explicit(const Json& raw);
    void _add_upgrade(std::optional<UpgradeRecord> upgrade);

    void _load_achievements();
    std::optional<AchievementRecord> _parse_achievement(const Json& raw);
    std::optional<AchievementCondition> _parse_condition(const std::string& id, const Json* raw);
    std::optional<AchievementReward> _parse_reward(const std::string& id, const Json* raw);
    std::optional<std::size_t> _chain_position(std::string_view business_id) const;

    void _warn(std::string message);

    std::filesystem::path content_root_;
};

}  // namespace dd
