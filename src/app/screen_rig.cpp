// The screen rig's start, splash and frames, and the mid-game run written straight into the save record.
#include "app/screen_rig.h"

#include <QCoreApplication>

#include "platform/silent_mixer.h"
#include "services/record_edit.h"
#include "ui/scale.h"

namespace dd {

ScreenRig::ScreenRig(const std::filesystem::path& content_root, const std::filesystem::path& data_dir,
                     FileSystem* files) {
    // Set before the stack is built on this environment and the game starts.
    environment_.data_dir = data_dir;
    stack_ = std::make_unique<ServiceStack>(content_root, environment_, clock_, std::make_unique<SilentMixer>(),
                                            QuitSeam{}, files);
    stack_->game.start();
    screen_ = std::make_unique<MainScreen>(stack_->game, clock_);
    screen_->resize(scale::size(scale::CANVAS_WIDTH, scale::CANVAS_HEIGHT));
}

void ScreenRig::open() {
    screen_->start();
    frame(0.0);
}

void ScreenRig::pass_splash() {
    // Only the clock moves past the splash's minimum; the frame that follows has zero length, so
    // the game is handed no seconds to play.
    clock_.advance(SplashOverlay::MIN_SECONDS);
    frame(0.0);
    // Objects given to deleteLater wait for an event loop, and none need be running here, so their
    // deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScreenRig::show_past_splash() {
    screen_->show();
    open();
    pass_splash();
}

void ScreenRig::frame(double delta) {
    // The clock moves first, so the game and the screen both run this frame at a time that already
    // includes delta.
    clock_.advance(delta);
    stack_->game.frame(delta);
    screen_->frame(delta);
}

void play_mid_game(GameSim& game) {
    const ConfigDatabase& config = game.config();
    // Owned copies down the chain, fewer further along; the first three run by themselves.
    const double owned[] = {180, 64, 31, 12, 3};
    const auto& chain = config.businesses;
    edit_as_record(game, [&](SaveRecord& record) {
        record.caps = BigNum::from_float(2.75e7);
        record.cores = BigNum::from_int(12);
        record.hints_dismissed = true;
        // Stops at the shorter list: a chain of three ventures gets 180, 64 and 31 copies, and
        // ventures past the fifth are left as they were.
        for (std::size_t i = 0; i < chain.size() && i < std::size(owned); ++i) {
            SaveBusiness& run = venture_entry(record, chain[i].id);
            run.owned = run.bought = BigNum::from_float(owned[i]);
            run.running = true;
            const ManagerRecord* foreman = config.manager_for_business.get(chain[i].id);
            if (i < 3 && foreman) record.managers.push_back(foreman->id);
        }
    });
    // Each cycle is part way through, by the length it has with those copies.
    edit_as_record(game, [&](SaveRecord& record) {
        // A second edit, because cycle_duration asks the game, which has the new copies only once
        // the first edit is done. The share grows by 0.15 per venture, from 20% of a cycle for the
        // first to 80% for the fifth, so none starts complete.
        for (std::size_t i = 0; i < chain.size() && i < std::size(owned); ++i) {
            venture_entry(record, chain[i].id).progress =
                game.cycle_duration(chain[i].id) * (0.2 + 0.15 * static_cast<double>(i));
        }
    });
}

void play_late_game(GameSim& game) {
    // Must come first: it sets the ventures and managers that stay, while its caps and cores are
    // overwritten below.
    play_mid_game(game);
    edit_as_record(game, [](SaveRecord& record) {
        record.caps = BigNum(4.2, 41);
        record.cores = BigNum(1.0, 6);
        record.cores_earned = BigNum(1.3, 6);
        record.lifetime_run = BigNum(6.6, 300);
        record.prestige_count = 140;
    });
}

}  // namespace dd
