// The themed save-file chooser: the documents folder's saves and a name field, at touch size.
#pragma once
#include <QDir>
#include <vector>

#include "ui/dim_layer.h"

#include "ui/models/palette.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace dd {

// The game's own chooser of a save file, in its theme and at finger size: one folder, its save files as a list
// to tap, a name field and the two answers, over a dim layer that covers the screen. It only chooses a path;
// reading or writing the file is the caller's.
class SaveFilePicker final : public DimLayer {
    Q_OBJECT
public:
    SaveFilePicker(const Palette& palette, QWidget* screen);

    // Shows the picker for writing (`saving`) or reading a save in `folder`; the name field starts at `name`.
    void open(bool saving, const QDir& folder, const QString& name);
    // The path chosen, or empty when the player cancelled; waits, the screen still running, until they answer.
    QString wait_for_answer();
    // Opens, waits and closes: what the screen's export and import ask.
    static QString choose(const Palette& palette, QWidget* screen, bool saving, const QString& folder);
    // Whether a picker shows on the screen now, so the page beneath does not follow the finger.
    static bool showing_on(const QWidget* screen);

    // The files listed, by name, and the name field.
    QStringList listed() const;
    QLineEdit* name_field() const { return name_; }
    QPushButton* confirm_button() const { return confirm_; }
    QPushButton* cancel_button() const { return cancel_; }
    // Where a confirm would point now: the folder and the name typed, or empty when the name is no file name.
    QString chosen_path() const;

Q_SIGNALS:
    void answered(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _list_files();
    void _answer(const QString& path);

    const Palette& palette_;
    QDir folder_;
    bool saving_ = true;
    QWidget* panel_;
    QLabel* title_;
    QLabel* place_;
    QVBoxLayout* files_;
    QLabel* empty_;
    std::vector<QPushButton*> file_buttons_;
    QLineEdit* name_;
    QPushButton* confirm_;
    QPushButton* cancel_;
};

}  // namespace dd
