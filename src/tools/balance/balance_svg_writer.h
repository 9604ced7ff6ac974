// A small SVG chart of curves or bars with axes, grid, legend and marks, for machines without gnuplot.
#pragma once
// A small SVG chart, for machines without gnuplot: curves or bars, axes, grid, a legend and vertical marks.
#include <string>
#include <vector>

namespace dd::sim {

inline constexpr const char* MARK_COLOUR = "#777777";
inline constexpr const char* SHADE_COLOUR = "#e4e4ec";

struct PlotSeries {
    std::string label;
    std::string colour;  // an SVG colour, "#b5532a"
    std::vector<std::pair<double, double>> points;  // (hours, value); a NaN value breaks the line
};

struct Chart {
    std::string title;
    std::string x_label;
    std::string y_label;
    std::vector<PlotSeries> series;
    std::vector<double> marks;  // x positions of dashed vertical lines, such as the resets
    std::string marks_label;    // the legend's name for the marks
    bool bars = false;          // each point a bar up from zero rather than a point on a line
    double bar_width = 0.7;     // in x units
    std::vector<std::pair<double, double>> shaded;  // x ranges drawn in grey behind the curves, such as the nights
    std::string shaded_label;
};

std::string draw_svg_chart(const Chart& chart);

}  // namespace dd::sim
