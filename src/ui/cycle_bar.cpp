#include "ui/cycle_bar.h"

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

// A rounded box at device resolution: the track, or the fill at its full length.
QPixmap rounded_box(QSizeF size, qreal density, const Rgba& background, const Rgba& border) {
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

}  // namespace

CycleBar::CycleBar(const Palette& palette, QWidget* parent)
    : QProgressBar(parent), base_(palette), palette_(palette) {
    setTextVisible(false);
    setRange(0, 0);
}

// The style's height for a bar of the theme's font, with the border drawn around it.
QSize CycleBar::sizeHint() const {
    QSize hint = QProgressBar::sizeHint();
    hint.rheight() += 2 * scale::px(BORDER);
    return hint;
}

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
    boxes_for_ = QSize();
    update();
}

void CycleBar::resizeEvent(QResizeEvent* event) {
    QProgressBar::resizeEvent(event);
    _place_fill();
}

double CycleBar::_fill_width() const { return maximum() > 0 ? value() / devicePixelRatioF() : 0.0; }

// One step of value is one device pixel of fill: a repaint is asked for exactly when the fill has grown or shrunk
// by a pixel the player can see, and only of the strip around its moving end.
void CycleBar::_place_fill() {
    const double inside = std::max(0.0, width() - 2.0 * scale::px(BORDER));
    const int span = static_cast<int>(std::floor(inside * devicePixelRatioF()));
    if (maximum() != span) setRange(0, span);
    const int fill = static_cast<int>(std::lround(ratio_ * span));
    if (value() == fill) return;
    const double before = _fill_width();
    setValue(fill);
    const double after = _fill_width(), cap = scale::px(RADIUS + BORDER) + 1;
    const double left = std::min(before, after) - cap, right = std::max(before, after) + cap;
    update(QRectF(left, 0, right - left + 2 * scale::px(BORDER), height()).toAlignedRect());
}

void CycleBar::_draw_boxes() {
    const qreal density = devicePixelRatioF();
    if (boxes_for_ == size() && boxes_density_ == density) return;
    boxes_for_ = size();
    boxes_density_ = density;
    const double border = scale::px(BORDER);
    track_ = rounded_box(size(), density, palette_.bar_bg, palette_.metal);
    full_fill_ = rounded_box(QSizeF(width() - 2 * border, height() - 2 * border), density, palette_.bar_fill,
                             palette_.amber);
}

void CycleBar::paintEvent(QPaintEvent*) {
    _draw_boxes();
    QPainter painter(this);
    painter.drawPixmap(0, 0, track_);
    const double border = scale::px(BORDER), fill_width = _fill_width();
    // The fill is its full-length box cut short: the body up to the round end, then the end itself, both in whole
    // device pixels so that nothing is resampled.
    const qreal density = full_fill_.devicePixelRatio();
    const int end = std::min(value() / 2, static_cast<int>(std::ceil((scale::px(RADIUS + BORDER) + 1) * density)));
    const int body = value() - end;
    if (value() > 0) {
        const double top = border, tall = full_fill_.height() / density;
        painter.drawPixmap(QRectF(border, top, body / density, tall), full_fill_,
                           QRectF(0, 0, body, full_fill_.height()));
        painter.drawPixmap(QRectF(border + body / density, top, end / density, tall), full_fill_,
                           QRectF(full_fill_.width() - end, 0, end, full_fill_.height()));
    }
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
