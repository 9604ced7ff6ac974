// The balance run's SVG pictures: money against hours with the resets marked, and the length of each run.
#pragma once
// The pictures of a balance run as SVG files: the money against hours with the resets marked, and the length of
// each run.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/balance/balance_ledger.h"
#include "tools/balance/balance_svg_writer.h"
#include "tools/balance/balance_timeline.h"

namespace dd::sim {

struct PlotOutcome {
    bool written = false;
    std::string note;  // how it was drawn, or why it could not be written
};

// log10 of caps, of the header's caps per second and of the caps per second that arrived between samples, against
// hours; a dashed line at each reset and the nights (in hours) shaded.
Chart money_chart(const Timeline& timeline, const Ledger& ledger, const std::string& title,
                  const std::vector<std::pair<double, double>>& nights);
// log10 of the caps each run earned beside those its header's caps per second promised, as bars by run.
Chart run_earnings_chart(const Ledger& ledger, const std::string& title);

// Draws with gnuplot when it is installed and works, else with the built-in writer.
PlotOutcome write_plot(const std::filesystem::path& path, const Chart& chart);

}  // namespace dd::sim
