// Starting the main screen, its frame refresh of header, presets, hint and error, and placing its layers.
#include "ui/main_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <limits>

#include "services/game_sim.h"
#include "ui/keyboard_navigation.h"
#include "ui/labels.h"
#include "ui/modal_dialog.h"
#include "ui/save_file_picker.h"
#include "ui/scale.h"
#include "ui/splash_overlay.h"
#include "ui/theme_builder.h"
#include "ui/tinting.h"
#include "ui/toast.h"
#include "ui/touch_hover.h"
#include "ui/touch_scroller.h"

namespace dd {

MainScreen::MainScreen(GameSim& game, const Clock& clock, QWidget* parent)
    : QWidget(parent), _game(game), _config(game.config()), _clock(clock), _palette(ThemeBuilder::palette(_config)) {
    setAttribute(Qt::WA_StyledBackground);
}

MainScreen::~MainScreen() = default;

void MainScreen::start() {
    if (_started) return;
    _started = true;
    const Theme theme = ThemeBuilder::build(_config);
    // The font first: a style sheet set before it would resolve every control's font without it.
    setFont(theme.font);
    setStyleSheet(theme.style_sheet);

    _splash = new SplashOverlay(this, _clock, _config, [this] {
        // Still booting: no usable state yet, nothing to tell the player, and content that can play.
        return !_game.state().ready_for_play && _game.state().startup_note.empty() && _config.playable;
    });
    connect(_splash, &SplashOverlay::dismissed, this, &MainScreen::_on_splash_dismissed);

    // Touches pass through untouched while the splash or the dialog covers the pages.
    _touch = new TouchScroller([this] { return _active_scroll(); },
                               [this] { return _splash || (_modal && _modal->showing()) || SaveFilePicker::showing_on(this); },
                               this);
    qApp->installEventFilter(_touch);
    new TouchHover(this);

    // The game outlives no screen in the program, but a test may drop the screen first.
    QPointer<MainScreen> self(this);
    _game.notice.connect([self](const std::string& message, NoticeKind kind) {
        if (self) self->_on_notice(message, kind);
    });
    _game.offline_ready.connect([self](const OfflineReport& report) {
        if (self) self->_on_offline(report);
    });
}

void MainScreen::frame(double) {
    if (_splash) _splash->frame();
    if (!_started) return;
    if (!built()) {
        _build();
        _show_page(VENTURES);
        if (_splash) _splash->mark_loaded();
        return;
    }
    Page& shown = *_pages[static_cast<std::size_t>(_page)];
    if (_shown_revision != _game.revision()) {
        _shown_revision = _game.revision();
        _refresh_header();
        shown.refresh();
    } else {
        shown.frame();
    }
    _refresh_hint();
}

double MainScreen::seconds_to_next_frame() const {
    if (!_started) return std::numeric_limits<double>::infinity();
    if (!built() || _shown_revision != _game.revision()) return 0.0;
    double next = std::min(_game.seconds_to_next_event(), _pages[static_cast<std::size_t>(_page)]->next_change());
    if (_splash) next = std::min(next, _splash->seconds_to_close());
    return next;
}

void MainScreen::_refresh_all() {
    _shown_revision = _game.revision();
    _refresh_header();
    _refresh_presets();
    _refresh_error();
    _refresh_hint();
    for (const std::unique_ptr<Page>& each : _pages) each->refresh();
}

void MainScreen::_refresh_header() {
    const HeaderView view = _header_model.refresh(_game);
    if (view.caps_font != _caps_font_shown) {
        _caps_font_shown = view.caps_font;
        style_label(_caps, view.caps_font, _palette.amber);
    }
    _set_text(_caps, view.caps);
    _set_text(_rate, view.rate);
    _set_text(_cores, view.cores);
    const std::int64_t fresh = _game.new_achievements();
    set_text(_news, fresh > 0 ? QString("%1 NEW").arg(fresh) : QString());
    // Named even while hidden, as every control is, so a screen reader never meets a button without a name.
    set_accessible_name(_news, fresh > 0 ? QString(fresh == 1 ? "%1 new achievement" : "%1 new achievements").arg(fresh)
                                         : QString("No new achievements"));
    if (_news->isHidden() == (fresh > 0)) _news->setVisible(fresh > 0);
}

void MainScreen::_refresh_presets() {
    for (const auto& [preset, button] : _preset_buttons) {
        const bool chosen = preset == _game.state().buy_preset;
        apply_tint(button, _palette, chosen ? SELECTED_PRESET_TINT : OTHER_PRESET_TINT);
        set_chosen(button, chosen);
    }
}

void MainScreen::_refresh_hint() {
    const bool visible = _page == VENTURES && !_game.state().hints_dismissed && _game.state().ready_for_play;
    // Remembered rather than asked of the widget: a screen not yet shown reports every child as invisible.
    if (_hint_shown == visible) return;
    _hint_shown = visible;
    _hint->setVisible(visible);
}

void MainScreen::_refresh_error() {
    const bool broken = !_game.state().ready_for_play;
    _error->setVisible(broken);
    _set_text(_error, broken ? _game.state().startup_note : std::string());
}

void MainScreen::_set_text(QLabel* label, const std::string& text) {
    const QString next = QString::fromStdString(text);
    set_text(label, next);
}

bool MainScreen::focusNextPrevChild(bool next) {
    const QWidget* focused = focusWidget();
    const bool lost = focused && (!focused->isEnabled() || !focused->isVisible());
    if (lost && _keys && _keys->pass_on_focus()) return true;
    return QWidget::focusNextPrevChild(next);
}

void MainScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _place_layers();
}

void MainScreen::_place_layers() {
    for (QWidget* layer : {_background, _column, static_cast<QWidget*>(_modal), static_cast<QWidget*>(_splash.data())})
        if (layer) layer->setGeometry(rect());
    if (_toast) _toast->place();
}

}  // namespace dd
