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

// Puts game events and reset requests in front of the player, as a coloured toast or in one shared
// dialog. Each dialog goes through _open_modal, which passes text, labels and callback on to
// _modal; without a _modal the request is dropped. The callback runs on confirmation, and
// cancelling discards it. Opening another dialog replaces the text and callback of the one before,
// so a single question is pending at a time.
void MainScreen::_open_modal(const QString& text, const QString& confirm_label, const QString& cancel_label,
                             std::function<void()> callback, ModalDialog::Confirm kind) {
    if (_modal) _modal->open(text, confirm_label, cancel_label, std::move(callback), kind);
}

void MainScreen::_confirm_modal() {
    if (_modal) _modal->confirm();
}

void MainScreen::_on_notice(const std::string& message, NoticeKind kind) {
    if (!_toast) return;
    const Rgba& colour = kind == NoticeKind::good  ? _palette.good
                         : kind == NoticeKind::bad ? _palette.danger
                                                   : _palette.amber;
    _toast->show_message(QString::fromStdString(message), to_qcolor(colour));
}

void MainScreen::_on_offline(const OfflineReport& report) {
    const std::string summary = _game.offline_summary(report);
    // An empty summary means nothing worth telling, so no dialog interrupts the player.
    if (summary.empty()) return;
    _open_modal(QString::fromStdString(summary), "Continue", QString(), nullptr);
}

void MainScreen::_on_splash_dismissed() {
    _splash = nullptr;
    if (_game.state().startup_note.empty()) return;
    // The note is acknowledged on confirmation, not on display. The empty cancel label hides the
    // second button.
    _open_modal(QString::fromStdString(_game.state().startup_note), "Continue", QString(),
                [this] { _game.acknowledge_startup_note(); });
}

void MainScreen::_ask_prestige() {
    const PrestigePreview preview = _game.prestige_preview();
    if (!preview.can()) return;
    // The currency names here are fixed words, whatever the theme calls them.
    const std::string text = fmt::format(
        "Reset this run for {}?\n\nVentures, managers, Bottle Caps, and every upgrade will be cleared. Fusion Cores "
        "stay.",
        _game.format_cores(preview.gain));
    _open_modal(QString::fromStdString(text), "Confirm reset", "Cancel", [this] {
        // The reset has to be committed before the refresh, or the pages would redraw the old run.
        _game.commit_prestige();
        _refresh_all();
    });
}

void MainScreen::_ask_reset() {
    _open_modal("Erase this device's save and start over?\nThe current file will be moved to quarantine first.",
                "Erase save", "Cancel",
                [this] {
                    _game.reset_progress();
                    // _show_page ends in _refresh_all, so the emptied game is redrawn without a
                    // separate call.
                    _show_page(VENTURES);
                },
                ModalDialog::Confirm::destructive);
}

}  // namespace dd
