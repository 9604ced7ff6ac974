// Building the venture card and showing what its card model decides each frame, flash and tint included.
#include "ui/business_card.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>
#include <limits>

#include "services/game_sim.h"
#include "ui/content_image.h"
#include "ui/cycle_bar.h"
#include "ui/icon_label.h"
#include "ui/labels.h"
#include "ui/panel_layout.h"
#include "ui/scale.h"
#include "ui/tinting.h"
#include "ui/wrapping_button.h"

namespace dd {

namespace {
// The flash fades in whole steps, so its tints are the same few on every flash and each is drawn only once.
constexpr double FLASH_STEPS = 12;
}  // namespace

// The game is kept by reference and must outlive the card. No control exists until setup().
BusinessCard::BusinessCard(const GameSim& game, const Palette& palette, QWidget* parent)
    : QFrame(parent), _game(game), _palette(palette) {}

// A further call starts a fresh model and forgets the view last shown, so the next _render counts
// every field as changed. The controls are built the first time only.
void BusinessCard::setup(const std::string& business_id) {
    _business_id = business_id;
    _model.emplace(business_id);
    _shown.reset();
    if (!_built) _build();
    refresh();
}

void BusinessCard::_build() {
    _built = true;
    const PanelLayout frame = build_panel_layout(this, 520);
    QVBoxLayout* column = frame.column;
    QVBoxLayout* texts = frame.texts;
    _icon = frame.icon;
    auto* name_line = new QHBoxLayout();
    _title = new ElidedLabel(this);
    style_label(_title, 48, _palette.amber);
    // With its width ignored, a long title is cut short instead of widening the card. The stretch
    // of 1 against 0 below gives the title whatever room the owned count leaves.
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _owned = make_label(this, 48, _palette.green);
    _owned->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    name_line->addWidget(_title, 1);
    name_line->addWidget(_owned, 0);
    texts->addLayout(name_line);
    _blurb = make_label(this, 36, _palette.text_dim, true);
    _rate = make_label(this, 36, _palette.text, true);
    texts->addWidget(_blurb);
    texts->addWidget(_rate);

    _bar = new CycleBar(_palette, this);
    column->addWidget(_bar);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(scale::px(12));
    _start = new QPushButton(this);
    _start->setMinimumSize(scale::size(260, 168));
    _start->setFocusPolicy(Qt::TabFocus);
    _buy = new WrappingButton(this);
    _buy->setMinimumSize(scale::size(360, 300));
    _buy->setFocusPolicy(Qt::TabFocus);
    _buy->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttons->addWidget(_start, 0);
    buttons->addWidget(_buy, 1);
    column->addLayout(buttons);

    // Both presses read the id when they happen, so they report the venture of the latest setup().
    connect(_start, &QPushButton::clicked, this,
            [this] { Q_EMIT start_requested(QString::fromStdString(_business_id)); });
    connect(_buy, &QPushButton::clicked, this, [this] { Q_EMIT buy_requested(QString::fromStdString(_business_id)); });

    _flash = new QVariantAnimation(this);
    _flash->setStartValue(0.0);
    _flash->setEndValue(1.0);
    _flash->setDuration(static_cast<int>(CardModel::FLASH_SECONDS * 1000));
    connect(_flash, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        // Rounds the running value to twelfths: 0.30 gives 3.6, which rounds to 4, so the tint is
        // mixed at 4/12.
        const double step = std::round(t.toDouble() * FLASH_STEPS) / FLASH_STEPS;
        apply_tint(this, _palette, CardModel::FLASH_TINT.mixed(Tint::none(), step));
    });
    // Qt sends this only when the animation runs to its end, not when stop() cuts it short. A
    // flash restarted halfway therefore does not end the model's flash early.
    connect(_flash, &QVariantAnimation::finished, this, [this] {
        if (_model) _model->end_flash();
        apply_tint(this, _palette, Tint::none());
    });
}

// _render compares the new view with _shown, so _shown may be replaced only afterwards. Without a
// view the card keeps what it last showed.
void BusinessCard::refresh() {
    if (!_built || !_model) return;
    const std::optional<CardView> view = _model->refresh(_game);
    if (!view) return;
    _render(*view);
    _shown = view;
}

