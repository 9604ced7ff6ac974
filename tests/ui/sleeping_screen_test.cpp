// The screen tells when its next frame is due and refreshes only when the game has changed; between refreshes a
// frame moves the bars and the times left, each at the frame it is due.
#include <QLabel>
#include <algorithm>

#include "core/formulas.h"
#include "core/frame_wait.h"
#include "screen_fixture.h"
#include "ui/business_card.h"
#include "ui/cycle_bar.h"

namespace dd {
namespace {

using testing::ScreenFixture;

struct SleepingScreen : ScreenFixture {
    explicit SleepingScreen(const std::filesystem::path& content = testing::UI_CONTENT) : ScreenFixture(content) {
        screen.show();
        rig.frame(0.0);
    }
    int wait_ms() const { return frame_wait::ms_until(screen.seconds_to_next_frame()); }
};

// The shipped content, whose achievements count play time.
struct ShippedSleepingScreen : SleepingScreen {
    ShippedSleepingScreen() : SleepingScreen(DD_SOURCE_DIR) {}
};

// A fresh game sleeps the longest wait on the ventures page; the pages that count the time played up wake when
// its text next changes.
TEST_F(ShippedSleepingScreen, AStillScreenSleepsHalfASecondAndAPlayTimeWakesItWhenItsTextMoves) {
    ASSERT_FALSE(screen.modal()->showing());
    EXPECT_EQ(wait_ms(), frame_wait::LONGEST_MS) << "nothing runs in a fresh game";
    rig.frame(0.3);
    for (const int page : {MainScreen::STATS, MainScreen::ACHIEVEMENTS}) {
        screen._show_page(page);
        rig.frame(0.0);
        const double played = game.state().play_time.played_seconds;
        ASSERT_GT(played, 0.0);
        EXPECT_NEAR(screen.seconds_to_next_frame(), Formulas::duration_text_span(played).until - played, 1e-9)
            << page;
    }
}

// Each frame at the due time moves the bar by exactly one device pixel or changes the time left; a frame just
// before it changes neither.
TEST_F(SleepingScreen, ABarMovesOnePixelAtTheFrameItIsDueAndNotBefore) {
    run_long_cycle(10.3);
    ASSERT_GE(game.cycle_duration("water_stand"), CardModel::TIME_LEFT_FROM_SECONDS);
    BusinessCard* card = screen.card("water_stand");
    CycleBar* bar = card->bar();
    ASSERT_GT(bar->span_pixels(), 500);

    int pixels = 0, texts = 0;
    for (int step = 0; step < 60; ++step) {
        const double due = card->next_change();
        ASSERT_LE(screen.seconds_to_next_frame(), due);
        ASSERT_GT(due, 0.0);
        const double close = std::min(0.0005, due / 4);
        const int fill = bar->fill_pixels();
        const QString left = bar->time_left();
        rig.frame(due - close);
        ASSERT_EQ(bar->fill_pixels(), fill) << step;
        ASSERT_EQ(bar->time_left(), left) << step;
        rig.frame(2 * close);
        const bool moved = bar->fill_pixels() == fill + 1, retold = bar->time_left() != left;
        ASSERT_EQ(bar->fill_pixels() - fill, moved ? 1 : 0) << step;
        ASSERT_TRUE(moved || retold) << step;
        pixels += moved;
        texts += retold;
    }
    EXPECT_GT(pixels, 0);
    EXPECT_GT(texts, 0) << "from 10.3s the time left reads 10s, then tenths";
}

// Between changes of the game the cards are left alone; a change shows on the next frame, whatever the page.
TEST_F(SleepingScreen, CardsAndHeaderRefreshOnlyWhenTheGameChanged) {
    QLabel* count = nullptr;
    for (QLabel* label : screen.card("scrap_yard")->findChildren<QLabel*>())
        if (label->text() == "x0") count = label;
    ASSERT_NE(count, nullptr);
    count->setText("written by hand");
    rig.frame(0.016);
    EXPECT_EQ(count->text(), "written by hand") << "nothing changed in the game, so nothing was read again";
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    rig.frame(0.016);
    EXPECT_EQ(count->text(), "x1");

    // A foreman's cycle completes while another page shows: the frame comes on time and the caps move.
    edit_as_record(game, [&](SaveRecord& r) {
        r.caps = BigNum();
        venture_entry(r, "scrap_yard").has_manager = true;
        venture_entry(r, "scrap_yard").running = true;
    });
    screen._show_page(MainScreen::UPGRADES);
    rig.frame(0.0);
    auto* caps = find<QLabel>("caps");
    const QString before = caps->text();
    const double due = screen.seconds_to_next_frame();
    EXPECT_NEAR(due, game.cycle_duration("scrap_yard"), 1e-9);
    rig.frame(due + 0.001);
    EXPECT_NE(caps->text(), before);
}

}  // namespace
}  // namespace dd
