#pragma once
#include <QLabel>
#include <QString>

#include "ui/models/palette.h"

class QAbstractButton;

namespace dd {

// A label with its own font size (in units) and a palette colour.
QLabel* make_label(QWidget* parent, double size, const Rgba& colour, bool wrap = false);
// Gives a label its font size (in units) and colour.
void style_label(QLabel* label, double size, const Rgba& colour);

// Write a text only when it differs, so an unchanged control costs no new text layout.
void set_text(QLabel* label, const QString& text);
void set_text(QAbstractButton* button, const QString& text);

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
