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

    splash_ = new SplashOverlay(this, clock_, config_, [this] {
        // Still booting: no usable state yet, nothing to tell the player, and content that can play.
        return !game_.state().ready_for_play && game_.state().startup_note.empty() && config_.playable;
    });
    connect(splash_, &SplashOverlay::dismissed, this, &MainScreen::_on_splash_dismissed);

    // Touches pass through untouched while the splash or the dialog covers the pages.
    touch_ = new TouchScroller([this] { return _active_scroll(); },
                               [this] { return splash_ || (modal_ && modal_->showing()) || SaveFilePicker::showing_on(this); },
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
    if (splash_) splash_->frame();
    if (!started_) return;
    if (!built()) {
        _build();
        _show_page(VENTURES);
        if (splash_) splash_->mark_loaded();
        return;
    }
    Page& shown = *pages_[static_cast<std::size_t>(page_)];
    if (shown_revision_ != game_.revision()) {
        shown_revision_ = game_.revision();
        _refresh_header();
        shown.refresh();
    } else {
        shown.frame();
    }
    _refresh_hint();
}

double MainScreen::seconds_to_next_frame() const {
    if (!started_) return std::numeric_limits<double>::infinity();
    if (!built() || shown_revision_ != game_.revision()) return 0.0;
    double next = std::min(game_.seconds_to_next_event(), pages_[static_cast<std::size_t>(page_)]->next_change());
    if (splash_) next = std::min(next, splash_->seconds_to_close());
    return next;
}

void MainScreen::_refresh_all() {
    shown_revision_ = game_.revision();
    _refresh_header();
    _refresh_presets();
    _refresh_error();
    _refresh_hint();
    for (const std::unique_ptr<Page>& each : pages_) each->refresh();
}

void MainScreen::_refresh_header() {
    const HeaderView view = header_model_.refresh(game_);
    if (view.caps_font != caps_font_shown_) {
        caps_font_shown_ = view.caps_font;
        style_label(caps_, view.caps_font, palette_.amber);
    }
    _set_text(caps_, view.caps);
    _set_text(rate_, view.rate);
    _set_text(cores_, view.cores);
    const std::int64_t fresh = game_.new_achievements();
    set_text(news_, fresh > 0 ? QString("%1 NEW").arg(fresh) : QString());
    // Named even while hidden, as every control is, so a screen reader never meets a button without a name.
    set_accessible_name(news_, fresh > 0 ? QString(fresh == 1 ? "%1 new achievement" : "%1 new achievements").arg(fresh)
                                         : QString("No new achievements"));
    if (news_->isHidden() == (fresh > 0)) news_->setVisible(fresh > 0);
}

void MainScreen::_refresh_presets() {
    for (const auto& [preset, button] : preset_buttons_) {
        const bool chosen = preset == game_.state().buy_preset;
        apply_tint(button, palette_, chosen ? SELECTED_PRESET_TINT : OTHER_PRESET_TINT);
        set_chosen(button, chosen);
    }
}

void MainScreen::_refresh_hint() {
    const bool visible = page_ == VENTURES && !game_.state().hints_dismissed && game_.state().ready_for_play;
    // Remembered rather than asked of the widget: a screen not yet shown reports every child as invisible.
    if (hint_shown_ == visible) return;
    hint_shown_ = visible;
    hint_->setVisible(visible);
}

void MainScreen::_refresh_error() {
    const bool broken = !game_.state().ready_for_play;
    error_->setVisible(broken);
    _set_text(error_, broken ? game_.state().startup_note : std::string());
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
    for (QWidget* layer : {background_, column_, static_cast<QWidget*>(modal_), static_cast<QWidget*>(splash_.data())})
        if (layer) layer->setGeometry(rect());
    if (toast_) toast_->place();
}

}  // namespace dd
