/*
 * Drives the whole main screen through its named buttons and checks the widgets against the game
 * state behind them. A press acts at once, while much of what the screen shows follows on the next
 * frame, so many checks come after a frame of the rig. Where play would take too long, the tests
 * edit the save record or emit the game's signals directly. Dialogs share one modal, whose text,
 * buttons and pending action are read between steps.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>
#include <vector>

#include "screen_fixture.h"
#include "ui/business_card.h"
#include "ui/modal_dialog.h"
#include "ui/theme_builder.h"
#include "ui/toast.h"

namespace dd {
namespace {

using testing::ScreenFixture;

// The button's tint is checked before a frame has run and the card's text after one: the press
// itself recolours the presets, but the cards wait for the frame. Ten copies at 4 Caps make the 40
// on the card.
TEST_F(ScreenFixture, PresetButtonLightsAtOnceAndCardsFollowOnTheNextFrame) {
    EXPECT_EQ(tint_of(find("preset_1")), MainScreen::SELECTED_PRESET_TINT);
    press("preset_10");
    EXPECT_EQ(game.state().buy_preset, 10);
    EXPECT_EQ(tint_of(find("preset_10")), MainScreen::SELECTED_PRESET_TINT);
    for (const char* other : {"preset_1", "preset_100", "preset_-1"})
        EXPECT_EQ(tint_of(find(other)), MainScreen::OTHER_PRESET_TINT) << other;
    rig.frame(0.016);
    EXPECT_EQ(screen.card("scrap_yard")->shown()->buy_text, "Buy x10\n40 Caps");

    edit_as_record(game, [&](SaveRecord& r) { r.buy_preset = 5; });  // a save may hold any whole number
    screen._refresh_all();
    // 5 matches none of the four buttons, so none of them may stay lit; the 10 chosen earlier must
    // lose its tint as well.
    for (const char* name : {"preset_1", "preset_10", "preset_100", "preset_-1"})
        EXPECT_EQ(tint_of(find(name)), MainScreen::OTHER_PRESET_TINT) << name;
}

TEST_F(ScreenFixture, BackReturnsToThePageTheSettingsCameFrom) {
    press("tab_3");
    EXPECT_EQ(screen.page(), MainScreen::PRESTIGE);
    press("settings");
    EXPECT_EQ(screen.page(), MainScreen::SETTINGS);
    for (const char* tab : {"tab_0", "tab_1", "tab_2", "tab_3"})
        EXPECT_EQ(tint_of(find(tab)), MainScreen::OTHER_TAB_TINT) << "no tab looks selected on the settings page";
    press("back");
    EXPECT_EQ(screen.page(), MainScreen::PRESTIGE);
    EXPECT_EQ(tint_of(find("tab_3")), Tint::none());

    // After two presses of settings in a row, back lands on Ventures and not on Prestige, where
    // the first press was made.
    press("settings");
    press("settings");
    press("back");
    EXPECT_EQ(screen.page(), MainScreen::VENTURES);
}

// Every page is reached the way its entry in the page list says, and then it alone shows.
TEST_F(ScreenFixture, EachPageIsReachedAsItsEntrySays) {
    // True when the scroll area of the given page is the one not hidden and the screen reports
    // that number too. For page 2, page_2 must not be hidden and every other page_ area must be.
    // It asks isHidden and not isVisible, because Qt calls a child invisible as long as its window
    // has not been shown, whatever the child's own setting.
    auto shows_only = [this](int page) {
        for (QScrollArea* scroll : screen.findChildren<QScrollArea*>(Qt::FindChildrenRecursively)) {
            if (!scroll->objectName().startsWith("page_")) continue;
            if (scroll->isHidden() != (scroll->objectName() != QString("page_%1").arg(page))) return false;
        }
        return screen.page() == page;
    };
    // A tab button is named after its page's number and labelled with the page's name, so a new
    // tab page needs both to agree with its entry.
    const auto tabs = screen.pages_reached(Page::Reach::tab);
    ASSERT_EQ(tabs.size(), 4u);
    for (const auto& [page, name] : tabs) {
        const std::string tab = "tab_" + std::to_string(page);
        EXPECT_EQ(find(tab.c_str())->text(), name);
        press(tab.c_str());
        EXPECT_TRUE(shows_only(page)) << tab;
    }
    const auto beyond_settings = screen.pages_reached(Page::Reach::settings);
    ASSERT_FALSE(beyond_settings.empty());
    for (const auto& [page, name] : beyond_settings) {
        // These pages are entered from the settings page, so each round goes back there first. The
        // button's object name must be the page's name in lower case.
        press("settings");
        const std::string button = name.toLower().toStdString();
        press(button.c_str());
        EXPECT_TRUE(shows_only(page)) << button;
    }

    // The loop above ended on the last page of its list, so that page must still be the one
    // showing after the bad number.
    screen._show_page(99);
    EXPECT_TRUE(shows_only(beyond_settings.back().first)) << "a number without a page changes nothing";
}

TEST_F(ScreenFixture, HintShowsOnTheVenturesPageUntilDismissed) {
    QWidget* hint = find<QWidget>("hint");
    EXPECT_FALSE(hint->isHidden());
    press("tab_1");
    EXPECT_TRUE(hint->isHidden());
    press("tab_0");
    EXPECT_FALSE(hint->isHidden());
    press("dismiss");
    EXPECT_TRUE(game.state().hints_dismissed);
    // Dismissing sets the flag in the state at once; the hint itself is checked after a frame has
    // passed.
    rig.frame(0.016);
    EXPECT_TRUE(hint->isHidden());
}

// The notices are emitted straight from the game's signal, so no action that would cause them is
// needed. The colour is looked for in the toast's style sheet as #AARRGGBB text, so the sheet has
// to write it in that form, alpha included. The second and third notices must also bring the toast
// back to full opacity.
TEST_F(ScreenFixture, NoticesTakeTheColourOfTheirKind) {
    const Palette palette = ThemeBuilder::palette(game.config());
    const std::pair<NoticeKind, Rgba> kinds[] = {
        {NoticeKind::good, palette.good}, {NoticeKind::bad, palette.danger}, {NoticeKind::info, palette.amber}};
    for (const auto& [kind, colour] : kinds) {
        const std::string name = notice_kind_name(kind);
        game.notice.emit("A " + name + " notice.", kind);
        EXPECT_EQ(screen.toast()->text().toStdString(), "A " + name + " notice.");
        EXPECT_TRUE(screen.toast()->styleSheet().contains(to_qcolor(colour).name(QColor::HexArgb))) << name;
        EXPECT_DOUBLE_EQ(screen.toast()->opacity(), 1.0);
    }
}

// These are lower bounds, so a control may grow without failing here. They hold at scale factor 1,
// which the test program sets before any test runs.
TEST_F(ScreenFixture, ControlsHaveFingertipSizes) {
    EXPECT_GE(find("preset_1")->minimumHeight(), 120);
    EXPECT_GE(find("tab_0")->minimumHeight(), 136);
    EXPECT_GE(find("settings")->minimumWidth(), 120);
    EXPECT_GE(find("reset_progress")->minimumHeight(), 132);
    EXPECT_GE(find<QSlider>("sfx_slider")->minimumHeight(), 72);
    EXPECT_GE(screen.card("scrap_yard")->minimumHeight(), 520);
}

TEST_F(ScreenFixture, AnOfflineSummaryReplacesAConfirmationAndItsAction) {
    // The reset question is opened first so that its action is pending when the report arrives in
    // the same modal.
    screen._ask_reset();
    ASSERT_TRUE(screen.modal()->showing());
    OfflineReport report;
    report.raw_elapsed = report.elapsed = 3600;
    report.earned = BigNum::from_int(250);
    report.should_popup = true;
    ASSERT_FALSE(game.offline_summary(report).empty());
    game.offline_ready.emit(report);

    EXPECT_EQ(screen.modal()->text().toStdString(), game.offline_summary(report));
    EXPECT_EQ(screen.modal()->confirm_button()->text(), "Continue");
    EXPECT_TRUE(screen.modal()->cancel_button()->isHidden());
    // A yard is bought between the report and the confirmation, so a reset action left over in the
    // modal would show up as a count of 0.
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    screen.modal()->confirm();
    EXPECT_EQ(game.state().runtimes.find("scrap_yard")->owned.to_display(), "1") << "the reset's action is gone";
}

TEST_F(ScreenFixture, ProgressResetAsksFirstAndEndsOnTheVenturesPage) {
    ASSERT_TRUE(game.try_buy("scrap_yard"));
    auto* sfx = find<QSlider>("sfx_slider");
    press("settings");
    // The slider counts in twentieths: position 4 is a volume of 0.2, and the 14 expected at the
    // end stands for 0.7. Moving it away from there first is what lets the last check see the
    // reset move it back.
    sfx->setValue(4);
    EXPECT_DOUBLE_EQ(game.state().sfx_volume, 0.2);

    press("reset_progress");
    EXPECT_EQ(screen.modal()->text(),
              "Erase this device's save and start over?\nThe current file will be moved to quarantine first.");
    // Cancelling must leave both the yard and the settings page as they were; the same question is
    // then asked again and confirmed.
    screen.modal()->cancel();
    EXPECT_EQ(game.state().runtimes.find("scrap_yard")->owned.to_display(), "1");
    EXPECT_EQ(screen.page(), MainScreen::SETTINGS);

    press("reset_progress");
    EXPECT_EQ(screen.modal()->confirm_button()->text(), "Erase save");
    EXPECT_EQ(screen.focusWidget(), screen.modal()->cancel_button()) << "Enter must not erase by surprise";
    screen.modal()->confirm();
    EXPECT_EQ(game.state().runtimes.find("scrap_yard")->owned.to_display(), "0");
    EXPECT_EQ(screen.page(), MainScreen::VENTURES);
    EXPECT_EQ(sfx->value(), 14) << "the slider follows the volume the reset restored";
}

// The header keeps the room of two caps lines at the large font and two lines for the rate and the cores, so a
// wrap at a thousand, the smaller font of a long amount, or a thousand cores moves no control below it.
TEST_F(ScreenFixture, NothingBelowTheHeaderMovesWhenItsLinesWrapOrShrink) {
    // Positions are measured here, so the window has to be shown: Qt puts off the layout of a
    // window that has never been visible.
    screen.show();
    edit_as_record(game, [&](SaveRecord& r) { r.hints_dismissed = true; });
    // Gives six heights in the screen's coordinates: the top of the first entry on five pages,
    // then the back button. Back is measured last, while the settings page is still up. Comparing
    // whole vectors makes a shift on any one page fail the case.
    auto tops = [this] {
        std::vector<int> found;
        for (const int page : {MainScreen::VENTURES, MainScreen::UPGRADES, MainScreen::MANAGERS,
                               MainScreen::PRESTIGE, MainScreen::SETTINGS}) {
            screen._show_page(page);
            rig.frame(0.016);
            QCoreApplication::processEvents();  // twice: a text that changed line count settles on the second
            QCoreApplication::processEvents();
            // The page's first entry, or the page itself when it has none.
            QVBoxLayout* list = screen.page_list(page);
            QWidget* first = list->count() > 0 ? list->itemAt(0)->widget() : list->parentWidget();
            found.push_back(first->mapTo(&screen, QPoint()).y());
        }
        found.push_back(find("back")->mapTo(&screen, QPoint()).y());
        return found;
    };
    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_int(999); });
    // The baseline is 999 Caps, which fits on one line; the check after it makes sure of that,
    // since a baseline already wrapped would prove nothing about wrapping.
    const std::vector<int> at_999 = tops();
    ASSERT_EQ(find<QLabel>("caps")->text().count('\n'), 0);
    struct Case {
        const char* what;
        BigNum caps;
        BigNum cores;
    };
    const Case cases[] = {
        {"caps on two lines", BigNum::from_int(1500), BigNum()},
        {"caps at the small font", BigNum::from_float(2.5e40), BigNum()},
        {"cores on two lines", BigNum::from_int(999), BigNum::from_int(1500)},
        {"back below a thousand", BigNum::from_int(999), BigNum()},
    };
    // The cases run on the same screen one after another, so the last one, with the baseline's
    // amounts again, shows that nothing the earlier ones stretched has stayed stretched.
    for (const Case& c : cases) {
        edit_as_record(game, [&](SaveRecord& r) {
            r.caps = c.caps;
            r.cores = c.cores;
        });
        EXPECT_EQ(tops(), at_999) << c.what << ": " << find<QLabel>("caps")->text().toStdString();
    }
}

TEST_F(ScreenFixture, PrestigeAsksOnlyWhenAResetWouldPay) {
    screen._ask_prestige();
    EXPECT_FALSE(screen.modal()->showing()) << "nothing to claim yet";

    // The number is 3 times 10 to the 12th, given as mantissa and exponent; it is enough for a
    // reset to pay, which the check on the preview confirms before the dialog is expected.
    edit_as_record(game, [&](SaveRecord& r) { r.lifetime_run = BigNum(3.0, 12); });
    const PrestigePreview preview = game.prestige_preview();
    ASSERT_TRUE(preview.can());
    screen._ask_prestige();
    ASSERT_TRUE(screen.modal()->showing());
    EXPECT_EQ(screen.modal()->text().toStdString(),
              "Reset this run for " + game.format_cores(preview.gain) +
                  "?\n\nVentures, managers, Bottle Caps, and every upgrade will be cleared. Fusion Cores stay.");
    screen.modal()->cancel();
    // Opening and cancelling the question must not pay out. The gain previewed above is therefore
    // still the one to compare with after the confirmation below.
    EXPECT_TRUE(game.state().cores.is_zero());

    screen._ask_prestige();
    EXPECT_EQ(screen.modal()->confirm_button()->text(), "Confirm reset");
    screen.modal()->confirm();
    EXPECT_TRUE(game.state().cores.gte(preview.gain));
}

// The same screen started on content that leaves it in its data error state.
struct BrokenScreen : ScreenFixture {
    BrokenScreen() : ScreenFixture(testing::UI_BROKEN_CONTENT) {}
};

TEST_F(BrokenScreen, ErrorTextStaysUntilTheStartupNoteIsConfirmed) {
    auto* error = find<QLabel>("error");
    auto* caps = find<QLabel>("caps");
    // The note is copied, because confirming the dialog empties the one in the state while the
    // label goes on showing the old text, which is compared with this copy afterwards.
    const std::string note = game.state().startup_note;
    ASSERT_FALSE(note.empty());
    EXPECT_EQ(caps->text(), "DATA ERROR");
    EXPECT_EQ(error->text().toStdString(), note);
    EXPECT_FALSE(error->isHidden());
    EXPECT_TRUE(find<QWidget>("hint")->isHidden());

    ASSERT_TRUE(screen.modal()->showing()) << "the startup dialog opens when the splash closes";
    EXPECT_EQ(screen.modal()->text().toStdString(), note);
    screen.modal()->confirm();
    EXPECT_TRUE(game.state().startup_note.empty());
    EXPECT_EQ(error->text().toStdString(), note) << "until the next full refresh";

    // Changing the page brings the full refresh that clears the error line. The caps label keeps
    // its message, as confirming the note does not mend the content.
    press("tab_1");
    EXPECT_EQ(error->text(), "");
    EXPECT_EQ(caps->text(), "DATA ERROR");
}

}  // namespace
}  // namespace dd
