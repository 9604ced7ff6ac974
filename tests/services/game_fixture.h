#pragma once
// A whole game for one test: temp data directory, hand-moved clock, recording mixer, and the four services
// built in the start order. Everything the game sent out (notices, signals, sounds, quits) is written down.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/environment.h"
#include "platform/manual_clock.h"
#include "platform/recording_mixer.h"
#include "services/event_log.h"
#include "services/game_sim.h"
#include "services/record_edit.h"
#include "services/service_stack.h"

namespace dd::testing {

inline std::filesystem::path game_content(const std::string& name) {
    return std::filesystem::path(DD_FIXTURES_DIR) / "game" / name;
}

inline std::filesystem::path shipped_content() { return std::filesystem::path(DD_SOURCE_DIR); }

using Notice = EventLog::Notice;

// The four services and what they sent out, built in the start order with a log attached; the game's start hook
// is left to the test.
class GameWorld {
public:
    // The saves go to the disk unless other files are given.
    GameWorld(const std::filesystem::path& content_root, const std::filesystem::path& data_dir, ManualClock& clock,
              bool isolated, FileSystem* files = nullptr)
        : environment_(make_environment(data_dir, isolated)),
          mixer_(new RecordingMixer),
          stack_(content_root, environment_, clock, std::unique_ptr<Mixer>(mixer_), [this] { ++quits; }, files),
          log_(stack_.game, mixer_) {}

    const std::vector<Notice>& notices() const { return log_.notices(); }
    // The signals besides the notices, which the tests check on their own.
    std::vector<std::string> signals() const {
        std::vector<std::string> names;
        for (const std::string& name : log_.signals()) {
            if (name != "notice") names.push_back(name);
        }
        return names;
    }
    const std::vector<OfflineReport>& offline_reports() const { return log_.offline_reports(); }
    std::vector<std::string> sounds() const { return log_.sounds(); }
    void forget() { log_.forget(); }

private:
    static FixedEnvironment make_environment(const std::filesystem::path& data_dir, bool isolated) {
        FixedEnvironment environment;
        environment.data_dir = data_dir;
        if (isolated) environment.user_args = {"--test"};
        return environment;
    }

    FixedEnvironment environment_;
    RecordingMixer* mixer_;  // owned by the stack
    ServiceStack stack_;
    EventLog log_;

public:
    ConfigDatabase& config = stack_.config;
    SaveSystem& saves = stack_.saves;
    SoundBoard& sound = stack_.audio;
    GameSim& game = stack_.game;
    int quits = 0;
};

// A test that owns a data directory and a clock across any number of boots of the game.
class GameTest : public ::testing::Test {
protected:
    static constexpr std::int64_t START_UNIX = 1'800'000'000;

    GameTest() : clock(START_UNIX) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data_dir = std::filesystem::temp_directory_path() /
                   ("dd_game_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                    std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(data_dir);
        std::filesystem::create_directories(data_dir);
    }
    ~GameTest() override {
        world.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data_dir, ignored);
    }

    // Builds the services on `content_root` without starting the game.
    GameWorld& build(const std::filesystem::path& content_root = game_content("basic"), bool isolated = false) {
        world.reset();  // the previous game goes first, as when the program ends
        world = std::make_unique<GameWorld>(content_root, data_dir, clock, isolated);
        return *world;
    }
    // Builds the services and runs the game's start hook, as the program does at launch.
    GameWorld& boot(const std::filesystem::path& content_root = game_content("basic"), bool isolated = false) {
        GameWorld& built = build(content_root, isolated);
        built.game.start();
        return built;
    }

    GameSim& game() { return world->game; }
    const BusinessRuntime& venture(const std::string& id) { return *world->game.state().runtimes.find(id); }
    // Sets up a state the way a save holding it would: the game's own record, changed, loaded back.
    template <typename Change>
    void set_up(Change&& change) {
        edit_as_record(game(), std::forward<Change>(change));
    }
    // A record with something in every member a save carries, for round trips through the store.
    static void fill_rich_record(SaveRecord& r) {
        r.caps = BigNum::from_int(12345);
        r.lifetime_run = BigNum::from_int(2222);
        r.lifetime_all = BigNum::from_int(3333);
        r.best_run = BigNum::from_int(3000);
        r.cores = BigNum::from_int(6);
        r.cores_spent = BigNum::from_int(2);
        r.cores_earned = BigNum::from_int(8);
        r.prestige_count = 2;
        r.prestige_history.push_back({START_UNIX - 100, BigNum::from_int(8), BigNum::from_float(1.5e13)});
        venture_entry(r, "scrap") = SaveBusiness{BigNum::from_int(7), BigNum::from_int(11), 0.25, true, true};
        venture_entry(r, "water").owned = BigNum::from_float(1e40);
        r.managers = {"boss_scrap", "clerk_scrap"};
        r.upgrades = {"scrap_revenue_1"};
        r.buy_preset = 100;
        r.sfx_volume = 0.4;
        r.achievements.insert("retired_goal", START_UNIX - 50);  // one this catalogue does not know
    }

    // The files as a boot would find them: the saves handed to the writer are on the disk first.
    std::string read_file(const std::string& name) const {
        settle();
        std::ifstream in(data_dir / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write_file(const std::string& name, const std::string& text) const {
        settle();
        std::ofstream(data_dir / name, std::ios::binary) << text;
    }
    bool exists(const std::string& name) const {
        settle();
        return std::filesystem::exists(data_dir / name);
    }
    void settle() const {
        if (world) world->game.settle_saves();
    }

    std::filesystem::path data_dir;
    ManualClock clock;
    std::unique_ptr<GameWorld> world;
};

}  // namespace dd::testing
