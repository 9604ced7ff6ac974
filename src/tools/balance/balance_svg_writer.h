#pragma once
// A small SVG line chart, for machines without gnuplot: two curves against hours, axes, grid and a legend.
#include <string>
#include <vector>

namespace dd::sim {

struct PlotSeries {
    std::string label;
    std::string colour;  // an SVG colour, "#b5532a"
    std::vector<std::pair<double, double>> points;  // (hours, value); a NaN value breaks the line
};

std::string draw_svg_chart(const std::string& title, const std::string& x_label, const std::string& y_label,
                           const std::vector<PlotSeries>& series);

}  // namespace dd::sim
