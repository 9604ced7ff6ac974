// The Back button of the pages reached from the settings.
#include "ui/back_button.h"

#include <QPushButton>

#include "ui/main_screen.h"
#include "ui/scale.h"

namespace dd {

QWidget* make_back_to_settings(QWidget* parent, const QString& name, MainScreen& screen) {
    auto* back = new QPushButton("Back", parent);
    back->setObjectName(name);
    back->setMinimumHeight(scale::px(132));
    back->setFocusPolicy(Qt::TabFocus);
    QObject::connect(back, &QPushButton::clicked, &screen, [&screen] { screen._show_page(MainScreen::SETTINGS); });
    return back;
}

}  // namespace dd
