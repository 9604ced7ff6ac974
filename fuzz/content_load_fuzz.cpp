// Feeds arbitrary text to one content file at a time inside an otherwise valid copy of the shipped content: the
// first byte picks the file, the rest is its text. A fault in one file must stay in that file: the load finishes,
// what it keeps holds together (indices match their lists, managers and upgrades name loaded ventures, the
// economy's sanity limit covers the offline cap), and only the venture file can make the content unplayable.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "services/config_db.h"

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 6> FILES = {"theme.json",      "economy.json",     "milestones.json",
                                              "businesses.json", "managers.json",    "upgrades.json"};
constexpr std::size_t VENTURE_FILE = 3;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A private copy of the shipped content, written once; each input overwrites one file and puts it back afterwards.
struct ContentRoot {
    fs::path path = fs::temp_directory_path() / ("dd_content_fuzz_" + std::to_string(::getpid()));
    std::array<std::string, FILES.size()> shipped;

    ContentRoot() {
        fs::create_directories(path / "data");
        for (std::size_t i = 0; i < FILES.size(); ++i) {
            const fs::path source = fs::path(DD_SOURCE_DIR) / "data" / FILES[i];
            if (!fs::exists(source)) {
                std::fprintf(stderr, "The shipped content file %s is missing.\n", source.c_str());
                std::abort();
            }
            shipped[i] = read_file(source);
            write_file(path / "data" / FILES[i], shipped[i]);
        }
    }
    ~ContentRoot() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

ContentRoot& content_root() {
    static ContentRoot root;
    return root;
}

void require(bool condition) {
    if (!condition) std::abort();
}

void check_consistent(const dd::ConfigDatabase& config, std::size_t fuzzed) {
    require(config.playable == !config.businesses.empty());
    require(fuzzed == VENTURE_FILE || (config.playable && config.errors.empty()));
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
    if (size == 0) return 0;
    ContentRoot& root = content_root();
    const std::size_t fuzzed = data[0] % FILES.size();
    const fs::path file = root.path / "data" / FILES[fuzzed];
    write_file(file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    dd::ConfigDatabase config(root.path);
    config.load_all();
    check_consistent(config, fuzzed);
    write_file(file, root.shipped[fuzzed]);
    return 0;
}
