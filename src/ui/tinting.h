// Tintable, and putting a tint on a widget and everything on it.
#pragma once
#include <QMetaType>

#include "ui/models/palette.h"
#include "ui/models/tint.h"

class QWidget;

namespace dd {

// A control that paints its own colours takes a tint by drawing them under it.
class Tintable {
public:
    virtual void set_tint(const Tint& tint) = 0;

protected:
    ~Tintable() = default;
};

// Puts `tint` on `widget` and everything on it. A tint multiplies flat colours, so the controls are given the
// palette's colours under the tint: buttons and panels through a tinted copy of the theme's rules, labels their
// own colour tinted, images and bars through `Tintable`. Nothing is done per frame: only a change of tint costs.
void apply_tint(QWidget* widget, const Palette& palette, const Tint& tint);
// The tint last put on `widget`, none when it has had none.
Tint tint_of(const QWidget* widget);

}  // namespace dd

Q_DECLARE_METATYPE(dd::Tint)
