// Renders the screen at 1080 x 1920 units on the offscreen platform with fixture states and writes each as a PNG:
//   dustmarch-screenshots [--scale FACTOR] OUT_DIR [CONTENT_ROOT]   (--help explains)
// FACTOR maps units to pixels as the game's --scale does (0.5 draws a 540 x 960 window); QT_SCALE_FACTOR gives the
// pixel density of a phone.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/screen_rig.h"
#include "core/notation.h"
#include "platform/launch_options.h"
#include "platform/program_messages.h"
#include "platform/qt_runtime_dir_warning.h"
#include "services/game_sim.h"
#include "services/record_edit.h"
#include "ui/business_card.h"
#include "ui/modal_dialog.h"
#include "ui/save_file_picker.h"
#include "ui/scale.h"
#include "ui/theme_builder.h"

namespace {

namespace fs = std::filesystem;

// Plays a fixed series of scenes and writes the screen to numbered PNG files along the way. A
// scene builds its own rig on an emptied data folder, puts a fixture state into the game, opens
// the screen, steps it by hand and grabs it, so scenes share no save. What they do share is one
// object holding the output folder, the content root and the count of images saved, from which
// main decides the exit code. Scenes that edit the game before opening the screen let it be built
// from the finished state; later edits are followed by a frame or a refresh before the grab.
struct Shots {
    fs::path out;
    fs::path content;
    int written = 0;

    // Saves left by an earlier run are deleted, so a scene starts from the same state on each run.
    // Asking for a name twice empties the folder again, hence two rigs alive together need
    // different names, as "tools" and "tools-import" have.
    fs::path fresh_data(const std::string& name) const {
        const fs::path dir = out / "data" / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }

