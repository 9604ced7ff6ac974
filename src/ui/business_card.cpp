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

BusinessCard::BusinessCard(const GameSim& game, const Palette& palette, QWidget* parent)
    : QFrame(parent), game_(game), palette_(palette) {}

void BusinessCard::setup(const std::string& business_id) {
    business_id_ = business_id;
    model_.emplace(business_id);
    shown_.reset();
    if (!built_) _build();
    refresh();
}

void BusinessCard::_build() {
    built_ = true;
    const PanelLayout frame = build_panel_layout(this, 520);
    QVBoxLayout* column = frame.column;
    QVBoxLayout* texts = frame.texts;
    icon_ = frame.icon;
    auto* name_line = new QHBoxLayout();
    title_ = new ElidedLabel(this);
    style_label(title_, 48, palette_.amber);
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    owned_ = make_label(this, 48, palette_.green);
    owned_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    name_line->addWidget(title_, 1);
    name_line->addWidget(owned_, 0);
    texts->addLayout(name_line);
    blurb_ = make_label(this, 36, palette_.text_dim, true);
    rate_ = make_label(this, 36, palette_.text, true);
    texts->addWidget(blurb_);
    texts->addWidget(rate_);

    bar_ = new CycleBar(palette_, this);
    column->addWidget(bar_);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(scale::px(12));
    start_ = new QPushButton(this);
    start_->setMinimumSize(scale::size(260, 168));
    start_->setFocusPolicy(Qt::TabFocus);
    buy_ = new WrappingButton(this);
    buy_->setMinimumSize(scale::size(360, 300));
    buy_->setFocusPolicy(Qt::TabFocus);
    buy_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    buttons->addWidget(start_, 0);
    buttons->addWidget(buy_, 1);
    column->addLayout(buttons);

    connect(start_, &QPushButton::clicked, this,
            [this] { Q_EMIT start_requested(QString::fromStdString(business_id_)); });
    connect(buy_, &QPushButton::clicked, this, [this] { Q_EMIT buy_requested(QString::fromStdString(business_id_)); });

    flash_ = new QVariantAnimation(this);
    flash_->setStartValue(0.0);
    flash_->setEndValue(1.0);
    flash_->setDuration(static_cast<int>(CardModel::FLASH_SECONDS * 1000));
    connect(flash_, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        const double step = std::round(t.toDouble() * FLASH_STEPS) / FLASH_STEPS;
        apply_tint(this, palette_, CardModel::FLASH_TINT.mixed(Tint::none(), step));
    });
    connect(flash_, &QVariantAnimation::finished, this, [this] {
        if (model_) model_->end_flash();
        apply_tint(this, palette_, Tint::none());
    });
}

void BusinessCard::refresh() {
    if (!built_ || !model_) return;
    const std::optional<CardView> view = model_->refresh(game_);
    if (!view) return;
    _render(*view);
    shown_ = view;
}

void BusinessCard::frame() {
    if (!built_ || !model_ || !shown_) return;
    const std::optional<CardProgress> progress = model_->progress(game_);
    if (!progress) return;
    bar_->set_ratio(progress->ratio);
    if (progress->time_left != shown_->time_left) bar_->set_time_left(QString::fromStdString(progress->time_left));
    shown_->ratio = progress->ratio;
    shown_->time_left = progress->time_left;
}

double BusinessCard::next_change() const {
    if (!model_ || !shown_ || !shown_->bar_visible) return std::numeric_limits<double>::infinity();
    return model_->seconds_to_change(game_, bar_->fill_pixels(), bar_->span_pixels());
}

void BusinessCard::_render(const CardView& view) {
    const CardView* before = shown_ ? &*shown_ : nullptr;
    auto changed = [before](auto CardView::*field, const CardView& now) {
        return !before || before->*field != now.*field;
    };
    if (changed(&CardView::title, view)) {
        title_->setText(QString::fromStdString(view.title));
        set_accessible_name(bar_, view.title + " cycle progress");
    }
    _apply_icon(view.icon);
    if (changed(&CardView::count, view)) owned_->setText(QString::fromStdString(view.count));
    if (changed(&CardView::blurb, view)) blurb_->setText(QString::fromStdString(view.blurb));
    if (changed(&CardView::rate, view)) rate_->setText(QString::fromStdString(view.rate));
    bar_->set_ratio(view.ratio);
    if (changed(&CardView::time_left, view)) bar_->set_time_left(QString::fromStdString(view.time_left));
    if (changed(&CardView::bar_visible, view)) bar_->setVisible(view.bar_visible);
    _render_tint(view);

    if (changed(&CardView::start_visible, view)) start_->setVisible(view.start_visible);
    if (changed(&CardView::start_text, view)) start_->setText(QString::fromStdString(view.start_text));
    if (changed(&CardView::start_name, view)) set_accessible_name(start_, view.start_name);
    if (changed(&CardView::start_enabled, view)) start_->setEnabled(view.start_enabled);
    if (changed(&CardView::buy_text, view)) buy_->set_full_text(QString::fromStdString(view.buy_text));
    if (changed(&CardView::buy_name, view)) set_accessible_name(buy_, view.buy_name);
    if (changed(&CardView::buy_enabled, view)) buy_->setEnabled(view.buy_enabled);
}

void BusinessCard::_render_tint(const CardView& view) {
    if (view.flash_started) {
        flash_->stop();
        apply_tint(this, palette_, CardModel::FLASH_TINT);
        flash_->start();
        return;
    }
    if (model_->flashing()) return;  // the fading flash draws the tint
    if (flash_->state() == QAbstractAnimation::Running) flash_->stop();
    apply_tint(this, palette_, view.tint);
}

void BusinessCard::_apply_icon(const std::string& path) {
    // The catalogue never changes, so one attempt per path is enough: no file lookups every frame.
    if (icon_->has_image() || path.empty() || path == icon_tried_) return;
    icon_tried_ = path;
    const QImage image = load_content_image(game_.config(), path, icon_->size() * icon_->devicePixelRatioF());
    if (!image.isNull()) icon_->set_image(image);
}

}  // namespace dd
