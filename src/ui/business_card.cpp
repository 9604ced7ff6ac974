#include "ui/business_card.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <cmath>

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
    style_label(_title, 48, palette_.amber);
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    _owned = make_label(this, 48, palette_.green);
    _owned->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    name_line->addWidget(_title, 1);
    name_line->addWidget(_owned, 0);
    texts->addLayout(name_line);
    _blurb = make_label(this, 36, palette_.text_dim, true);
    _rate = make_label(this, 36, palette_.text, true);
    texts->addWidget(_blurb);
    texts->addWidget(_rate);

    _bar = new CycleBar(palette_, this);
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

    connect(_start, &QPushButton::clicked, this,
            [this] { Q_EMIT start_requested(QString::fromStdString(business_id_)); });
    connect(_buy, &QPushButton::clicked, this, [this] { Q_EMIT buy_requested(QString::fromStdString(business_id_)); });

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
    if (!_built || !model_) return;
    const std::optional<CardView> view = model_->refresh(game_);
    if (!view) return;
    _render(*view);
    shown_ = view;
}

void BusinessCard::_render(const CardView& view) {
    const CardView* before = shown_ ? &*shown_ : nullptr;
    auto changed = [before](auto CardView::*field, const CardView& now) {
        return !before || before->*field != now.*field;
    };
    if (changed(&CardView::title, view)) {
        _title->setText(QString::fromStdString(view.title));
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
    if (_icon->has_image() || path.empty() || path == icon_tried_) return;
    icon_tried_ = path;
    const QImage image = load_content_image(game_.config(), path, _icon->size() * _icon->devicePixelRatioF());
    if (!image.isNull()) _icon->set_image(image);
}

}  // namespace dd
