// The save carried out and in by clipboard or file, with the import's preview dialog.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include "services/game_sim.h"
#include "ui/local_time.h"
#include "ui/main_screen.h"
#include "ui/models/import_preview_model.h"
#include "ui/save_file_picker.h"

namespace dd {

namespace {

// No save text comes near this; a larger file is read only this far, and refused as damaged.
constexpr qint64 MAX_IMPORT_BYTES = 32 * 1024 * 1024;

QString choose_with_dialog(QWidget* parent, const Palette& palette, bool saving) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return SaveFilePicker::choose(palette, parent, saving, folder);
}

}  // namespace

void MainScreen::_export_save(bool to_file) {
    const std::string text = _game.export_text();
    if (text.empty()) {
        _on_notice("There is no game to export.", NoticeKind::bad);
        return;
    }
    if (!to_file) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        _on_notice("The save was copied to the clipboard.", NoticeKind::good);
        return;
    }
    const QString path = _choose_file ? _choose_file(true) : choose_with_dialog(this, _palette, true);
    if (!path.isEmpty()) _game.export_to_file(QDir::toNativeSeparators(path).toStdString());
}

void MainScreen::_ask_import(bool from_file) {
    QString text;
    if (from_file) {
        const QString path = _choose_file ? _choose_file(false) : choose_with_dialog(this, _palette, false);
        if (path.isEmpty()) return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            _on_notice("The file " + QDir::toNativeSeparators(path).toStdString() + " could not be read.", NoticeKind::bad);
            return;
        }
        text = QString::fromUtf8(file.read(MAX_IMPORT_BYTES));
    } else {
        text = QGuiApplication::clipboard()->text();
    }
    const std::string save_text = text.toStdString();
    const ImportQuote quote = _game.quote_import(save_text);
    // A text that cannot be imported is the game's refusal to make, with its sound and notice; it changes nothing.
    if (!quote.can()) {
        _game.try_import(save_text);
        return;
    }
    _open_modal(QString::fromStdString(import_preview_model::question(_game, quote, utc_offset())),
                import_preview_model::CONFIRM, import_preview_model::CANCEL, [this, save_text] {
                    _game.try_import(save_text);
                    _show_page(VENTURES);
                });
}

}  // namespace dd
