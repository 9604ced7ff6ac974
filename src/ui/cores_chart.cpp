// Painting the cores chart's bars as shares of the largest, repainted only when they change.
#include "ui/cores_chart.h"

#include <QPainter>
#include <algorithm>

#include "ui/scale.h"
#include "ui/theme_builder.h"

namespace dd {

namespace {

constexpr double HEIGHT = 220;
constexpr double PAD = 12;
constexpr double GAP = 8;
constexpr double LEAST_BAR = 6;  // a reset that brought little still shows

}  // namespace

CoresChart::CoresChart(const Palette& palette, QWidget* parent) : QWidget(parent), palette_(palette) {
    setMinimumHeight(scale::px(HEIGHT));
    setAttribute(Qt::WA_TransparentForMouseEvents);  // touches reach the page beneath, which scrolls
}

void CoresChart::show_bars(const std::vector<double>& shares) {
    if (shares == shares_) return;
    shares_ = shares;
    update();
}

void CoresChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF frame = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(to_qcolor(palette_.metal), scale::px(2)));
    painter.setBrush(to_qcolor(palette_.bar_bg));
    painter.drawRoundedRect(frame, scale::px(6), scale::px(6));
    if (shares_.empty()) return;

    const QRectF area = frame.adjusted(scale::px(PAD), scale::px(PAD), -scale::px(PAD), -scale::px(PAD));
    const double count = static_cast<double>(shares_.size());
    const double gap = scale::px(GAP);
    const double width = std::max(1.0, (area.width() - gap * (count - 1)) / count);
    painter.setPen(QPen(to_qcolor(palette_.amber), 1));
    painter.setBrush(to_qcolor(palette_.bar_fill));
    for (std::size_t i = 0; i < shares_.size(); ++i) {
        const double height = std::max(scale::px(LEAST_BAR) * 1.0, area.height() * shares_[i]);
        const double left = area.left() + static_cast<double>(i) * (width + gap);
        painter.drawRect(QRectF(left, area.bottom() - height, width, height));
    }
}

}  // namespace dd
