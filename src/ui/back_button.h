// make_back_to_settings: the Back button of the pages reached from the settings.
#pragma once
#include <QString>

class QWidget;

namespace dd {

class MainScreen;

// "Back" at the foot of a page reached from the settings: a fingertip-tall button that returns to them.
QWidget* make_back_to_settings(QWidget* parent, const QString& name, MainScreen& screen);

}  // namespace dd
