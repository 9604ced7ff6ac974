// Painting the cores chart's bars as shares of the largest, repainted only when they change.
#include "ui/cores_chart.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/models/stats_model.h"
#include "ui/scale.h"
#include "ui/theme_builder.h"

namespace dd {

namespace {

constexpr double BARS_HEIGHT = 220;
constexpr double TEXT_SIZE = 32;
constexpr double PAD = 12;
constexpr double GAP = 8;
constexpr double LEAST_BAR = 6;  // a reset that brought little still shows

}  // namespace

// The palette is kept by reference, not copied, so the caller's palette must outlive the chart.
CoresChart::CoresChart(const Palette& palette, QWidget* parent) : QWidget(parent), palette_(palette) {
    // Two lines of text above the bars (the title, the tallest amount) and one below them.
    ensurePolished();
    // The theme's font may reach the widget only when it is polished; measured any earlier, the
    // line height could belong to another font.
    const int line = QFontMetrics(text_font()).height();
    // The four pads are those paintEvent spends: inside the frame at top and bottom, and above and
    // below the bars. At this height the bars keep about BARS_HEIGHT, scaled.
    setMinimumHeight(scale::px(BARS_HEIGHT + 4 * PAD) + 3 * line);
    setAttribute(Qt::WA_TransparentForMouseEvents);  // touches reach the page beneath, which scrolls
}

// Shared by the constructor's measuring and by paintEvent, so the room reserved for the texts
// matches what is drawn.
QFont CoresChart::text_font() const {
    QFont text = font();
    text.setPixelSize(scale::px(TEXT_SIZE));
    return text;
}

void CoresChart::show_bars(const std::vector<double>& shares, const QString& title, const QString& top) {
    if (shares == shares_ && title == title_ && top == top_) return;
    shares_ = shares;
    title_ = title;
    top_ = top;
    update();
}

void CoresChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Inset by a pixel because the pen is centred on the rectangle's edge and its outer half would
    // otherwise be clipped.
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(to_qcolor(palette_.metal), scale::px(2)));
    painter.setBrush(to_qcolor(palette_.bar_bg));
    painter.drawRoundedRect(frame, scale::px(6), scale::px(6));
    // With no bars only the empty frame shows; returning here also keeps the division by the count
    // below from meeting zero.
    if (shares_.empty()) return;

    painter.setFont(text_font());
    const double pad = scale::px(PAD), line = painter.fontMetrics().height();
    const QRectF inside = frame.adjusted(pad, pad, -pad, -pad);
    const QRectF title_line(inside.left(), inside.top(), inside.width(), line);
    const QRectF top_line(inside.left(), title_line.bottom(), inside.width(), line);
    const QRectF axis_line(inside.left(), inside.bottom() - line, inside.width(), line);
    // The bars get the height left between the amount's line and the axis labels, less a pad on
    // either side.
    const QRectF area(inside.left(), top_line.bottom() + pad, inside.width(),
                      axis_line.top() - pad - (top_line.bottom() + pad));
    const QFontMetrics metrics = painter.fontMetrics();
    const int room = static_cast<int>(inside.width());
    painter.setPen(to_qcolor(palette_.text_dim));
    painter.drawText(title_line, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(title_, Qt::ElideRight, room));
    painter.drawText(axis_line, Qt::AlignLeft | Qt::AlignVCenter, stats_model::CHART_OLDEST);
    painter.drawText(axis_line, Qt::AlignRight | Qt::AlignVCenter, stats_model::CHART_NEWEST);
    // The tallest bar's amount stands over the guide line at its height.
    painter.setPen(to_qcolor(palette_.amber));
    painter.drawText(top_line, Qt::AlignRight | Qt::AlignBottom, metrics.elidedText(top_, Qt::ElideRight, room));
    painter.setPen(QPen(to_qcolor(palette_.metal), 1, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), area.top()), QPointF(area.right(), area.top()));
    painter.setPen(QPen(to_qcolor(palette_.metal), scale::px(2)));
    painter.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.right(), area.bottom()));

    const double count = static_cast<double>(shares_.size());
    const double gap = scale::px(GAP);
    // Five bars in an area 400 wide with gaps of 8 get (400 - 32) / 5 = 73.6 each. With very many
    // bars the gaps alone could use up the area, so the width is held to at least one pixel.
    const double width = std::max(1.0, (area.width() - gap * (count - 1)) / count);
    painter.setPen(QPen(to_qcolor(palette_.amber), 1));
    painter.setBrush(to_qcolor(palette_.bar_fill));
    for (std::size_t i = 0; i < shares_.size(); ++i) {
        // A share of 1 reaches the guide line. In an area 220 high, a share of 0.01 would give 2.2
        // and is raised to 6 at a scale of 1. The factor 1.0 makes both arguments of std::max
        // doubles.
        const double height = std::max(scale::px(LEAST_BAR) * 1.0, area.height() * shares_[i]);
        const double left = area.left() + static_cast<double>(i) * (width + gap);
        painter.drawRect(QRectF(left, area.bottom() - height, width, height));
    }
}

}  // namespace dd
