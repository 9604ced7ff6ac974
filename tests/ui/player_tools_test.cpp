// The player's tools on the screen: notation buttons, export and import by clipboard and file, the statistics.
#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>

#include "screen_fixture.h"
#include "services/game_sim.h"
#include "services/record_edit.h"
#include "ui/business_card.h"
#include "ui/cores_chart.h"
#include "ui/settings_tools.h"
#include "ui/stats_page.h"
#include "ui/toast.h"

namespace dd {
namespace {

// The base fixture has already opened the game and passed the splash when this constructor runs,
// so each test starts on the settings page, where the tools' buttons are pressed. The 1500 caps
// are enough to read differently in each notation tested: "1.50K", "1.50e3" and "1.500" over
// "Thousand".
struct ToolsScreen : testing::ScreenFixture {
    ToolsScreen() {
        press("settings");
        edit_as_record(game, [](SaveRecord& r) { r.caps = BigNum::from_int(1500); });
    }
    QString header_caps() { return find<QLabel>("caps")->text(); }
    QString toast() { return screen.toast()->text(); }
    // Counts the saves set aside by an import, told by the end of their file names. Each
    // comparison adds 0 or 1 to the count.
    std::size_t replaced_saves() {
        std::size_t count = 0;
        const std::filesystem::path folder = data.path / "quarantine";
        // directory_iterator throws on a folder that does not exist, and before the first replaced
        // save there may be none, so a missing folder counts as zero.
        if (!std::filesystem::exists(folder)) return 0;
        for (const auto& file : std::filesystem::directory_iterator(folder))
            count += file.path().filename().string().ends_with("_replaced_save.json");
        return count;
    }
};

TEST_F(ToolsScreen, ANotationButtonLightsAndEveryAmountFollows) {
    // Named notation is lit before any press, so the checks below see the light move from one
    // button to another.
    EXPECT_EQ(tint_of(find("notation_named")), MainScreen::SELECTED_PRESET_TINT);
    press("notation_short");
    EXPECT_EQ(game.state().notation, Notation::short_scale);
    EXPECT_EQ(tint_of(find("notation_short")), MainScreen::SELECTED_PRESET_TINT);
    EXPECT_EQ(tint_of(find("notation_named")), MainScreen::OTHER_PRESET_TINT);
    EXPECT_TRUE(find("notation_short")->isChecked());
    EXPECT_EQ(header_caps(), "1.50K Caps");
    press("notation_engineering");
    EXPECT_EQ(header_caps(), "1.50e3 Caps");
    press("notation_named");
    EXPECT_EQ(header_caps(), "1.500\nThousand Caps");
}

// The save is exported at 1500 caps and the game then changed to 9, so the amount tells which
// state is in play: 9 after a cancel, 1500 after a confirm.
TEST_F(ToolsScreen, AClipboardExportImportsAfterThePlayerConfirms) {
    press("export_save");
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("DMD1:"));
    EXPECT_EQ(toast(), "The save was copied to the clipboard.");

    edit_as_record(game, [](SaveRecord& r) { r.caps = BigNum::from_int(9); });
    press("import_save");
    ASSERT_TRUE(screen.modal()->showing());
    // The dialog describes the save on the clipboard, not the running game, which holds 9 caps by
    // now.
    EXPECT_TRUE(screen.modal()->text().contains("Bottle Caps: 1.500 Thousand Caps")) << screen.modal()->text().toStdString();
    screen.modal()->cancel();
    EXPECT_TRUE(game.state().caps.matches_int(9));
    // A cancelled import must leave no trace on disk either; the confirmed one below sets exactly
    // one save aside.
    EXPECT_EQ(replaced_saves(), 0u);

    press("import_save");
    screen.modal()->confirm();
    EXPECT_TRUE(game.state().caps.matches_int(1500));
    // The import was started from the settings, so this page shows that a confirmed import also
    // leaves them.
    EXPECT_EQ(screen.page(), MainScreen::VENTURES);
    EXPECT_EQ(replaced_saves(), 1u);
}

TEST_F(ToolsScreen, AClipboardThatHoldsNoSaveIsRefusedWithoutADialog) {
    QGuiApplication::clipboard()->setText("just a shopping list");
    press("import_save");
    EXPECT_FALSE(screen.modal()->showing());
    EXPECT_EQ(toast(), "This text is not an exported save.");
    EXPECT_TRUE(game.state().caps.matches_int(1500));
}

TEST_F(ToolsScreen, AFileExportReadsBackThroughTheChosenPath) {
    const QString path = QString::fromStdString((data.path / "carried.txt").string());
    // The chooser answers at once in place of a dialog. It ignores its flag, so export and import
    // get the same path.
    screen.set_file_chooser([path](bool) { return path; });
    press("export_file");
    EXPECT_EQ(toast().toStdString(), "The save was written to " + path.toStdString() + ".");
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("DMD1:"));

