// The screen's dialog and toast: notices from the game, the startup note, the offline summary and the two
// reset confirmations.
#include <fmt/format.h>

#include "services/game_sim.h"
#include "ui/main_screen.h"
#include "ui/modal_dialog.h"
#include "ui/splash_overlay.h"
#include "ui/theme_builder.h"
#include "ui/toast.h"

namespace dd {

void MainScreen::_open_modal(const QString& text, const QString& confirm_label, const QString& cancel_label,
                             std::function<void()> callback, ModalDialog::Confirm kind) {
    if (modal_) modal_->open(text, confirm_label, cancel_label, std::move(callback), kind);
}

void MainScreen::_confirm_modal() {
    if (modal_) modal_->confirm();
}

void MainScreen::_on_notice(const std::string& message, NoticeKind kind) {
    if (!toast_) return;
    const Rgba& colour = kind == NoticeKind::good  ? palette_.good
                         : kind == NoticeKind::bad ? palette_.danger
                                                   : palette_.amber;
    toast_->show_message(QString::fromStdString(message), to_qcolor(colour));
}

void MainScreen::_on_offline(const OfflineReport& report) {
    const std::string summary = game_.offline_summary(report);
    if (summary.empty()) return;
    _open_modal(QString::fromStdString(summary), "Continue", QString(), nullptr);
}

void MainScreen::_on_splash_dismissed() {
    splash_ = nullptr;
    if (game_.state().startup_note.empty()) return;
    _open_modal(QString::fromStdString(game_.state().startup_note), "Continue", QString(),
                [this] { game_.acknowledge_startup_note(); });
}

void MainScreen::_ask_prestige() {
    const PrestigePreview preview = game_.prestige_preview();
    if (!preview.can()) return;
    // The currency names here are fixed words, whatever the theme calls them.
    const std::string text = fmt::format(
        "Reset this run for {}?\n\nVentures, managers, Bottle Caps, and every upgrade will be cleared. Fusion Cores "
        "stay.",
        game_.format_cores(preview.gain));
    _open_modal(QString::fromStdString(text), "Confirm reset", "Cancel", [this] {
        game_.commit_prestige();
        _refresh_all();
    });
}

void MainScreen::_ask_reset() {
    _open_modal("Erase this device's save and start over?\nThe current file will be moved to quarantine first.",
                "Erase save", "Cancel",
                [this] {
                    game_.reset_progress();
                    _show_page(VENTURES);
                },
                ModalDialog::Confirm::destructive);
}

}  // namespace dd
