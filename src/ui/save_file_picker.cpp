// The save-file chooser: lists the folder's saves newest first, checks the name and answers the path.
#include "ui/save_file_picker.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/labels.h"
#include "ui/scale.h"
#include "ui/theme_builder.h"

namespace dd {

namespace {

// Puts a chooser of one folder's saves over the screen and reports the answer as a path, where an
// empty string means cancelled. The name field is the single source of the choice: a tap on a
// listed file fills it, and the confirm button follows it. Both buttons end in the same step,
// which hides the picker and emits the answer. The one-call form opens the picker, waits in a
// nested event loop until that signal comes, and then schedules the picker for deletion.
constexpr double PANEL_WIDTH = 980;
constexpr double LIST_HEIGHT = 560;
// Limits the list alone: a typed name with another ending is still accepted.
constexpr const char* SAVE_FILTER = "*.txt";

// Focus comes by Tab only, so tapping a button does not take the keyboard focus from the name
// field. The listed files use the same button, at a smaller height.
QPushButton* make_answer(QWidget* parent, const QString& text, const char* name) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setMinimumHeight(scale::px(132));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// A name of a file in the folder, not a path that leaves it.
bool plain_file_name(const QString& name) {
    // Both kinds of slash are refused on every platform. "old/a.txt" and ".." fail, while
    // "..a.txt" passes because only the exact names "." and ".." are barred.
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\');
}

}  // namespace

SaveFilePicker::SaveFilePicker(const Palette& palette, QWidget* screen) : DimLayer(screen), palette_(palette) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(scale::margins(40, 40, 40, 40));
    auto* panel = new QFrame(this);
    panel_ = panel;
    panel->setProperty("panel", true);
    outer->addWidget(panel, 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout(panel);
    column->setSpacing(scale::px(16));
    column->setContentsMargins(scale::margins(28, 28, 28, 28));
    title_ = make_label(panel, 44, palette_.amber);
    place_ = make_label(panel, 32, palette_.text_dim, true);
    column->addWidget(title_);
    column->addWidget(place_);

    auto* scroll = new QScrollArea(panel);
    scroll->setObjectName("picker_files");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumHeight(scale::px(LIST_HEIGHT));
    scroll->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the files"));
    QScroller::grabGesture(scroll->viewport(), QScroller::TouchGesture);  // a finger drags the list
    auto* content = new QWidget(scroll);
    auto* list_column = new QVBoxLayout(content);
    list_column->setContentsMargins(0, 0, 0, 0);
    // The files have a layout of their own inside the list's column, so buttons added at each
    // opening stay above the empty notice and the stretch.
    files_ = new QVBoxLayout();
    files_->setSpacing(scale::px(10));
    list_column->addLayout(files_);
    empty_ = make_label(content, 36, palette_.text_dim, true);
    empty_->setText("No save files in this folder yet.");
    list_column->addWidget(empty_);
    list_column->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll);

    QLabel* name_title = make_label(panel, 36, palette_.text);
    name_title->setText("File name");
    column->addWidget(name_title);
    name_ = new QLineEdit(panel);
    name_->setObjectName("picker_name");
    name_->setAccessibleName(QStringLiteral("File name"));
    name_->setMinimumHeight(scale::px(112));
    // Each arg call fills the lowest markers still open, so the values must stand in the order of
    // their numbers. The two-string calls fill two at once, and %3, used twice, takes the bar
    // background in both places.
    name_->setStyleSheet(QString("QLineEdit { font-size: %1px; color: %2; background-color: %3; border: %4px solid %5; "
                                 "border-radius: %6px; padding: 0 %7px; selection-background-color: %8; "
                                 "selection-color: %3; } QLineEdit:focus { border-color: %9; }")
                             .arg(scale::px(40))
                             .arg(css(palette_.text), css(palette_.bar_bg))
                             .arg(scale::px(4))
                             .arg(css(palette_.amber_dim))
                             .arg(scale::px(2))
                             .arg(scale::px(16))
                             .arg(css(palette_.amber), css(palette_.amber)));
    column->addWidget(name_);

    auto* answers = new QHBoxLayout();
    answers->setSpacing(scale::px(16));
    cancel_ = make_answer(panel, "Cancel", "picker_cancel");
    confirm_ = make_answer(panel, "Export", "picker_confirm");
    answers->addWidget(cancel_, 1);
    answers->addWidget(confirm_, 1);
    column->addLayout(answers);

    connect(name_, &QLineEdit::textChanged, this, [this] { confirm_->setEnabled(!chosen_path().isEmpty()); });
    // Return goes through the button, so it answers only when the name would be accepted by a tap
    // too.
    connect(name_, &QLineEdit::returnPressed, this, [this] {
        if (confirm_->isEnabled()) confirm_->click();
    });
    connect(confirm_, &QPushButton::clicked, this, [this] { _answer(chosen_path()); });
    connect(cancel_, &QPushButton::clicked, this, [this] { _answer(QString()); });
    hide();
}