// The light path between refreshes: it moves the bar and its time and leaves the rest alone. It
// does nothing until a refresh has shown a view.
void BusinessCard::frame() {
    if (!_built || !_model || !_shown) return;
    const std::optional<CardProgress> progress = _model->progress(_game);
    if (!progress) return;
    _bar->set_ratio(progress->ratio);
    if (progress->time_left != _shown->time_left) _bar->set_time_left(QString::fromStdString(progress->time_left));
    // Keeps _shown equal to what the bar really shows. Otherwise, if a refresh wrote "5s" and
    // frames went on to "4s", a later refresh with "5s" would look unchanged and leave "4s"
    // standing.
    _shown->ratio = progress->ratio;
    _shown->time_left = progress->time_left;
}

// A hidden bar has nothing that moves, so the wait is infinite. Otherwise the model works it out
// from the game and the bar's present pixel figures.
double BusinessCard::next_change() const {
    if (!_model || !_shown || !_shown->bar_visible) return std::numeric_limits<double>::infinity();
    return _model->seconds_to_change(_game, _bar->fill_pixels(), _bar->span_pixels());
}

void BusinessCard::_render(const CardView& view) {
    const CardView* before = _shown ? &*_shown : nullptr;
    // Takes a pointer to a member, so one test serves fields of different types. On the first
    // render there is no earlier view and every field counts as changed; later, an equal field
    // skips its Qt setter.
    auto changed = [before](auto CardView::*field, const CardView& now) {
        return !before || before->*field != now.*field;
    };
    if (changed(&CardView::title, view)) {
        _title->setText(QString::fromStdString(view.title));
        // The bar's spoken name is made from the title, so it changes only with it: "Mill" gives
        // "Mill cycle progress".
        set_accessible_name(_bar, view.title + " cycle progress");
    }
    _apply_icon(view.icon);
    if (changed(&CardView::count, view)) _owned->setText(QString::fromStdString(view.count));
    if (changed(&CardView::blurb, view)) _blurb->setText(QString::fromStdString(view.blurb));
    if (changed(&CardView::rate, view)) _rate->setText(QString::fromStdString(view.rate));
    _bar->set_ratio(view.ratio);
    if (changed(&CardView::time_left, view)) _bar->set_time_left(QString::fromStdString(view.time_left));
    if (changed(&CardView::bar_visible, view)) _bar->setVisible(view.bar_visible);
    _render_tint(view);

    if (changed(&CardView::start_visible, view)) _start->setVisible(view.start_visible);
    if (changed(&CardView::start_text, view)) _start->setText(QString::fromStdString(view.start_text));
    if (changed(&CardView::start_name, view)) set_accessible_name(_start, view.start_name);
    if (changed(&CardView::start_enabled, view)) _start->setEnabled(view.start_enabled);
    if (changed(&CardView::buy_text, view)) _buy->set_full_text(QString::fromStdString(view.buy_text));
    if (changed(&CardView::buy_name, view)) set_accessible_name(_buy, view.buy_name);
    if (changed(&CardView::buy_enabled, view)) _buy->setEnabled(view.buy_enabled);
}

// One of three cases decides the tint: a flash that starts now, a flash still fading, or the
// view's own tint.
void BusinessCard::_render_tint(const CardView& view) {
    if (view.flash_started) {
        // start() does nothing on a running animation, so it is stopped first; a flash that begins
        // during another then fades from the beginning.
        _flash->stop();
        apply_tint(this, _palette, CardModel::FLASH_TINT);
        _flash->start();
        return;
    }
    if (_model->flashing()) return;  // the fading flash draws the tint
    // The animation can outlive the model's flash, as when setup() brings a new model halfway
    // through. Left running, its next step would paint over the tint set below.
    if (_flash->state() == QAbstractAnimation::Running) _flash->stop();
    apply_tint(this, _palette, view.tint);
}

void BusinessCard::_apply_icon(const std::string& path) {
    // The catalogue never changes, so one attempt per path is enough: no file lookups every frame.
    if (_icon->has_image() || path.empty() || path == _icon_tried) return;
    // Noted before loading, so a failed try counts too. A different path is still tried as long as
    // the icon has no image.
    _icon_tried = path;
    const QImage image = load_content_image(_game.config(), path, _icon->size() * _icon->devicePixelRatioF());
    if (!image.isNull()) _icon->set_image(image);
}

}  // namespace dd
