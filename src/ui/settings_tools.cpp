// Building the settings tools' buttons and showing the chosen notation.
#include "ui/settings_tools.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/accessible_buttons.h"
#include "ui/labels.h"
#include "ui/main_screen.h"
#include "ui/scale.h"
#include "ui/tinting.h"

namespace dd {

namespace {

// Each notation's button shows how it writes fifteen thousand.
const BigNum SAMPLE = BigNum::from_int(15000);

// Gives the box a grid of two equally wide columns with no outer margin, so its buttons line up
// with the full-width ones around it. The box owns the layout.
QGridLayout* grid_in(QWidget* box) {
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(scale::px(10));
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return grid;
}

}  // namespace

// Builds the notation choices, the save transfers and one button for each page passed in, from top
// to bottom. Its buttons only emit signals; whoever owns the tools connects them and acts.
SettingsTools::SettingsTools(const Palette& palette, const std::vector<std::pair<int, QString>>& pages,
                             QWidget* parent)
    : QWidget(parent), palette_(palette) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, scale::px(12), 0, scale::px(12));
    column->setSpacing(scale::px(12));
    QLabel* numbers = make_label(this, 36, palette_.text);
    numbers->setText("Numbers");
    column->addWidget(numbers);
    column->addWidget(_notation_grid());
    QLabel* save = make_label(this, 36, palette_.text);
    save->setText("Your save");
    column->addWidget(save);
    column->addWidget(_transfer_grid());
    // A page's button is known by the page's name in lower case ("statistics").
    for (const auto& [page, name] : pages) {
        QPushButton* button = make_button(this, name, 132, name.toLower());
        // The number is copied into the handler, which outlives both the loop and the caller's
        // list.
        connect(button, &QPushButton::clicked, this, [this, page = page] { Q_EMIT page_requested(page); });
        column->addWidget(button);
    }
}

// Makes one button for each notation and records it in the map that show_notation later walks. No
// choice is marked here, so the marks first appear when show_notation is called.
QWidget* SettingsTools::_notation_grid() {
    auto* box = new QWidget(this);
    announce_group(box, ButtonGroup::choices, QStringLiteral("Numbers"));
    QGridLayout* grid = grid_in(box);
    int cell = 0;
    for (const Notation notation : NOTATIONS) {
        const QString label = QString::fromUtf8(notation_label(notation).data(), notation_label(notation).size());
        // An amount can be written over two lines. Its break becomes a blank, so the button keeps
        // two lines, label above sample, and the spoken name reads as one sentence.
        const QString sample = QString::fromStdString(display_in(SAMPLE, notation)).replace('\n', ' ');
        QPushButton* button = make_button(box, label + "\n" + sample, 132,
                                          "notation_" + QString::fromUtf8(notation_key(notation).data()));
        set_accessible_name(button, QString("%1 numbers, fifteen thousand reads %2").arg(label, sample));
        connect(button, &QPushButton::clicked, this, [this, notation] { Q_EMIT notation_chosen(notation); });
        // Fills the grid row by row: cell 3 goes to row 1, column 1.
        grid->addWidget(button, cell / 2, cell % 2);
        notation_buttons_[notation] = button;
        ++cell;
    }
    return box;
}

QWidget* SettingsTools::_transfer_grid() {
    auto* box = new QWidget(this);
    QGridLayout* grid = grid_in(box);
    struct Entry {
        const char* text;
        const char* name;
        const char* spoken;
        bool file;
        bool exporting;
    };
    // The order of the entries is the layout: exports fill the first row and imports the second,
    // with the clipboard on the left and the file on the right. The last two fields choose the
    // signal and its argument.
    const Entry entries[] = {
        {"Export save", "export_save", "Copy the save to the clipboard", false, true},
        {"Export to file", "export_file", "Write the save to a file", true, true},
        {"Import save", "import_save", "Import a save from the clipboard", false, false},
        {"Import from file", "import_file", "Import a save from a file", true, false},
    };
    int cell = 0;
    for (const Entry& entry : entries) {
        QPushButton* button = make_button(box, entry.text, 132, entry.name);
        set_accessible_name(button, QString(entry.spoken));
        // The entry is captured by copy because the table is a local that ends with this function,
        // while the handler lives as long as the button.
        connect(button, &QPushButton::clicked, this, [this, entry] {
            if (entry.exporting) Q_EMIT export_requested(entry.file);
            else Q_EMIT import_requested(entry.file);
        });
        grid->addWidget(button, cell / 2, cell % 2);
        ++cell;
    }
    return box;
}

// Goes over every button and not just the new choice, so the one chosen before loses its mark. The
// tint shows the choice to the eye, and set_chosen records it on the button as well.
void SettingsTools::show_notation(Notation notation) {
    for (const auto& [each, button] : notation_buttons_) {
        apply_tint(button, palette_, each == notation ? MainScreen::SELECTED_PRESET_TINT : MainScreen::OTHER_PRESET_TINT);
        set_chosen(button, each == notation);
    }
}

}  // namespace dd
