#pragma once
// The plot of a run: log10 of caps and of caps per second against hours, as an SVG file.
#include <filesystem>
#include <string>

#include "tools/balance/balance_timeline.h"

namespace dd::sim {

struct PlotOutcome {
    bool written = false;
    std::string note;  // how it was drawn, or why it could not be written
};

// Draws with gnuplot when it is installed and works, else with the built-in writer.
PlotOutcome write_plot(const std::filesystem::path& path, const Timeline& timeline, const std::string& title);

}  // namespace dd::sim