    // Neither the clock nor the game moves here: a caller that changed the state runs a frame
    // first if the screen needs one to show it.
    void take(dd::ScreenRig& rig, const std::string& name) {
        // Twice: a text that changed line count settles its layout on the second pass.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const fs::path file = out / (name + ".png");
        // A failed save only leaves the count behind; the path is printed either way, and main
        // turns the shortfall into exit code 1.
        if (rig.screen().grab().save(QString::fromStdString(file.string()))) ++written;
        std::printf("%s\n", file.string().c_str());
    }
};

// Scrolls a page so that the heading with this text stands at its top, as a drag of the page would.
void scroll_to(dd::ScreenRig& rig, int page, const QString& heading) {
    QCoreApplication::processEvents();
    // Pages are found by object name, "page_" and the page number. Without a match the scene goes
    // on unscrolled.
    auto* scroll = rig.screen().findChild<QScrollArea*>(QString("page_%1").arg(page));
    if (!scroll) return;
    // Label positions and the scroll bar's range are valid only once the layout has run. Forcing
    // it and delivering the resulting events comes before the measuring; otherwise setValue would
    // clamp to an outdated range.
    scroll->widget()->layout()->activate();
    QCoreApplication::processEvents();
    // The text must match exactly, capitals included. The bar clamps the value, so a heading close
    // to the end of the page stops below the top.
    for (QLabel* label : scroll->widget()->findChildren<QLabel*>())
        if (label->text() == heading)
            scroll->verticalScrollBar()->setValue(label->mapTo(scroll->widget(), QPoint(0, 0)).y());
    rig.frame(0.05);
}

// Scrolls the ventures page so that the venture's card stands at its top.
void scroll_to_card(dd::ScreenRig& rig, const std::string& business_id) {
    auto* scroll = rig.screen().findChild<QScrollArea*>(QString("page_%1").arg(dd::MainScreen::VENTURES));
    dd::BusinessCard* card = rig.screen().card(business_id);
    if (!scroll || !card) return;
    scroll->widget()->layout()->activate();
    QCoreApplication::processEvents();
    // y() counts from the card's parent, so this relies on the card lying directly in the scrolled
    // widget; scroll_to maps its labels instead, which works at any depth.
    scroll->verticalScrollBar()->setValue(card->y());
    rig.frame(0.05);
}

// Opens the screen step by step instead of through show_past_splash, because the first shot needs
// the moment between open and pass_splash, while the splash still shows.
void fresh_game(Shots& shots) {
    dd::ScreenRig rig(shots.content, shots.fresh_data("fresh"));
    rig.screen().show();
    rig.open();
    shots.take(rig, "01-splash");
    rig.pass_splash();
    shots.take(rig, "02-fresh-ventures");
}

void mid_game(Shots& shots) {
    dd::ScreenRig rig(shots.content, shots.fresh_data("mid"));
    dd::play_mid_game(rig.game());
    rig.screen().show();
    rig.open();
    rig.pass_splash();
    // Twenty frames of 0.05 come to one second of game time before the shot.
    for (int i = 0; i < 20; ++i) rig.frame(0.05);
    shots.take(rig, "03-mid-game-ventures");
    rig.screen()._show_page(dd::MainScreen::UPGRADES);
    shots.take(rig, "04-upgrades");
    rig.screen()._show_page(dd::MainScreen::MANAGERS);
    shots.take(rig, "05-managers");
    rig.screen()._show_page(dd::MainScreen::PRESTIGE);
    shots.take(rig, "06-cores");
    rig.screen()._open_settings();
    shots.take(rig, "07-settings");
    rig.screen()._show_page(dd::MainScreen::VENTURES);
    rig.game().set_buy_preset(-1);
    rig.screen()._refresh_all();
    // A default BigNum is zero, so the purchase tried below cannot be paid for.
    dd::edit_as_record(rig.game(), [](dd::SaveRecord& record) { record.caps = dd::BigNum(); });
    const dd::RuntimeTable& runtimes = rig.game().state().runtimes;
    if (!runtimes.empty()) rig.game().try_buy(runtimes[0].id);  // refused: a "bad" notice
    rig.frame(0.05);
    shots.take(rig, "08-toast-and-max");
    // The question is only asked, never answered: the scene ends with the dialog open and the run
    // is not reset.
    rig.screen()._ask_reset();
    shots.take(rig, "09-reset-confirmation");
}

// The row pages further into a run: some upgrades bought, a core upgrade owned, pages scrolled down to the
// price clerks and the core upgrades.
void row_pages(Shots& shots) {
    dd::ScreenRig rig(shots.content, shots.fresh_data("rows"));
    dd::GameSim& game = rig.game();
    dd::play_mid_game(game);
    // The ids are appended to the record directly, so nothing is paid and the caps of the mid-game
    // run stay as they were. They add to the upgrades already in the list; no check for duplicates
    // happens here.
    dd::edit_as_record(game, [](dd::SaveRecord& record) {
        for (const char* bought : {"scrap_yard_revenue_1", "scrap_yard_speed_1", "water_stand_revenue_1", "seed_fund"})
            record.upgrades.emplace_back(bought);
    });
    rig.screen().show();
    rig.open();
    rig.pass_splash();
    rig.screen()._show_page(dd::MainScreen::UPGRADES);
    rig.frame(0.05);
    shots.take(rig, "13-upgrades-bought");

    rig.screen()._show_page(dd::MainScreen::MANAGERS);
    scroll_to(rig, dd::MainScreen::MANAGERS, "PRICE CLERKS");
    shots.take(rig, "14-managers-scrolled-to-clerks");
    rig.screen()._show_page(dd::MainScreen::PRESTIGE);
    scroll_to(rig, dd::MainScreen::PRESTIGE, "CORE UPGRADES");
    shots.take(rig, "15-cores-scrolled-to-upgrades");
}

// The header across the wrap of the caps line: one line at 999, two at 1,500; nothing below it moves.
void header_wrap(Shots& shots) {
    dd::ScreenRig rig(shots.content, shots.fresh_data("header"));
    dd::edit_as_record(rig.game(), [](dd::SaveRecord& record) { record.hints_dismissed = true; });
    rig.screen().show();
    rig.open();
    rig.pass_splash();
    // Both shots come from one rig, so apart from a frame's time only the caps differ. std::pair
    // deduces const char* for the names, which gives the two pairs one type although the literals
    // differ in length.
    for (const auto& [caps, name] : {std::pair{999, "16-header-999-caps"}, std::pair{1500, "17-header-1500-caps"}}) {
        // from_int keeps both exact: 999 becomes 9.99 x 10^2 and 1500 becomes 1.5 x 10^3.
        const dd::BigNum held = dd::BigNum::from_int(caps);
        dd::edit_as_record(rig.game(), [held](dd::SaveRecord& record) { record.caps = held; });
        rig.frame(0.05);
        shots.take(rig, name);
    }
}

// Far into the game: a million cores in the header, and the cores page with amounts past the named scales.
void late_game(Shots& shots) {
    dd::ScreenRig rig(shots.content, shots.fresh_data("late"));
    dd::play_late_game(rig.game());
    rig.show_past_splash();
    rig.frame(0.05);
    shots.take(rig, "27-header-million-cores");
    rig.screen()._show_page(dd::MainScreen::PRESTIGE);
    rig.frame(0.05);
    shots.take(rig, "28-cores-large-values");
}

// The game's own file picker over the settings, for an export into a folder that holds two saves already.
void file_picker(Shots& shots) {
    dd::ScreenRig rig(shots.content, shots.fresh_data("picker"));
    dd::play_mid_game(rig.game());
    rig.show_past_splash();
    rig.screen()._open_settings();
    // A folder apart from the rig's own data, so the picker lists just the two files written
    // below.
    const fs::path folder = shots.fresh_data("picker-documents");
    for (const char* name : {"dustmarch-save.txt", "before-the-big-reset.txt"}) {
        std::FILE* file = std::fopen((folder / name).string().c_str(), "w");
        if (!file) continue;
        // Both files hold a real export of this game. The first also bears the name the picker is
        // opened with, so the suggested name is already taken.
        std::fputs(rig.game().export_text().c_str(), file);
        std::fclose(file);
    }
    auto* picker = new dd::SaveFilePicker(dd::ThemeBuilder::palette(rig.game().config()), &rig.screen());
    picker->open(true, QDir(QString::fromStdString(folder.string())), "dustmarch-save.txt");
    rig.frame(0.05);
    shots.take(rig, "29-export-file-picker");
}

// A long cycle half run, its time left inside the bar where the fill's edge crosses the text; then Tab moved to
// a card's buy button, which wears the focus frame.
void long_cycle_and_focus(Shots& shots) {
    dd::ScreenRig rig(shots.content, shots.fresh_data("long-cycle"));
    dd::GameSim& game = rig.game();
    dd::play_mid_game(game);
    // Copied, not referenced, since the record is edited while the id is still needed. Index 1 is
    // read unchecked: the mid-game run must leave at least two ventures.
    const std::string stand = game.state().runtimes[1].id;
    // Progress is kept in the unit of the cycle's duration, so a cycle of 60 would get 30.
    const double half = game.cycle_duration(stand) * 0.5;
    dd::edit_as_record(game, [&](dd::SaveRecord& record) { dd::venture_entry(record, stand).progress = half; });
    rig.screen().show();
    rig.open();
    rig.pass_splash();
    rig.frame(0.05);
    scroll_to_card(rig, stand);
    shots.take(rig, "18-long-cycle-time-left");

    // Focus is drawn only in the active window.
    rig.screen().activateWindow();
    QCoreApplication::processEvents();
    // The button is picked by position, the second push button among the card's children. Adding
    // or reordering buttons in the card shifts which one this is.
    QWidget* buy = rig.screen().card(stand)->findChildren<QPushButton*>().at(1);
    // The limit of 40 presses ends the loop if the focus never gets to the button.
    for (int presses = 0; presses < 40 && rig.screen().focusWidget() != buy; ++presses) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // sendEvent delivers at once, so the loop's condition already sees the moved focus, and it
        // leaves ownership of the event here, which is why a stack object will do. With nothing
        // focused the screen itself receives the first Tab.
        QCoreApplication::sendEvent(rig.screen().focusWidget() ? rig.screen().focusWidget() : &rig.screen(), &tab);
    }
    rig.frame(0.05);
    shots.take(rig, "19-card-button-focused");
}

