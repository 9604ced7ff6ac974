#include "ui/main_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>

#include "services/game_sim.h"
#include "ui/business_card.h"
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
    : QWidget(parent), game_(game), config_(game.config()), clock_(clock), palette_(ThemeBuilder::palette(config_)) {
    setAttribute(Qt::WA_StyledBackground);
}

MainScreen::~MainScreen() = default;

void MainScreen::start() {
    if (started_) return;
    started_ = true;
    const Theme theme = ThemeBuilder::build(config_);
    // The font first: a style sheet set before it would resolve every control's font without it.
    setFont(theme.font);
    setStyleSheet(theme.style_sheet);

    _splash = new SplashOverlay(this, clock_, config_, [this] {
        // Still booting: no usable state yet, nothing to tell the player, and content that can play.
        return !game_.state().ready_for_play && game_.state().startup_note.empty() && config_.playable;
    });
    connect(_splash, &SplashOverlay::dismissed, this, &MainScreen::_on_splash_dismissed);

    // Touches pass through untouched while the splash or the dialog covers the pages.
    touch_ = new TouchScroller([this] { return _active_scroll(); },
                               [this] { return _splash || (_modal && _modal->showing()) || SaveFilePicker::showing_on(this); },
                               this);
    qApp->installEventFilter(touch_);
    new TouchHover(this);

    // The game outlives no screen in the program, but a test may drop the screen first.
    QPointer<MainScreen> self(this);
    game_.notice.connect([self](const std::string& message, NoticeKind kind) {
        if (self) self->_on_notice(message, kind);
    });
    game_.offline_ready.connect([self](const OfflineReport& report) {
        if (self) self->_on_offline(report);
    });
}

void MainScreen::frame(double) {
    if (_splash) _splash->frame();
    if (!started_) return;
    if (!built()) {
        _build();
        _show_page(VENTURES);
        if (_splash) _splash->mark_loaded();
        return;
    }
    _refresh_header();
    if (_page == VENTURES) _refresh_ventures();
    if (_page == UPGRADES || _page == MANAGERS) _refresh_rows(_page);
    if (_page == PRESTIGE) _refresh_prestige();
    if (_page == STATS) _refresh_tools();
}

BusinessCard* MainScreen::card(const std::string& business_id) const {
    const auto it = _cards.find(business_id);
    return it == _cards.end() ? nullptr : it->second;
}

QScrollArea* MainScreen::_active_scroll() const {
    const auto it = _pages.find(_page);
    return it == _pages.end() ? nullptr : it->second;
}

QVBoxLayout* MainScreen::page_list(int page) const {
    const auto it = _page_lists.find(page);
    return it == _page_lists.end() ? nullptr : it->second;
}

void MainScreen::_show_page(int page) {
    _page = page;
    for (const auto& [number, scroll] : _pages) scroll->setVisible(number == page);
    _refresh_hint();
    for (const auto& [number, tab] : _tab_buttons) {
        apply_tint(tab, palette_, number == page ? Tint::none() : OTHER_TAB_TINT);
        set_chosen(tab, number == page);
    }
    _refresh_all();
}

void MainScreen::_open_settings() {
    // From the statistics, reached through the settings, "Back" still returns where the settings were opened.
    if (_page != STATS) _page_before_settings = _page == SETTINGS ? VENTURES : _page;
    _show_page(SETTINGS);
}

void MainScreen::_refresh_all() {
    _refresh_header();
    _refresh_presets();
    _refresh_error();
    _refresh_ventures();
    _refresh_rows(UPGRADES);
    _refresh_rows(MANAGERS);
    _refresh_prestige();
    _refresh_sliders();
    _refresh_tools();
}

void MainScreen::_refresh_header() {
    const HeaderView view = header_model_.refresh(game_);
    if (view.caps_font != caps_font_shown_) {
        caps_font_shown_ = view.caps_font;
        style_label(_caps, view.caps_font, palette_.amber);
    }
    _set_text(_caps, view.caps);
    _set_text(_rate, view.rate);
    _set_text(_cores, view.cores);
}

void MainScreen::_refresh_presets() {
    for (const auto& [preset, button] : _preset_buttons) {
        const bool chosen = preset == game_.state().buy_preset;
        apply_tint(button, palette_, chosen ? SELECTED_PRESET_TINT : OTHER_PRESET_TINT);
        set_chosen(button, chosen);
    }
}

void MainScreen::_refresh_ventures() {
    for (BusinessCard* card : _card_order) card->refresh();
    _refresh_hint();
}

void MainScreen::_refresh_hint() {
    const bool visible = _page == VENTURES && !game_.state().hints_dismissed && game_.state().ready_for_play;
    // Remembered rather than asked of the widget: a screen not yet shown reports every child as invisible.
    if (hint_shown_ == visible) return;
    hint_shown_ = visible;
    _hint->setVisible(visible);
}

void MainScreen::_refresh_error() {
    const bool broken = !game_.state().ready_for_play;
    _error->setVisible(broken);
    _set_text(_error, broken ? game_.state().startup_note : std::string());
}

// The sliders follow the game's volumes (a progress reset restores the defaults), so the page never shows a
// level that is not in force. A slider under the finger is left to the finger.
void MainScreen::_refresh_sliders() {
    const GameState& state = game_.state();
    const std::pair<QSlider*, double> sliders[] = {{_sfx_slider, state.sfx_volume},
                                                   {_music_slider, state.music_volume}};
    for (const auto& [slider, volume] : sliders) {
        const int value = static_cast<int>(volume * slider->maximum() + 0.5);
        if (slider->isSliderDown() || slider->value() == value) continue;
        const QSignalBlocker quiet(slider);
        slider->setValue(value);
    }
}

void MainScreen::_set_text(QLabel* label, const std::string& text) {
    const QString next = QString::fromStdString(text);
    set_text(label, next);
}

bool MainScreen::focusNextPrevChild(bool next) {
    const QWidget* focused = focusWidget();
    const bool lost = focused && (!focused->isEnabled() || !focused->isVisible());
    if (lost && keys_ && keys_->pass_on_focus()) return true;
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
