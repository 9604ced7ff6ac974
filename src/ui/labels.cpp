// Labels and buttons given their unit font size, palette colour and tint.
#include "ui/labels.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPushButton>

#include "ui/scale.h"
#include "ui/theme_builder.h"

namespace dd {

namespace {

// A label keeps its own size and colour, so a tint can draw it afresh from them.
constexpr const char* SIZE_PROPERTY = "dd_label_size";
constexpr const char* COLOUR_PROPERTY = "dd_label_colour";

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
}

void tint_label(QLabel* label, const Tint& tint) {
    const QVariant size = label->property(SIZE_PROPERTY);
    if (!size.isValid()) return;
    write_style(label, size.toDouble(), colour_of(label->property(COLOUR_PROPERTY).value<QColor>()).tinted(tint));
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
    if (label->text() != text) label->setText(text);
}

void set_text(QAbstractButton* button, const QString& text) {
    if (button->text() != text) button->setText(text);
}

void set_accessible_name(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void set_accessible_name(QWidget* widget, const std::string& name) {
    set_accessible_name(widget, QString::fromStdString(name));
}

void set_chosen(QAbstractButton* button, bool chosen) {
    if (!button->isCheckable()) button->setCheckable(true);
    if (button->isChecked() != chosen) button->setChecked(chosen);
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
