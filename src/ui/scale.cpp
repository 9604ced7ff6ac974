// The unit-to-pixel factor and the sizes and margins made with it.
#include "ui/scale.h"

#include <cmath>

namespace dd::scale {

namespace {
double g_factor = 1.0;
}

void set_factor(double factor) {
    if (std::isfinite(factor) && factor > 0.0) g_factor = factor;
}

double factor() { return g_factor; }

int px(double units) { return static_cast<int>(std::lround(units * g_factor)); }

QSize size(double width, double height) { return {px(width), px(height)}; }

QMargins margins(double left, double top, double right, double bottom) {
    return {px(left), px(top), px(right), px(bottom)};
}

}  // namespace dd::scale
