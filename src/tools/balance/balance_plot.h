// The balance run's SVG pictures: money against hours with the resets marked, and the length of each run.
#pragma once
// The pictures of a balance run as SVG files: the money against hours with the resets marked, and the length of
// each run.
#include <filesystem>
#include <string>

#include "tools/balance/balance_ledger.h"
#include "tools/balance/balance_svg_writer.h"
#include "tools/balance/balance_timeline.h"

namespace dd::sim {

struct PlotOutcome {
    bool written = false;
    std::string note;  // how it was drawn, or why it could not be written
};

// log10 of caps and of caps per second against hours, a dashed line at each reset.
Chart money_chart(const Timeline& timeline, const Ledger& ledger, const std::string& title);
// The hours from start to reset of each finished run, as bars against the run's number.
Chart run_length_chart(const Ledger& ledger, const std::string& title);

// Draws with gnuplot when it is installed and works, else with the built-in writer.
PlotOutcome write_plot(const std::filesystem::path& path, const Chart& chart);

}  // namespace dd::sim
