// The screen's units of a 1080 x 1920 portrait canvas and the factor that maps them to pixels.
#pragma once
#include <QMargins>
#include <QSize>

namespace dd::scale {

// The screen is laid out in units of a 1080 x 1920 portrait canvas; one factor maps units to pixels.
inline constexpr int CANVAS_WIDTH = 1080;
inline constexpr int CANVAS_HEIGHT = 1920;

void set_factor(double factor);
double factor();
int px(double units);
QSize size(double width, double height);
QMargins margins(double left, double top, double right, double bottom);

}  // namespace dd::scale