// Can be called again on the same picker: the texts, folder, name and list are all set anew.
void SaveFilePicker::open(bool saving, const QDir& folder, const QString& name) {
    saving_ = saving;
    folder_ = folder;
    title_->setText(saving ? "Export save" : "Import save");
    place_->setText(saving ? QString("Write the save into %1").arg(QDir::toNativeSeparators(folder.absolutePath()))
                           : QString("Choose a save in %1").arg(QDir::toNativeSeparators(folder.absolutePath())));
    confirm_->setText(saving ? "Export" : "Import");
    name_->setText(name);
    // Setting the field to the text it already holds emits no change. An import that opens with an
    // empty name would otherwise leave the confirm button enabled, as it was created.
    confirm_->setEnabled(!chosen_path().isEmpty());
    _list_files();
    if (parentWidget()) setGeometry(parentWidget()->rect());
    raise();
    show();
}

void SaveFilePicker::_list_files() {
    // Deletes at once, which also takes the buttons out of the layout. That holds because this
    // runs from opening the picker and not from a click on one of these buttons.
    for (QPushButton* button : file_buttons_) delete button;
    file_buttons_.clear();
    const QFileInfoList found =
        folder_.entryInfoList({SAVE_FILTER}, QDir::Files | QDir::Readable, QDir::Time);  // newest first
    for (const QFileInfo& file : found) {
        auto* button = make_answer(files_->parentWidget(), file.fileName(), "picker_file");
        button->setMinimumHeight(scale::px(112));
        button->setAccessibleName(QString("Save file %1").arg(file.fileName()));
        // The name is copied into the handler, since the loop's file entry is gone by the time of
        // a tap. The tap does not answer yet; the player still confirms.
        connect(button, &QPushButton::clicked, this, [this, name = file.fileName()] { name_->setText(name); });
        files_->addWidget(button);
        file_buttons_.push_back(button);
    }
    empty_->setVisible(file_buttons_.empty());
}

QStringList SaveFilePicker::listed() const {
    QStringList names;
    for (const QPushButton* button : file_buttons_) names << button->text();
    return names;
}

// Blanks around the name are dropped first: " a.txt " gives the folder's a.txt, and "../a.txt"
// gives an empty path. Whether the file exists is not checked.
QString SaveFilePicker::chosen_path() const {
    const QString name = name_->text().trimmed();
    return plain_file_name(name) ? folder_.filePath(name) : QString();
}

void SaveFilePicker::_answer(const QString& path) {
    // Hidden before the signal, so a listener that asks whether a picker is showing no longer
    // finds this one.
    hide();
    Q_EMIT answered(path);
}

// The picker must be open already, since only an answer or its destruction ends the wait. The loop
// is the context of both connections, so they vanish with it and the captured locals are not
// touched after the return.
QString SaveFilePicker::wait_for_answer() {
    QString chosen;
    QEventLoop loop;
    connect(this, &SaveFilePicker::answered, &loop, [&](const QString& path) {
        chosen = path;
        loop.quit();
    });
    // If the picker is destroyed while waiting, the loop still ends and the result stays empty,
    // the same as a cancel.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    return chosen;
}

QString SaveFilePicker::choose(const Palette& palette, QWidget* screen, bool saving, const QString& folder) {
    // The screen can delete the picker during the wait; the guarded pointer then turns null and
    // the cleanup below is skipped.
    QPointer<SaveFilePicker> picker = new SaveFilePicker(palette, screen);
    QDir place(folder);
    if (!place.exists()) place.mkpath(".");
    picker->open(saving, place, saving ? QStringLiteral("dustmarch-save.txt") : QString());
    const QString chosen = picker->wait_for_answer();
    if (picker) picker->deleteLater();
    return chosen;
}

bool SaveFilePicker::showing_on(const QWidget* screen) {
    const auto pickers = screen->findChildren<SaveFilePicker*>(QString(), Qt::FindDirectChildrenOnly);
    // Counts pickers that are not hidden, so one that has answered and still awaits its deferred
    // deletion does not count.
    return std::any_of(pickers.begin(), pickers.end(), [](const SaveFilePicker* picker) { return !picker->isHidden(); });
}

void SaveFilePicker::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape takes the cancel button's path, so the waiting caller gets its empty answer.
        cancel_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void SaveFilePicker::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The 80 units are the outer layout's two side margins of 40. At a factor of 0.5, a layer 540
    // pixels wide gives min(500, 490) = 490, and one 400 pixels wide gives 360.
    panel_->setFixedWidth(std::min(width() - scale::px(80), scale::px(PANEL_WIDTH)));
}

}  // namespace dd
