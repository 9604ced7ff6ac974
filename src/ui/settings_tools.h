// SettingsTools: the notation choice, save export and import, and the buttons of pages reached from the settings.
#pragma once
#include <QString>
#include <QWidget>
#include <map>
#include <utility>
#include <vector>

#include "core/notation.h"
#include "ui/models/palette.h"

class QPushButton;

namespace dd {

// The player's tools on the settings page: the four number notations, export and import of the save by
// clipboard or file, and a button for each page reached from the settings. It only reports presses; the main
// screen acts on them.
class SettingsTools final : public QWidget {
    Q_OBJECT
public:
    // `pages` are the pages reached from here, by number and name, in the order their buttons stand.
    SettingsTools(const Palette& palette, const std::vector<std::pair<int, QString>>& pages, QWidget* parent);

    // Marks the notation in force, as the preset bar marks its preset.
    void show_notation(Notation notation);

Q_SIGNALS:
    void notation_chosen(dd::Notation notation);
    void export_requested(bool to_file);
    void import_requested(bool from_file);
    void page_requested(int page);

private:
    QWidget* _notation_grid();
    QWidget* _transfer_grid();

    const Palette& palette_;
    std::map<Notation, QPushButton*> notation_buttons_;
};

}  // namespace dd
