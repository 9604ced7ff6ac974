// Writing a chart as SVG: scaled axes and ticks, the grid, each series, the marks and the legend.
#include "tools/balance/balance_svg_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace dd::sim {
namespace {

// Builds a whole SVG document as one string. draw_svg_chart first scans the points for the data
// ranges, then derives px and py, which turn data values into pixels, and the grid, shading, marks
// and series are placed through them. SVG paints later elements over earlier ones, so the order of
// appending is the order of layers, from the white background up to the series and legend. The
// chart's texts and the series colours go through escaped() before they enter the markup.
constexpr double WIDTH = 960, HEIGHT = 600;
constexpr double LEFT = 80, RIGHT = 30, TOP = 50, BOTTOM = 60;

// Starts inverted, with low at plus infinity and high at minus infinity, so the first finite value
// sets both ends. While low is above high, nothing has been taken.
struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void take(double value) {
        if (!std::isfinite(value)) return;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // Whole-number bounds with room, so the ticks fall on round values.
    Range rounded() const {
        if (!(low <= high)) return {0, 1};
        Range out{std::floor(low), std::ceil(high)};
        // If all values are 3, floor and ceil both give 3, and py would divide by zero; the range
        // becomes 3 to 4.
        if (out.high <= out.low) out.high = out.low + 1;
        return out;
    }
};

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// A step between ticks of 1, 2 or 5 times a power of ten giving about eight ticks.
double tick_step(const Range& range) {
    // Needs high above low, as log10 has no finite result for zero. A range of 0 to 30 gives raw
    // 3.75 and power 1, so the step is 5; 0 to 72 gives raw 9, past every factor, so the step is
    // 10.
    const double raw = (range.high - range.low) / 8.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) return factor * power;
    }
    return 10.0 * power;
}

// A line through the points; a NaN value starts a new line.
template <typename ToX, typename ToY>
std::string path_of(const PlotSeries& line, ToX px, ToY py) {
    std::string path;
    bool drawing = false;
    for (const auto& [x, y] : line.points) {
        if (!std::isfinite(y)) {
            drawing = false;
            continue;
        }
        path += fmt::format("{}{:.1f},{:.1f} ", drawing ? "L" : "M", px(x), py(y));
        drawing = true;
    }
    return fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"/>\n", path,
                       escaped(line.colour));
}

template <typename ToX, typename ToY>
std::string bars_of(const PlotSeries& line, ToX px, ToY py, double width) {
    std::string bars;
    for (const auto& [x, y] : line.points) {
        if (!std::isfinite(y)) continue;
        // Pixel y grows downward and a rect's height may not be negative, so the top is the
        // smaller of the two pixel positions. A negative value thus hangs below the zero line.
        bars += fmt::format("<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"/>\n",
                            px(x) - width / 2, std::min(py(y), py(0.0)), width, std::abs(py(0.0) - py(y)),
                            escaped(line.colour));
    }
    return bars;
}

std::string legend_entry(std::size_t row, const std::string& colour, const char* stroke, const std::string& label) {
    const double y = TOP + 20 + 20.0 * static_cast<double>(row);
    return fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"{3}\" {4}/>"
                       "<text x=\"{5}\" y=\"{6}\">{7}</text>\n",
                       LEFT + 15, y, LEFT + 45, escaped(colour), stroke, LEFT + 52, y + 4, escaped(label));
}

}  // namespace

