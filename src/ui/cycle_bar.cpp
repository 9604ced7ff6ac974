// Painting the cycle bar's fill and time left, repainting only the strip that moved, and its screen-reader value.
#include "ui/cycle_bar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/scale.h"
#include "ui/theme_builder.h"

namespace dd {

namespace {

constexpr double BORDER = 1;
constexpr double RADIUS = 6;
constexpr double TEXT_SIZE = 32;
// One line of the time-left text with room above and below it, the same on every card at every scale.
constexpr double HEIGHT = 52;

// The two round ends of a box `tall` high, side by side, at device resolution: `end` device pixels each.
QPixmap box_ends(int end, double tall, qreal density, const Rgba& background, const Rgba& border) {
    const QSizeF size(2.0 * end / density, tall);
    QPixmap pixmap((size * density).toSize());
    pixmap.setDevicePixelRatio(density);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = scale::px(BORDER), radius = scale::px(RADIUS);
    painter.setPen(QPen(to_qcolor(border), width));
    painter.setBrush(to_qcolor(background));
    painter.drawRoundedRect(QRectF(QPointF(), size).adjusted(width / 2, width / 2, -width / 2, -width / 2), radius,
                            radius);
    return pixmap;
}

// A rounded box `wide` device pixels long from `left`: its ends copied, the straight middle filled, so a repaint
// costs no curve drawing and the ends take a few kilobytes whatever the bar's length.
void draw_box(QPainter& painter, QPointF left, int wide, const QPixmap& ends, const Rgba& background,
              const Rgba& border) {
    const qreal density = ends.devicePixelRatio();
    const int end = std::min(ends.width() / 2, wide / 2);
    const double tall = ends.height() / density;
    painter.drawPixmap(QRectF(left.x(), left.y(), end / density, tall), ends, QRectF(0, 0, end, ends.height()));
    painter.drawPixmap(QRectF(left.x() + (wide - end) / density, left.y(), end / density, tall), ends,
                       QRectF(ends.width() - end, 0, end, ends.height()));
    const QRectF middle(left.x() + end / density, left.y(), (wide - 2 * end) / density, tall);
    if (middle.width() <= 0) return;
    const double line = scale::px(BORDER);
    painter.fillRect(middle, to_qcolor(border));
    painter.fillRect(middle.adjusted(0, line, 0, -line), to_qcolor(background));
}

// What a screen reader finds: a progress bar whose value is the share of the cycle done.
class AccessibleCycleBar final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleCycleBar(CycleBar* bar) : QAccessibleWidget(bar, QAccessible::ProgressBar) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QVariant currentValue() const override { return static_cast<const CycleBar*>(widget())->ratio(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 1.0; }
    QVariant minimumValue() const override { return 0.0; }
    QVariant minimumStepSize() const override { return 0.0; }
};

QAccessibleInterface* accessible_cycle_bar(const QString&, QObject* object) {
    auto* bar = qobject_cast<CycleBar*>(object);
    return bar ? new AccessibleCycleBar(bar) : nullptr;
}

}  // namespace

CycleBar::CycleBar(const Palette& palette, QWidget* parent) : QWidget(parent), base_(palette), palette_(palette) {
    static const bool registered = (QAccessible::installFactory(accessible_cycle_bar), true);
    (void)registered;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(scale::px(HEIGHT));
}

QSize CycleBar::sizeHint() const { return scale::size(200, HEIGHT); }

void CycleBar::set_ratio(double ratio) {
    ratio_ = std::clamp(ratio, 0.0, 1.0);
    _place_fill();
}

void CycleBar::set_time_left(const QString& text) {
    if (text == time_left_) return;
    time_left_ = text;
    update();
}

void CycleBar::set_tint(const Tint& tint) {
    if (tint == tint_) return;
    tint_ = tint;
    palette_ = base_.tinted(tint);
    ends_height_ = -1;
    update();
}

void CycleBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    _place_fill();
}

double CycleBar::_fill_width() const { return fill_ / devicePixelRatioF(); }

// The fill is counted in device pixels: a repaint is asked for exactly when it has grown or shrunk by a pixel the
// player can see, and only of the strip around its moving end.
void CycleBar::_place_fill() {
    const double inside = std::max(0.0, width() - 2.0 * scale::px(BORDER));
    span_ = static_cast<int>(std::floor(inside * devicePixelRatioF()));
    const int fill = static_cast<int>(std::lround(ratio_ * span_));
    if (fill_ == fill) return;
    const double before = _fill_width();
    fill_ = fill;
    const double after = _fill_width(), cap = scale::px(RADIUS + BORDER) + 1;
    const double left = std::min(before, after) - cap, right = std::max(before, after) + cap;
    update(QRectF(left, 0, right - left + 2 * scale::px(BORDER), height()).toAlignedRect());
}

void CycleBar::_draw_ends() {
    const qreal density = devicePixelRatioF();
    if (ends_height_ == height() && ends_density_ == density) return;
    ends_height_ = height();
    ends_density_ = density;
    const int end = static_cast<int>(std::ceil((scale::px(RADIUS + BORDER) + 1) * density));
    const double border = scale::px(BORDER);
    track_ends_ = box_ends(end, height(), density, palette_.bar_bg, palette_.metal);
    fill_ends_ = box_ends(end, height() - 2 * border, density, palette_.bar_fill, palette_.amber);
}

void CycleBar::paintEvent(QPaintEvent*) {
    _draw_ends();
    QPainter painter(this);
    const qreal density = devicePixelRatioF();
    const double border = scale::px(BORDER), fill_width = _fill_width();
    draw_box(painter, QPointF(0, 0), static_cast<int>(std::lround(width() * density)), track_ends_, palette_.bar_bg,
             palette_.metal);
    if (fill_ > 0) draw_box(painter, QPointF(border, border), fill_, fill_ends_, palette_.bar_fill, palette_.amber);
    if (time_left_.isEmpty()) return;
    QFont text_font = font();  // the theme's family, at a size that fits the bar
    text_font.setPixelSize(scale::px(TEXT_SIZE));
    painter.setFont(text_font);
    // Dark on the fill, light on the track: the text reads wherever the fill's end crosses it.
    const double edge = border + fill_width;
    painter.save();
    painter.setClipRect(QRectF(0, 0, edge, height()));
    painter.setPen(to_qcolor(palette_.bar_bg));
    painter.drawText(rect(), Qt::AlignCenter, time_left_);
    painter.restore();
    painter.setClipRect(QRectF(edge, 0, width() - edge, height()));
    painter.setPen(to_qcolor(palette_.text));
    painter.drawText(rect(), Qt::AlignCenter, time_left_);
}

}  // namespace dd
