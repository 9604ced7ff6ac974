// The player's tools on the screen: the notation buttons, the save carried by clipboard or file with its
// preview dialog, and the statistics page reached from the settings.
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>

#include "services/game_sim.h"
#include "ui/main_screen.h"
#include "ui/models/import_preview_model.h"
#include "ui/models/stats_model.h"
#include "ui/save_file_picker.h"
#include "ui/settings_tools.h"
#include "ui/stats_page.h"

namespace dd {

namespace {

// No save text comes near this; a larger file is read only this far, and refused as damaged.
constexpr qint64 MAX_IMPORT_BYTES = 32 * 1024 * 1024;
constexpr std::size_t MAX_HISTORY_ROWS = 100;

std::int64_t utc_offset() { return QDateTime::currentDateTime().offsetFromUtc(); }

QString choose_with_dialog(QWidget* parent, const Palette& palette, bool saving) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return SaveFilePicker::choose(palette, parent, saving, folder);
}

}  // namespace

QWidget* MainScreen::_build_settings_tools() {
    _tools = new SettingsTools(palette_, _page_lists[SETTINGS]->parentWidget());
    _tools->setObjectName("settings_tools");
    connect(_tools, &SettingsTools::notation_chosen, this, [this](Notation notation) {
        game_.set_notation(notation);
        _refresh_all();
    });
    connect(_tools, &SettingsTools::export_requested, this, &MainScreen::_export_save);
    connect(_tools, &SettingsTools::import_requested, this, &MainScreen::_ask_import);
    connect(_tools, &SettingsTools::statistics_requested, this, [this] { _show_page(STATS); });
    return _tools;
}

void MainScreen::_build_stats_page() {
    QVBoxLayout* list = _page_lists[STATS];
    const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(config_.economy.history_limit, 1));
    _stats = new StatsPage(palette_, std::min(limit, MAX_HISTORY_ROWS), list->parentWidget());
    _stats->setObjectName("stats_page");
    connect(_stats, &StatsPage::back_requested, this, [this] { _show_page(SETTINGS); });
    list->addWidget(_stats);
}

void MainScreen::_refresh_tools() {
    if (!_tools) return;
    _tools->show_notation(game_.state().notation);
    _stats->show_view(stats_model::stats_page(game_, utc_offset()));
}

void MainScreen::_export_save(bool to_file) {
    const std::string text = game_.export_text();
    if (text.empty()) {
        _on_notice("There is no game to export.", NoticeKind::bad);
        return;
    }
    if (!to_file) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
        _on_notice("The save was copied to the clipboard.", NoticeKind::good);
        return;
    }
    const QString path = choose_file_ ? choose_file_(true) : choose_with_dialog(this, palette_, true);
    if (path.isEmpty()) return;
    QSaveFile file(path);
    const QByteArray bytes = QByteArray::fromStdString(text + "\n");
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    const std::string where = QDir::toNativeSeparators(path).toStdString();
    _on_notice(written ? "The save was written to " + where + "." : "The save could not be written to " + where + ".",
               written ? NoticeKind::good : NoticeKind::bad);
}

void MainScreen::_ask_import(bool from_file) {
    QString text;
    if (from_file) {
        const QString path = choose_file_ ? choose_file_(false) : choose_with_dialog(this, palette_, false);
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
    const ImportQuote quote = game_.quote_import(save_text);
    // A text that cannot be imported is the game's refusal to make, with its sound and notice; it changes nothing.
    if (!quote.ok) {
        game_.try_import(save_text);
        return;
    }
    _open_modal(QString::fromStdString(import_preview_model::question(game_, quote, utc_offset())),
                import_preview_model::CONFIRM, import_preview_model::CANCEL, [this, save_text] {
                    game_.try_import(save_text);
                    _show_page(VENTURES);
                });
}

}  // namespace dd