// The player's tools: the settings controls, each notation on the mid-game ventures page, the import preview
// and the statistics with a history of resets.
void player_tools(Shots& shots) {
    dd::ScreenRig rig(shots.content, shots.fresh_data("tools"));
    dd::GameSim& game = rig.game();
    dd::play_mid_game(game);
    rig.screen().show();
    rig.open();
    rig.pass_splash();
    rig.screen()._open_settings();
    scroll_to(rig, dd::MainScreen::SETTINGS, "Numbers");
    shots.take(rig, "20-settings-tools");
    const std::pair<dd::Notation, const char*> notations[] = {{dd::Notation::short_scale, "21-ventures-short"},
                                                              {dd::Notation::scientific, "22-ventures-scientific"},
                                                              {dd::Notation::engineering, "23-ventures-engineering"}};
    for (const auto& [notation, name] : notations) {
        game.set_notation(notation);
        rig.screen()._show_page(dd::MainScreen::VENTURES);
        rig.frame(0.05);
        shots.take(rig, name);
    }
    // Back to named amounts, so the statistics below are not drawn in the last notation of the
    // loop.
    game.set_notation(dd::Notation::named);

    const std::int64_t day = 86400;
    // Taken from the rig's clock and not the machine's, so the history does not depend on the day
    // the program runs.
    const std::int64_t now = rig.clock().unix_seconds();
    // The figures agree with each other: the five resets bring 2 + 5 + 9 + 16 + 25 = 57 cores, of
    // which 45 spent leaves 12, and the best run equals the last entry's 3.2e14. Keep them in step
    // when changing one.
    dd::edit_as_record(game, [now, day](dd::SaveRecord& record) {
        record.play_time = {3.6 * day, 5400};
        record.lifetime_run = dd::BigNum::from_float(4.1e9);
        record.lifetime_all = dd::BigNum::from_float(8.8e14);
        record.best_run = dd::BigNum::from_float(3.2e14);
        record.cores_earned = dd::BigNum::from_int(57);
        record.cores_spent = dd::BigNum::from_int(45);
        record.prestige_count = 5;
        const double earned[] = {2.1e12, 1.4e13, 9.5e13, 2.4e14, 3.2e14};
        const int cores[] = {2, 5, 9, 16, 25};
        // Entries go in oldest first, a day apart plus 3700 seconds per step: the first lies five
        // days back, the last one day less 14,800 seconds, so none is in the future.
        for (int i = 0; i < 5; ++i)
            record.prestige_history.push_back({now - (5 - i) * day + i * 3700, dd::BigNum::from_int(cores[i]),
                                               dd::BigNum::from_float(earned[i])});
    });
    rig.screen()._open_settings();
    rig.screen()._show_page(dd::MainScreen::STATS);
    rig.frame(0.05);
    shots.take(rig, "24-statistics");
    scroll_to(rig, dd::MainScreen::STATS, "RESET HISTORY");
    shots.take(rig, "25-statistics-history");

    // The clipboard is the only link between the two rigs; the second has its own empty data
    // folder and so a fresh game to compare the save with.
    QGuiApplication::clipboard()->setText(QString::fromStdString(game.export_text()));
    dd::ScreenRig other(shots.content, shots.fresh_data("tools-import"));
    other.screen().show();
    other.open();
    other.pass_splash();
    other.screen()._open_settings();
    other.screen()._ask_import(false);
    shots.take(other, "26-import-preview");
}

