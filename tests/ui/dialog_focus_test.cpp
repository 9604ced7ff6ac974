// Every dialog the screen opens, answered by tap and by keyboard while the focus sits on a page's controls: the
// focus ends on something the player can reach, and nothing dies when the page it sat on goes away.
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QTest>

#include "screen_fixture.h"
#include "services/game_sim.h"
#include "ui/keyboard_navigation.h"

namespace dd {
namespace {

using testing::touch_device;

struct DialogFocus : testing::ScreenFixture {
    DialogFocus() {
        screen.show();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        edit_as_record(game, [](SaveRecord& r) { r.caps = BigNum::from_int(1500); });
    }
    QWidget* focused() { return screen.focusWidget(); }
    void key(Qt::Key key) { QTest::keyClick(focused() ? focused() : &screen, key); }
    KeyboardNavigation& navigation() { return *screen.findChild<KeyboardNavigation*>(); }
    // Tab until the control has the focus, as a player at a keyboard would.
    void tab_to(QWidget* control) {
        for (int presses = 0; presses < 60 && focused() != control; ++presses) key(Qt::Key_Tab);
        ASSERT_EQ(focused(), control);
    }
    void tap(QWidget* control) {
        QCoreApplication::processEvents();  // the page's layout settles before the finger aims
        for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(parent)) scroll->ensureWidgetVisible(control);
        const QPoint point = control->mapTo(&screen, control->rect().center());
        QTest::touchEvent(&screen, touch_device()).press(0, point, &screen);
        QTest::touchEvent(&screen, touch_device()).release(0, point, &screen);
        QCoreApplication::processEvents();
    }
    // The exported text of a game played a little, carried to the clipboard, and the clock moved on so that the
    // import credits an absence and opens the offline report in the dialog it was confirmed in.
    void copy_save_aged(double seconds) {
        ASSERT_TRUE(game.try_buy("scrap_yard"));
        ASSERT_TRUE(game.try_hire(game.config().manager_for_business.get("scrap_yard")->id));
        QGuiApplication::clipboard()->setText(QString::fromStdString(game.export_text()));
        rig.clock().advance(seconds);
    }
    void expect_focus_reachable() {
        QWidget* now = focused();
        if (!now || now == &screen) return;
        const std::vector<QWidget*> order = navigation().controls();
        EXPECT_NE(std::find(order.begin(), order.end(), now), order.end())
            << "focus on " << now->objectName().toStdString();
    }
};

TEST_F(DialogFocus, AnOldSaveImportedByTapShowsItsAbsenceAndPlayGoesOn) {
    copy_save_aged(3600);
    press("settings");
    tap(find("import_save"));
    ASSERT_TRUE(screen.modal()->showing());
    tap(screen.modal()->confirm_button());
    EXPECT_EQ(screen.page(), MainScreen::VENTURES);
    ASSERT_TRUE(screen.modal()->showing()) << "the absence the import credited is reported";
    EXPECT_TRUE(screen.modal()->cancel_button()->isHidden());
    tap(screen.modal()->confirm_button());
    EXPECT_FALSE(screen.modal()->showing());
    expect_focus_reachable();
}

TEST_F(DialogFocus, AnOldSaveImportedByKeyboardLeavesTheFocusInTheReport) {
    copy_save_aged(3600);
    press("settings");
    tab_to(find("import_save"));
    key(Qt::Key_Return);
    ASSERT_TRUE(screen.modal()->showing());
    tab_to(screen.modal()->confirm_button());
    key(Qt::Key_Return);
    ASSERT_TRUE(screen.modal()->showing());
    EXPECT_EQ(screen.page(), MainScreen::VENTURES);
    tab_to(screen.modal()->confirm_button());
    key(Qt::Key_Return);
    EXPECT_FALSE(screen.modal()->showing());
    expect_focus_reachable();
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), nullptr);
}

// Each dialog, confirmed, with the focus on every control of every page in turn.
TEST_F(DialogFocus, EveryDialogAnsweredFromEveryControlOfEveryPage) {
    const QString path = QString::fromStdString((data.path / "carried.txt").string());
    screen.set_file_chooser([path](bool) { return path; });
    struct Dialog {
        const char* name;
        std::function<void()> open;
        bool shows = true;
    };
    const std::vector<Dialog> dialogs = {
        {"reset", [&] { screen._ask_reset(); }},
        {"prestige",
         [&] {
             edit_as_record(game, [](SaveRecord& r) { r.lifetime_run = BigNum::from_float(1e15); });
             screen._ask_prestige();
         }},
        {"import preview", [&] { screen._ask_import(false); }},
        {"offline report", [&] { screen._on_offline(game.apply_elapsed(-60)); }},  // a clock gone back is told
        {"export to file", [&] { screen._export_save(true); }, false},
    };
    auto go_to = [&](const std::string& page) {
        if (page == "statistics") press("settings");
        press(page.c_str());
        rig.frame(0.016);
    };
    for (const std::string page : {"tab_0", "tab_1", "tab_2", "tab_3", "settings", "statistics"}) {
        go_to(page);
        const std::size_t count = navigation().controls().size();
        for (std::size_t index = 0; index < count; ++index) {
            for (const Dialog& dialog : dialogs) {
                go_to(page);
                const std::vector<QWidget*> order = navigation().controls();
                if (index >= order.size()) continue;
                key(Qt::Key_Tab);  // the keyboard in use, so the focus stays where it is put
                order[index]->setFocus(Qt::TabFocusReason);
                SCOPED_TRACE(page + " #" + std::to_string(index) + " " + order[index]->objectName().toStdString() +
                             ", " + dialog.name);
                QGuiApplication::clipboard()->setText(QString::fromStdString(game.export_text()));
                dialog.open();
                EXPECT_EQ(screen.modal()->showing(), dialog.shows);
                for (int answers = 0; answers < 2 && screen.modal()->showing(); ++answers) screen.modal()->confirm();
                rig.frame(0.016);
                EXPECT_FALSE(screen.modal()->showing());
                expect_focus_reachable();
            }
        }
    }
}

}  // namespace
}  // namespace dd
