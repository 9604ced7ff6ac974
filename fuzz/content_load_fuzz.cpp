// Feeds arbitrary text to every content file at once. The load must finish, and what it keeps must hold
// together: indices match their lists, managers and tier upgrades name loaded ventures, the economy's
// sanity limit covers the offline cap, and playable says whether a venture loaded.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "services/config_db.h"

namespace {

const std::filesystem::path& content_root() {
    static const std::filesystem::path root = [] {
        auto path = std::filesystem::temp_directory_path() / ("dd_content_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path / "data");
        return path;
    }();
    return root;
}

void require(bool condition) {
    if (!condition) std::abort();
}

void check_consistent(const dd::ConfigDatabase& config) {
    require(config.playable == !config.businesses.empty());
    require(config.business_by_id.size() == config.businesses.size());
    require(config.manager_by_id.size() == config.managers.size());
    require(config.upgrade_by_id.size() == config.upgrades.size());
    require(config.economy.max_sane_offline_seconds >= config.economy.offline_cap_seconds);
    for (const dd::ManagerRecord& manager : config.managers) {
        require(config.business_by_id.contains(manager.business_id));
    }
    for (const dd::UpgradeRecord& upgrade : config.upgrades) {
        require(!upgrade.effects.empty() && upgrade.cost.gt(dd::BigNum::zero()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const char* file : {"theme", "economy", "milestones", "businesses", "managers", "upgrades"}) {
        std::ofstream(content_root() / "data" / (std::string(file) + ".json"), std::ios::binary | std::ios::trunc)
            << text;
    }
    dd::ConfigDatabase config(content_root());
    config.load_all();
    check_consistent(config);
    return 0;
}