// The mid game, with the count of new achievements beside the gear, then their page: the next rungs with their
// bars, and those reached, with their dates.
void achievement_pages(Shots& shots) {
    dd::ScreenRig rig(shots.content, shots.fresh_data("achievements"));
    dd::play_mid_game(rig.game());
    dd::edit_as_record(rig.game(), [](dd::SaveRecord& record) {
        record.play_time.played_seconds = 2.5 * 86400;
        record.lifetime_all = dd::BigNum::from_float(8.8e14);
    });
    rig.screen().show();
    rig.open();
    rig.pass_splash();
    rig.screen()._open_achievements();
    rig.frame(0.05);
    shots.take(rig, "30-achievements");
    scroll_to(rig, dd::MainScreen::ACHIEVEMENTS, "REACHED");
    shots.take(rig, "31-achievements-reached");
}

// The broken save has to be on disk before the rig is constructed on that folder. Its text opens
// like JSON but does not parse.
void startup_dialog(Shots& shots) {
    const fs::path data = shots.fresh_data("damaged");
    std::FILE* damaged = std::fopen((data / "save.json").string().c_str(), "w");
    if (damaged) {
        std::fputs("{ this is not a save", damaged);
        std::fclose(damaged);
    }
    dd::ScreenRig rig(shots.content, data);
    rig.screen().show();
    rig.open();
    rig.pass_splash();
    shots.take(rig, "10-startup-dialog");
}

