// The game's own chooser of a save file: its files, its name field, its answers, at finger size at every scale.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/keyboard_navigation.h"
#include "ui/models/game_fixture.h"
#include "ui/save_file_picker.h"
#include "ui/scale.h"
#include "scale_case_name.h"

namespace dd {
namespace {

// Each test runs once per scale factor, given as the parameter. The fixture's own picker serves
// the tests that call open(); choose() brings up a second one on the same screen.
struct Picker : ::testing::TestWithParam<double> {
    testing::TempDir folder;
    Palette palette = Palette::fallback();
    QWidget screen;
    // Owned by `screen` as its Qt parent, which deletes it.
    SaveFilePicker* picker = nullptr;

    Picker() {
        // Set before anything is sized, because the sizes below are computed from the current
        // factor.
        scale::set_factor(GetParam());
        screen.resize(scale::size(scale::CANVAS_WIDTH, scale::CANVAS_HEIGHT));
        picker = new SaveFilePicker(palette, &screen);
        // Two saves, the newer written last, and a file that is no save text.
        write("older.txt", 1'700'000'000);
        write("newer.txt", 1'800'000'000);
        write("photo.png", 1'800'000'000);
        screen.show();
    }
    // The factor outlives the fixture, so it is put back for the tests that run after this one in
    // the same process.
    ~Picker() override { scale::set_factor(1.0); }
    // ASSERT_TRUE needs a function returning void and cannot stand in a constructor, hence this
    // helper. A failure leaves this function but not the constructor that called it.
    void write(const char* name, qint64 unix_seconds) {
        QFile file(QString::fromStdString((folder.path / name).string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("DMD1:");
        // Explicit times keep the newest-first order from resting on how fast the files were
        // written. The file must still be open for setFileTime to work.
        file.setFileTime(QDateTime::fromSecsSinceEpoch(unix_seconds), QFileDevice::FileModificationTime);
    }
    // The picker that `choose` opened, not the fixture's own.
    SaveFilePicker* shown_picker() {
        // Returns null while no picker is visible, so callers check before they press.
        for (SaveFilePicker* shown : screen.findChildren<SaveFilePicker*>())
            if (!shown->isHidden()) return shown;
        return nullptr;
    }
    QDir dir() const { return QDir(QString::fromStdString(folder.path.string())); }
    QString in_folder(const char* name) const { return dir().filePath(name); }
};

TEST_P(Picker, ListsTheFoldersSavesNewestFirstAndATapNamesOne) {
    picker->open(false, dir(), QString());
    // photo.png is as recent as newer.txt, so its absence comes from the kind of file and not from
    // its age.
    EXPECT_EQ(picker->listed(), (QStringList{"newer.txt", "older.txt"}));
    EXPECT_FALSE(picker->confirm_button()->isEnabled()) << "no name yet";
    QPushButton* older = nullptr;
    for (QPushButton* button : picker->findChildren<QPushButton*>("picker_file"))
        if (button->text() == "older.txt") older = button;
    ASSERT_NE(older, nullptr);
    older->click();
    EXPECT_EQ(picker->name_field()->text(), "older.txt");
    EXPECT_EQ(picker->chosen_path(), in_folder("older.txt"));
    EXPECT_TRUE(picker->confirm_button()->isEnabled());
}

TEST_P(Picker, OnlyAPlainFileNameInTheFolderCanBeConfirmed) {
    // Starts from a name that is accepted, so each refusal below is caused by the text typed in
    // its place.
    picker->open(true, dir(), "dustmarch-save.txt");
    EXPECT_EQ(picker->chosen_path(), in_folder("dustmarch-save.txt"));
    // Nothing, blanks, the parent folder, a way out of the folder, a way into a subfolder, and a
    // backslash, which separates folders on Windows.
    for (const char* name : {"", "   ", "..", "../escape.txt", "sub/inner.txt", "back\\slash.txt"}) {
        picker->name_field()->setText(name);
        EXPECT_FALSE(picker->confirm_button()->isEnabled()) << name;
        EXPECT_TRUE(picker->chosen_path().isEmpty()) << name;
    }
}

// Waiting runs the screen on: the answer comes from a press made while the picker waits.
TEST_P(Picker, ChooseWaitsForTheAnswerAndCancelGivesNoPath) {
    const QString folder_path = dir().absolutePath();
    // choose() does not return until it is answered, so the press is queued first. The timer fires
    // once the event loop inside choose() runs, when the picker is up.
    QTimer::singleShot(0, &screen, [this] {
        if (SaveFilePicker* shown = shown_picker()) shown->confirm_button()->click();
    });
    EXPECT_EQ(SaveFilePicker::choose(palette, &screen, true, folder_path), QDir(folder_path).filePath("dustmarch-save.txt"));

    QTimer::singleShot(0, &screen, [this] {
        if (SaveFilePicker* shown = shown_picker()) QTest::keyClick(shown, Qt::Key_Escape);
    });
    EXPECT_EQ(SaveFilePicker::choose(palette, &screen, false, folder_path), QString());
    EXPECT_FALSE(SaveFilePicker::showing_on(&screen));
}

// Every control at least 112 units tall, the panel inside the screen, the keyboard kept inside the picker.
TEST_P(Picker, ControlsAreFingerSizedAndTheKeyboardStaysInside) {
    picker->open(true, dir(), "dustmarch-save.txt");
    // Lets pending layout work finish, so the heights and places measured below are the final
    // ones.
    QCoreApplication::processEvents();
    const int finger = scale::px(112);
    for (QWidget* control : picker->findChildren<QWidget*>()) {
        // The search also returns labels and containers, which are not pressed and have no minimum
        // height here.
        if (!qobject_cast<QPushButton*>(control) && !qobject_cast<QLineEdit*>(control)) continue;
        EXPECT_GE(control->height(), finger) << control->objectName().toStdString();
        const QRect on_screen(control->mapTo(&screen, QPoint(0, 0)), control->size());
        EXPECT_TRUE(screen.rect().contains(on_screen)) << control->objectName().toStdString();
    }
    KeyboardNavigation keys(&screen);
    for (QWidget* control : keys.controls()) EXPECT_TRUE(picker->isAncestorOf(control));
    // With no controls at all the loop above would pass without checking anything.
    EXPECT_FALSE(keys.controls().empty());
}

// The factors become case names: 1.0 prints as "1.000000" and is cut to "1", 0.5 is cut to "0.5"
// and written "0_5", as test names allow no dots.
INSTANTIATE_TEST_SUITE_P(Scales, Picker, ::testing::Values(1.0, 0.5), testing::scale_case_name);

}  // namespace
}  // namespace dd
