#pragma once
#include <QGraphicsEffect>

#include "ui/models/tint.h"

namespace dd {

// Multiplies red, green and blue of a control and everything on it; factors above 1 brighten.
class TintEffect final : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit TintEffect(Tint tint, QObject* parent = nullptr);
    void set_tint(Tint tint);
    Tint tint() const { return tint_; }

protected:
    void draw(QPainter* painter) override;

private:
    Tint tint_;
};

// Puts `tint` on `widget`, or removes the effect for no tint: an untinted control renders directly.
void apply_tint(QWidget* widget, Tint tint);

}  // namespace dd