// The content root gets a data folder with nothing in it, while the save folder is an ordinary
// empty one, so the content alone causes the error. The second shot shows what remains once the
// dialog is confirmed; modal() is used unchecked and relies on that dialog being open.
void unplayable_content(Shots& shots) {
    const fs::path broken = shots.out / "data" / "broken-content";
    fs::create_directories(broken / "data");
    dd::ScreenRig rig(broken, shots.fresh_data("broken"));
    rig.screen().show();
    rig.open();
    rig.pass_splash();
    shots.take(rig, "11-data-error-dialog");
    rig.screen().modal()->confirm();
    shots.take(rig, "12-data-error-screen");
}

// The scale range is repeated here by hand and must match what dd::read_scale accepts.
const char* const USAGE =
    "usage: dustmarch-screenshots [--scale FACTOR] OUT_DIR [CONTENT_ROOT]\n"
    "Renders the screen with fixture states into one PNG file each in OUT_DIR.\n"
    "  --scale FACTOR   window pixels per layout unit, from 0.25 to 2 (default: 1, 1080 x 1920 pixels)\n"
    "  CONTENT_ROOT     the content root holding data/ and assets/ (default: the source tree)\n"
    "QT_SCALE_FACTOR gives the pixel density of a phone.\n";

// One of three outcomes: help wanted, a refusal in `error`, or a run with `out` set. An absent
// scale leaves the factor untouched.
struct CommandLine {
    bool help = false;
    std::string error;  // one sentence, for a refused command line
    std::optional<double> scale;
    fs::path out;
    fs::path content = DD_SOURCE_DIR;
};

// Reads from left to right and stops at the first error. So "--help --bogus" still prints the
// help, since main looks at that flag first, while "--bogus --help" is refused before the help is
// seen. "--scale 0.5 shots" yields factor 0.5, output folder "shots" and the default content root.
CommandLine read_command_line(const std::vector<std::string>& arguments) {
    CommandLine line;
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < arguments.size() && line.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--scale" && i + 1 == arguments.size()) {
            // This case must precede the next one, whose ++i would otherwise step past the end.
            line.error = "--scale needs a value.";
        } else if (argument == "--scale") {
            // Taking the value here keeps it from being read as a folder or, with a leading minus,
            // as an unknown argument. A repeated --scale overrides the earlier one.
            const dd::ScaleReading reading = dd::read_scale(arguments[++i]);
            line.scale = reading.factor;
            line.error = reading.error;
        } else if (argument.starts_with("-")) {
            line.error = "Unknown argument " + argument + ".";
        } else {
            folders.push_back(argument);
        }
    }
    // Help returns before the folder check, so "--help" alone is not refused for lacking an output
    // folder.
    if (!line.error.empty() || line.help) return line;
    if (folders.empty() || folders.size() > 2) {
        line.error = folders.empty() ? "No output folder given." : "Unexpected argument " + folders[2] + ".";
        return line;
    }
    line.out = folders[0];
    if (folders.size() == 2) line.content = folders[1];
    return line;
}

}  // namespace

// Exits with 0 for help or a full set of images, 1 when some could not be saved, and 2 for a
// refused command line.
int main(int argc, char** argv) {
    const CommandLine command_line = read_command_line({argv + 1, argv + argc});
    if (command_line.help) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (!command_line.error.empty()) {
        std::fputs(dd::refusal_line("dustmarch-screenshots", command_line.error).c_str(), stderr);
        return 2;
    }
    // Set before any widget exists, so each scene is built at this factor.
    if (command_line.scale) dd::scale::set_factor(*command_line.scale);
    // Qt picks its platform while QApplication is constructed, so this has to come first. A
    // platform the caller has already chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    dd::drop_runtime_dir_warning();
    QApplication app(argc, argv);
    Shots shots{command_line.out, command_line.content};
    fs::create_directories(shots.out);
    fresh_game(shots);
    mid_game(shots);
    row_pages(shots);
    header_wrap(shots);
    late_game(shots);
    file_picker(shots);
    long_cycle_and_focus(shots);
    player_tools(shots);
    achievement_pages(shots);
    startup_dialog(shots);
    unplayable_content(shots);
    std::printf("%d screenshots\n", shots.written);
    // 31 is the number of take() calls the scenes make, loops counted per pass. Adding or removing
    // a shot means changing it too, or a complete run reports failure.
    return shots.written == 31 ? 0 : 1;
}
