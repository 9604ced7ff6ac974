#pragma once
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/screen_rig.h"
#include "ui/main_screen.h"
#include "ui/modal_dialog.h"
#include "ui/models/game_fixture.h"
#include "ui/tinting.h"

namespace dd::testing {

// The one touch screen the tests put fingers on.
inline QPointingDevice* touch_device() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// The whole screen on the fixture content, built and past its splash, at scale 1.
struct ScreenFixture : ::testing::Test {
    TempDir data;
    ScreenRig rig;
    GameSim& game = rig.game();
    MainScreen& screen = rig.screen();

    explicit ScreenFixture(const std::filesystem::path& content = UI_CONTENT) : rig(content, data.path) {
        rig.open();
        rig.pass_splash();
        if (content == UI_CONTENT) {
            EXPECT_FALSE(screen.modal()->showing()) << "the fixture content has nothing to tell";
        }
    }

    template <typename T = QPushButton>
    T* find(const char* name) {
        T* found = screen.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void press(const char* name) { find(name)->click(); }
    // The water stand, bought and started by hand, with this many seconds of its long cycle left, then a frame.
    void run_long_cycle(double seconds_left) {
        edit_as_record(game, [&](SaveRecord& r) {
            r.caps = BigNum::from_int(1'000'000);
            venture_entry(r, "scrap_yard").owned = BigNum::from_int(100);
        });
        ASSERT_TRUE(game.try_buy("water_stand"));
        ASSERT_TRUE(game.try_start("water_stand"));
        const double progress = game.cycle_duration("water_stand") - seconds_left;
        edit_as_record(game, [&](SaveRecord& r) { venture_entry(r, "water_stand").progress = progress; });
        rig.frame(0.0);
    }
};

}  // namespace dd::testing
