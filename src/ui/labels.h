// Making and styling the screen's labels and buttons, and writing a text only when it changed.
#pragma once
#include <QLabel>
#include <QString>
#include <string>

#include "ui/models/palette.h"

class QAbstractButton;
class QPushButton;

namespace dd {

// A label with its own font size (in units) and a palette colour.
QLabel* make_label(QWidget* parent, double size, const Rgba& colour, bool wrap = false);
// Gives a label its font size (in units) and colour.
void style_label(QLabel* label, double size, const Rgba& colour);
// Draws a styled label in its colour under the tint; a label without a style of its own is left alone.
void tint_label(QLabel* label, const Tint& tint);

// A button at least `min_height` units tall, known by `name`. Tab reaches it; a tap or a click gives no focus, so
// touch play shows no focus frame.
QPushButton* make_button(QWidget* parent, const QString& text, double min_height, const QString& name);

// Write a text only when it differs, so an unchanged control costs no new text layout.
void set_text(QLabel* label, const QString& text);
void set_text(QAbstractButton* button, const QString& text);
// The name a screen reader announces for a control, written only when it differs, like the texts. A control
// whose own text says what it does needs none: its text is its name.
void set_accessible_name(QWidget* widget, const QString& name);
void set_accessible_name(QWidget* widget, const std::string& name);
// Marks the chosen one of a group of buttons (a preset, a tab) as checked, so a screen reader says which it is;
// the tint shows it on the screen.
void set_chosen(QAbstractButton* button, bool chosen);

// A wrapped label of a fixed height, `lines` lines of its font, whose font shrinks, when a text needs more lines
// than that at its width, until the text fits: what it shows never moves what stands below it. Its size in units,
// given by `style_label`, is the largest it takes.
class FittingLabel final : public QLabel {
    Q_OBJECT
public:
    FittingLabel(QWidget* parent, double size, const Rgba& colour, int lines);
    // The font size in units the text is drawn at now.
    double shown_size() const { return shown_size_; }
    void fit();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool _fits(double size) const;
    double shown_size_ = 0;
};

// A one-line label that cuts its text with an ellipsis when it does not fit.
class ElidedLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dd
