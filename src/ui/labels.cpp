// Labels and buttons given their unit font size, palette colour and tint.
#include "ui/labels.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "ui/scale.h"
#include "ui/theme_builder.h"

namespace dd {

namespace {

// A label keeps its own size and colour, so a tint can draw it afresh from them.
constexpr const char* SIZE_PROPERTY = "dd_label_size";
constexpr const char* COLOUR_PROPERTY = "dd_label_colour";
// What a fitting label shrank its size to, which a tint keeps.
constexpr const char* SHOWN_SIZE_PROPERTY = "dd_label_shown_size";
// A fitting label shrinks in steps of this many units, down to this share of its size.
constexpr double FIT_STEP = 2;
constexpr double SMALLEST_SHARE = 0.5;

void write_style(QLabel* label, double size, const Rgba& colour) {
    label->setStyleSheet(QString("font-size: %1px; color: %2;").arg(scale::px(size)).arg(css(colour)));
}

Rgba colour_of(const QColor& colour) {
    return {static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
            static_cast<std::uint8_t>(colour.blue()), static_cast<std::uint8_t>(colour.alpha())};
}

}  // namespace

void style_label(QLabel* label, double size, const Rgba& colour) {
    label->setProperty(SIZE_PROPERTY, size);
    label->setProperty(COLOUR_PROPERTY, to_qcolor(colour));
    write_style(label, size, colour);
    if (auto* fitting = qobject_cast<FittingLabel*>(label)) fitting->fit();
}

void tint_label(QLabel* label, const Tint& tint) {
    const QVariant size = label->property(SIZE_PROPERTY);
    if (!size.isValid()) return;
    const QVariant shown = label->property(SHOWN_SIZE_PROPERTY);
    write_style(label, (shown.isValid() ? shown : size).toDouble(), colour_of(label->property(COLOUR_PROPERTY).value<QColor>()).tinted(tint));
}

QLabel* make_label(QWidget* parent, double size, const Rgba& colour, bool wrap) {
    auto* label = new QLabel(parent);
    style_label(label, size, colour);
    label->setWordWrap(wrap);
    return label;
}

QPushButton* make_button(QWidget* parent, const QString& text, double min_height, const QString& name) {
    auto* button = new QPushButton(text, parent);
    button->setMinimumHeight(scale::px(min_height));
    button->setObjectName(name);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void set_text(QLabel* label, const QString& text) {
    if (label->text() == text) return;
    label->setText(text);
    if (auto* fitting = qobject_cast<FittingLabel*>(label)) fitting->fit();
}

void set_text(QAbstractButton* button, const QString& text) {
    if (button->text() != text) button->setText(text);
}

// An amount's line break is read as a space: a name is one line.
void set_accessible_name(QWidget* widget, const QString& name) {
    const QString spoken = QString(name).replace('\n', ' ');
    if (widget->accessibleName() != spoken) widget->setAccessibleName(spoken);
}

void set_accessible_name(QWidget* widget, const std::string& name) {
    set_accessible_name(widget, QString::fromStdString(name));
}

void set_chosen(QAbstractButton* button, bool chosen) {
    if (!button->isCheckable()) button->setCheckable(true);
    if (button->isChecked() != chosen) button->setChecked(chosen);
}

FittingLabel::FittingLabel(QWidget* parent, double size, const Rgba& colour, int lines) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    style_label(this, size, colour);
    ensurePolished();
    // Measured as the label measures a text of that many lines.
    QFont font = this->font();
    font.setPixelSize(scale::px(size));
    const QString sample = QString("0\n").repeated(lines - 1) + "0";
    const QRect room(0, 0, 1 << 16, 1 << 16);
    setFixedHeight(QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, sample).height());
}

bool FittingLabel::_fits(double size) const {
    QFont font = this->font();
    font.setPixelSize(scale::px(size));
    const QRect room(0, 0, std::max(contentsRect().width(), 1), 1 << 16);
    return QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, text()).height() <= contentsRect().height();
}

// Before the label has its width, every text fits; the resize that gives it one fits it again.
void FittingLabel::fit() {
    const double largest = property(SIZE_PROPERTY).toDouble();
    double size = largest;
    if (width() > 1) {
        while (size - FIT_STEP >= largest * SMALLEST_SHARE && !_fits(size)) size -= FIT_STEP;
    }
    if (size == shown_size_) return;
    shown_size_ = size;
    setProperty(SHOWN_SIZE_PROPERTY, size);
    write_style(this, size, colour_of(property(COLOUR_PROPERTY).value<QColor>()));
}

void FittingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, shown);
}

}  // namespace dd
