#include "tools/balance/balance_svg_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace dd::sim {
namespace {

constexpr double WIDTH = 960, HEIGHT = 600;
constexpr double LEFT = 80, RIGHT = 30, TOP = 50, BOTTOM = 60;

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
    const double raw = (range.high - range.low) / 8.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (raw <= factor * power) return factor * power;
    }
    return 10.0 * power;
}

}  // namespace

std::string draw_svg_chart(const std::string& title, const std::string& x_label, const std::string& y_label,
                           const std::vector<PlotSeries>& series) {
    Range xs, ys;
    for (const PlotSeries& line : series) {
        for (const auto& [x, y] : line.points) {
            xs.take(x);
            ys.take(y);
        }
    }
    const Range x_range{xs.low <= xs.high ? xs.low : 0.0, xs.low < xs.high ? xs.high : 1.0};
    const Range y_range = ys.rounded();
    const double plot_w = WIDTH - LEFT - RIGHT, plot_h = HEIGHT - TOP - BOTTOM;
    const auto px = [&](double x) { return LEFT + (x - x_range.low) / (x_range.high - x_range.low) * plot_w; };
    const auto py = [&](double y) { return TOP + plot_h - (y - y_range.low) / (y_range.high - y_range.low) * plot_h; };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"DejaVu Sans, sans-serif\" font-size=\"13\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        "<text x=\"{2}\" y=\"30\" text-anchor=\"middle\" font-size=\"16\">{3}</text>\n",
        WIDTH, HEIGHT, WIDTH / 2, escaped(title));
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
                       escaped(x_label));
    svg += fmt::format("<text transform=\"translate(22 {}) rotate(-90)\" text-anchor=\"middle\">{}</text>\n",
                       TOP + plot_h / 2, escaped(y_label));
    for (std::size_t index = 0; index < series.size(); ++index) {
        const PlotSeries& line = series[index];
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
        svg += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"2\"/>\n", path,
                           escaped(line.colour));
        const double legend_y = TOP + 20 + 20.0 * static_cast<double>(index);
        svg += fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"{3}\" stroke-width=\"2\"/>"
                           "<text x=\"{4}\" y=\"{5}\">{6}</text>\n",
                           LEFT + 15, legend_y, LEFT + 45, escaped(line.colour), LEFT + 52, legend_y + 4,
                           escaped(line.label));
    }
    return svg + "</svg>\n";
}

}  // namespace dd::sim
