// The window's frames sleep until the next change is due instead of coming every 16 ms. The rules credit long
// frames, so an hour played either way must pay the same caps and write the same autosaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "core/frame_wait.h"
#include "core/save_codec.h"
#include "game_fixture.h"
#include "memory_files_watched.h"

namespace dd::testing {
namespace {

// Files in memory that keep every text written, in order.
class WrittenFiles final : public WatchedMemoryFiles {
public:
    bool write_synced(const std::filesystem::path& path, const std::string& content) override {
        const std::lock_guard lock(mutex_);
        texts_.push_back(content);
        return WatchedMemoryFiles::write_synced(path, content);
    }
    std::vector<std::string> texts() const {
        const std::lock_guard lock(mutex_);
        return texts_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
};

// One game on the shipped content, some way in: foremen run the first three ventures, the next two were started
// by hand and stop after their cycle.
struct PlayedHour {
    ManualClock clock{1'800'000'000};
    WrittenFiles files;
    std::unique_ptr<GameWorld> world;

    PlayedHour() {
        world = std::make_unique<GameWorld>(shipped_content(), "/hour", clock, false, &files);
        GameSim& game = world->game;
        game.start();
        const double owned[] = {180, 64, 31, 12, 3};
        const auto& chain = game.config().businesses;
        edit_as_record(game, [&](SaveRecord& record) {
            record.caps = BigNum::from_float(2.75e7);
            for (std::size_t i = 0; i < std::size(owned) && i < chain.size(); ++i) {
                SaveBusiness& run = venture_entry(record, chain[i].id);
                run.owned = run.bought = BigNum::from_float(owned[i]);
                run.running = true;
                run.has_manager = i < 3;
                run.progress = 0.3 * static_cast<double>(i);
            }
        });
    }

    // Frames of the given lengths until an hour has passed, the last one cut to end on the hour.
    template <typename NextDelta>
    int play(NextDelta next_delta) {
        int frames = 0;
        for (double played = 0.0; played < 3600.0 - 1e-9; ++frames) {
            const double delta = std::min(next_delta(), 3600.0 - played);
            clock.advance(delta);
            world->game.frame(delta);
            // Each autosave reaches the disk before the next frame, so coalescing on a busy writer drops none and
            // both plays write the same saves.
            world->game.settle_saves();
            played += delta;
        }
        return frames;
    }

    // The play time each autosave recorded, and the caps in it.
    std::vector<std::pair<double, double>> saves() const {
        std::vector<std::pair<double, double>> found;
        for (const std::string& text : files.texts()) {
            const SaveDecodeResult decoded = SaveCodec::decode(text, world->game.config().business_ids());
            if (decoded.ok) found.emplace_back(decoded.data.play_time.played_seconds, decoded.data.caps.to_float());
        }
        return found;
    }
};

TEST(SleepingFrames, AnHourPaysTheSameCapsAndWritesTheSameSavesAsTheFixedTick) {
    PlayedHour fixed, sleeping;
    const int fixed_frames = fixed.play([] { return 1.0 / 60.0; });
    GameSim& game = sleeping.world->game;
    // Sleeping on the rules' own events alone: a screen's changes only add frames in between.
    const int sleeping_frames = sleeping.play([&] { return frame_wait::ms_until(game.seconds_to_next_event()) / 1e3; });
    EXPECT_EQ(fixed_frames, 216000);
    EXPECT_LE(sleeping_frames, 7300) << "at most two frames a second, besides the completions";

    double largest_payout = 0.0;
    for (const BusinessRecord& venture : game.config().businesses)
        if (game.pays_caps(venture.id)) largest_payout = std::max(largest_payout, game.cycle_payout(venture.id).to_float());
    ASSERT_GT(game.state().caps.to_float(), 2.75e7) << "the hour paid caps";
    EXPECT_NEAR(game.state().caps.to_float(), fixed.world->game.state().caps.to_float(), largest_payout);
    EXPECT_NEAR(game.state().lifetime_all.to_float(), fixed.world->game.state().lifetime_all.to_float(), largest_payout);
    EXPECT_DOUBLE_EQ(game.state().play_time.played_seconds, fixed.world->game.state().play_time.played_seconds);
    for (std::size_t i = 0; i < game.state().runtimes.size(); ++i)
        EXPECT_EQ(game.state().runtimes[i].owned.cmp(fixed.world->game.state().runtimes[i].owned), 0) << i;

    // The same autosaves, each 15 s of play after the one before: the fixed tick's within one of its frames.
    const auto fixed_saves = fixed.saves(), sleeping_saves = sleeping.saves();
    ASSERT_EQ(sleeping_saves.size(), fixed_saves.size());
    ASSERT_GE(fixed_saves.size(), 240u);
    for (std::size_t i = 1; i < fixed_saves.size(); ++i) {
        EXPECT_NEAR(fixed_saves[i].first - fixed_saves[i - 1].first, 15.0 + 1.0 / 120, 1.0 / 120 + 1e-9) << i;
        EXPECT_NEAR(sleeping_saves[i].first - sleeping_saves[i - 1].first, 15.0, 0.002) << i;
    }
}

}  // namespace
}  // namespace dd::testing