    edit_as_record(game, [](SaveRecord& r) { r.caps = BigNum::from_int(9); });
    press("import_file");
    ASSERT_TRUE(screen.modal()->showing());
    screen.modal()->confirm();
    EXPECT_TRUE(game.state().caps.matches_int(1500));

    // Nothing writes this file, so the import fails at reading, before there is a save to confirm.
    screen.set_file_chooser([this](bool) { return QString::fromStdString((data.path / "missing.txt").string()); });
    press("import_file");
    EXPECT_FALSE(screen.modal()->showing());
    EXPECT_TRUE(toast().endsWith("could not be read.")) << toast().toStdString();
    screen.set_file_chooser([](bool) { return QString(); });  // the player closed the dialog
    // An empty path ends the export without a message of its own: the toast still holds the text
    // of the failed import above.
    press("export_file");
    EXPECT_TRUE(toast().endsWith("could not be read."));
}

TEST_F(ToolsScreen, StatisticsOpenFromTheSettingsAndGoBack) {
    // Two resets that gave 2 and 4 Cores, stored oldest first. The two amounts differ so that the
    // order and the scaling of the bars can be checked.
    edit_as_record(game, [](SaveRecord& r) {
        r.prestige_count = 2;
        r.prestige_history = {{1'767'052'800, BigNum::from_int(2), BigNum::from_float(1e12)},
                              {1'767'139'230, BigNum::from_int(4), BigNum::from_float(3e12)}};
    });
    press("statistics");
    EXPECT_EQ(screen.page(), MainScreen::STATS);
    // The statistics belong to none of the four tabs, so no tab may stay lit.
    for (const char* tab : {"tab_0", "tab_1", "tab_2", "tab_3"})
        EXPECT_EQ(tint_of(find(tab)), MainScreen::OTHER_TAB_TINT) << tab;
    const QStringList texts = screen.stats_page()->shown_texts();
    EXPECT_TRUE(texts.contains("Resets"));
    EXPECT_TRUE(texts.contains("4 Cores"));
    const std::vector<double>& bars = screen.stats_page()->chart()->bars();
    // Stops the test here on a wrong count, since the next lines index both bars.
    ASSERT_EQ(bars.size(), 2u);
    // Bars are shares of the tallest one: 2 / 4 = 0.5 and 4 / 4 = 1.0.
    EXPECT_NEAR(bars[0], 0.5, 1e-12);
    EXPECT_NEAR(bars[1], 1.0, 1e-12);
    EXPECT_EQ(screen.stats_page()->chart()->accessibleName(), "Fusion Cores per reset, oldest first: 2, 4.");
    // Labelled on the screen too: what the bars count and the tallest bar's amount, in lines that fit the chart.
    const CoresChart* chart = screen.stats_page()->chart();
    EXPECT_EQ(chart->title(), "Fusion Cores per reset");
    EXPECT_EQ(chart->top(), "4 Cores");
    EXPECT_GE(chart->height(), 3 * QFontMetrics(chart->text_font()).height() + 220);

    // Play time ticks while the page shows; the five seconds the splash showed count too.
    rig.frame(0.5);
    // 5 seconds of splash and this frame's 0.5 make 5.5.
    EXPECT_TRUE(screen.stats_page()->shown_texts().contains("5.5s"));

    press("settings");  // the gear on the statistics page: the settings, whose "Back" still leads to the ventures
    press("back");
    EXPECT_EQ(screen.page(), MainScreen::VENTURES);
    // Reached by its own button this time, the statistics page goes back to the settings and not
    // to the ventures.
    press("settings");
    press("statistics");
    press("stats_back");
    EXPECT_EQ(screen.page(), MainScreen::SETTINGS);
}

}  // namespace
}  // namespace dd