std::string draw_svg_chart(const Chart& chart) {
    const std::vector<PlotSeries>& series = chart.series;
    Range xs, ys;
    for (const PlotSeries& line : series) {
        for (const auto& [x, y] : line.points) {
            xs.take(x);
            ys.take(y);
        }
    }
    // Bars grow from zero, so zero must lie inside the y range. One unit more on each side leaves
    // room for the outer bars: runs 1 to 5 give an axis from 0 to 6.
    if (chart.bars) {
        ys.take(0.0);
        xs.take(xs.low - 1.0);
        xs.take(xs.high + 1.0);
    }
    const Range x_range{xs.low <= xs.high ? xs.low : 0.0, xs.low < xs.high ? xs.high : 1.0};
    const Range y_range = ys.rounded();
    const double plot_w = WIDTH - LEFT - RIGHT, plot_h = HEIGHT - TOP - BOTTOM;
    const auto px = [&](double x) { return LEFT + (x - x_range.low) / (x_range.high - x_range.low) * plot_w; };
    // Flipped, because SVG counts y from the top: on a range of 0 to 10, the value 10 lands at
    // pixel 50 and 0 at pixel 540.
    const auto py = [&](double y) { return TOP + plot_h - (y - y_range.low) / (y_range.high - y_range.low) * plot_h; };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"DejaVu Sans, sans-serif\" font-size=\"13\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        "<text x=\"{2}\" y=\"30\" text-anchor=\"middle\" font-size=\"16\">{3}</text>\n",
        WIDTH, HEIGHT, WIDTH / 2, escaped(chart.title));
    // Counting from zero rather than from the lowest x keeps ticks on multiples of the step. The
    // small tolerance keeps the last tick when repeated addition lands slightly past the end.
    for (double x = 0; x <= x_range.high + 1e-9; x += tick_step(x_range)) {
        if (x < x_range.low) continue;
        svg += fmt::format("<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"#ddd\"/>"
                           "<text x=\"{0:.1f}\" y=\"{3}\" text-anchor=\"middle\">{4:g}</text>\n",
                           px(x), TOP, TOP + plot_h, TOP + plot_h + 18, x);
    }
    for (double y = y_range.low; y <= y_range.high + 1e-9; y += tick_step(y_range)) {
        svg += fmt::format("<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"#ddd\"/>"
                           "<text x=\"{3}\" y=\"{4:.1f}\" text-anchor=\"end\">{5:g}</text>\n",
                           LEFT, py(y), LEFT + plot_w, LEFT - 8, py(y) + 4, y);
    }
    svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#333\"/>\n", LEFT,
                       TOP, plot_w, plot_h);
    svg += fmt::format("<text x=\"{}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n", LEFT + plot_w / 2, HEIGHT - 15,
                       escaped(chart.x_label));
    svg += fmt::format("<text transform=\"translate(22 {}) rotate(-90)\" text-anchor=\"middle\">{}</text>\n",
                       TOP + plot_h / 2, escaped(chart.y_label));
    // Shaded spans and marks took no part in the ranges, so they do not stretch the x axis. They
    // come before the series so as not to cover them.
    for (const auto& [from, to] : chart.shaded) {
        svg += fmt::format("<rect x=\"{:.1f}\" y=\"{}\" width=\"{:.1f}\" height=\"{}\" fill=\"{}\"/>\n", px(from),
                           TOP, std::max(0.0, px(to) - px(from)), plot_h, SHADE_COLOUR);
    }
    for (const double x : chart.marks) {
        svg += fmt::format("<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"{3}\" "
                           "stroke-dasharray=\"5 4\"/>\n",
                           px(x), TOP, TOP + plot_h, MARK_COLOUR);
    }
    // chart.bar_width is in units of x. On an axis from 0 to 6 one unit is 850 / 6 pixels, so a
    // width of 0.6 gives 85 pixels.
    const double bar_width = chart.bar_width * (px(1.0) - px(0.0));
    for (std::size_t index = 0; index < series.size(); ++index) {
        const PlotSeries& line = series[index];
        svg += chart.bars ? bars_of(line, px, py, bar_width) : path_of(line, px, py);
        svg += legend_entry(index, line.colour, "stroke-width=\"2\"", line.label);
    }
    // Legend rows continue below the series. With two series, marks take row 2 and shading row 3,
    // or row 2 when there are no marks.
    std::size_t row = series.size();
    if (!chart.marks.empty()) svg += legend_entry(row++, MARK_COLOUR, "stroke-dasharray=\"5 4\"", chart.marks_label);
    if (!chart.shaded.empty()) svg += legend_entry(row, SHADE_COLOUR, "stroke-width=\"10\"", chart.shaded_label);
    return svg + "</svg>\n";
}

}  // namespace dd::sim
