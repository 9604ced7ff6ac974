/*
 * Tests the modal dialog and the toast on a bare widget, without a game. The dialog holds one
 * action, which confirming runs and cancelling drops. The toast is timed with real waits, counted
 * from its latest message.
 */
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/modal_dialog.h"
#include "ui/toast.h"

namespace dd {
namespace {

TEST(ModalDialog, ConfirmRunsTheActionOnceAndCancelRunsNothing) {
    QWidget screen;
    screen.resize(1080, 1920);
    ModalDialog dialog(Palette::fallback(), &screen);
    int runs = 0;

    // An empty confirm text falls back to OK, whereas an empty cancel text, as in the second
    // opening, hides that button.
    dialog.open("Sure?", "", "Cancel", [&] { ++runs; });
    EXPECT_TRUE(dialog.showing());
    EXPECT_EQ(dialog.confirm_button()->text(), "OK");
    EXPECT_FALSE(dialog.cancel_button()->isHidden());
    dialog.cancel();
    EXPECT_FALSE(dialog.showing());
    EXPECT_EQ(runs, 0);

    dialog.open("Sure?", "Yes", "", [&] { ++runs; });
    EXPECT_TRUE(dialog.cancel_button()->isHidden());
    dialog.confirm();
    // The first confirm has used the action up, so a second press must not run it again.
    dialog.confirm();
    EXPECT_EQ(runs, 1);
}

TEST(ModalDialog, OpeningAgainReplacesTheAction) {
    QWidget screen;
    ModalDialog dialog(Palette::fallback(), &screen);
    int first = 0;
    dialog.open("First", "Confirm", "Cancel", [&] { ++first; });
    // Opened over the first question without closing it. The null action must also be accepted by
    // confirm().
    dialog.open("Summary", "Continue", "", nullptr);
    EXPECT_EQ(dialog.text(), "Summary");
    dialog.confirm();
    EXPECT_EQ(first, 0);
}

TEST(Toast, HoldsThenFadesAndASecondNoticeStartsAfresh) {
    QWidget screen;
    screen.resize(1080, 1920);
    Toast toast(&screen);
    EXPECT_DOUBLE_EQ(toast.opacity(), 0.0);
    EXPECT_TRUE(toast.testAttribute(Qt::WA_TransparentForMouseEvents));

    toast.show_message("First", Qt::yellow);
    QTest::qWait(900);
    toast.show_message("Second", Qt::red);
    EXPECT_EQ(toast.text(), "Second");
    QTest::qWait(900);  // 1.8 s after the first, 0.9 s after the second: still held
    EXPECT_DOUBLE_EQ(toast.opacity(), 1.0);
    // Waits for what is left of the second notice's hold after 900 ms, then the whole fade, and
    // 250 ms more for late timers.
    QTest::qWait(Toast::HOLD_MS - 900 + Toast::FADE_MS + 250);
    EXPECT_DOUBLE_EQ(toast.opacity(), 0.0);

    // On this screen the toast ends at x = 86, cut down from 86.4, and y = 1477, which is 1497
    // less 20.
    EXPECT_EQ(toast.x(), static_cast<int>(1080 * 0.08));
    EXPECT_EQ(toast.y(), static_cast<int>(1920 * 0.78) - 20);
}

}  // namespace
}  // namespace dd
