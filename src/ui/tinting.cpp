// Putting a tint on a widget tree: tinted control rules on the widget, and its self-painting controls and labels told.
#include "ui/tinting.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "ui/labels.h"
#include "ui/theme_builder.h"

namespace dd {

namespace {
constexpr const char* TINT_PROPERTY = "dd_tint";
}

Tint tint_of(const QWidget* widget) {
    const QVariant tint = widget->property(TINT_PROPERTY);
    return tint.isValid() ? tint.value<Tint>() : Tint::none();
}

void apply_tint(QWidget* widget, const Palette& palette, const Tint& tint) {
    if (tint_of(widget) == tint) return;
    widget->setProperty(TINT_PROPERTY, QVariant::fromValue(tint));
    // Its own rules win over the theme's; an untinted control simply wears the theme again.
    widget->setStyleSheet(tint.is_none() ? QString() : ThemeBuilder::control_rules(palette.tinted(tint)));
    QList<QWidget*> painted = widget->findChildren<QWidget*>();
    painted.prepend(widget);
    for (QWidget* control : painted) {
        if (auto* own = dynamic_cast<Tintable*>(control))
            own->set_tint(tint);
        else if (auto* label = qobject_cast<QLabel*>(control))
            tint_label(label, tint);
    }
}

}  // namespace dd
