// The money and run-length charts of a balance run, drawn with gnuplot when it is there and as plain SVG when not.
#include "tools/balance/balance_plot.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <vector>

#include <fmt/format.h>


// POSIX leaves it to the program to declare this variable. It is handed to posix_spawnp so that
// gnuplot runs with the same environment as this process.
extern char** environ;

namespace dd::sim {
namespace {

constexpr const char* CAPS_LABEL = "log10 caps";
constexpr const char* RATE_LABEL = "log10 caps per second";
// The colours pass through script_safe on their way into the script, which is why that function
// lets the # through.
constexpr const char* CAPS_COLOUR = "#b5532a";
constexpr const char* RATE_COLOUR = "#2a6fb5";

constexpr const char* ARRIVED_LABEL = "log10 caps per second that arrived";
constexpr const char* ARRIVED_COLOUR = "#5a8a3a";
// The same green as the arrived rate, so caps that really came in look alike in both charts.
constexpr const char* EARNED_COLOUR = "#5a8a3a";
constexpr double RUN_BAR_WIDTH = 0.36;  // two bars side by side for each run

// Zero and negative amounts have no logarithm; NaN stands for them and leaves a gap in the line,
// where a made-up number would draw a false dip. An amount of 1000 gives 3.
double log10_or_gap(const BigNum& amount) {
    return amount.is_zero() || amount.is_negative() ? std::nan("") : amount.log10_value();
}

// Titles and labels go into gnuplot's script, so only plain characters pass.
std::string script_safe(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // The cast matters: isalnum is undefined for a negative char, which a byte of a non-ASCII
        // letter can be.
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ' ' || c == ',' || c == '.' ||
                           c == ':' || c == '-' || c == '#';
        // A space takes the place of each refused character, so a quote cannot end the quoted text
        // early: it's becomes it s.
        out += plain ? c : ' ';
    }
    return out;
}

// Only names made of these go into gnuplot's script: no quote, backquote or line break can reach it.
bool plain_path(const std::string& path) {
    for (const char c : path) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '/' && c != '_' && c != '.' && c != '-') {
            return false;
        }
    }
    return true;
}

// A folder of our own for gnuplot's files, so no name in its script comes from outside.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code error;
        // With the error_code form a missing temporary folder does not throw; it sets the error
        // tested on the next line.
        std::string pattern = (std::filesystem::temp_directory_path(error) / "dd_balance_plot_XXXXXX").string();
        // A temporary folder with a space or a quote in its name also leads to /tmp, since these
        // paths are written into the script as they are.
        if (error || !plain_path(pattern)) pattern = "/tmp/dd_balance_plot_XXXXXX";
        // mkdtemp creates the folder and writes its final name over the six X characters, so it
        // needs the string's own writable buffer.
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        // The error_code form keeps remove_all from throwing out of a destructor.
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    // Empty when the folder could not be made; draw_with_gnuplot tests this before it builds any
    // path.
    std::filesystem::path path_;
};

// Runs gnuplot on a script file, without a shell, its output kept out of ours; true when it exited cleanly.
bool run_gnuplot(const std::filesystem::path& script, const std::filesystem::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in the order they were added, so standard output already points to the log
    // when standard error is made a copy of it.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    // argv wants writable char pointers, so the two strings live in locals that outlast the spawn
    // call.
    std::string program = "gnuplot";
    std::string script_path = script.string();
    char* argv[] = {program.data(), script_path.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp searches PATH and returns an error number. A missing gnuplot may show up here
    // or as a failed exit of the child; either way the result is false.
    const int spawned = posix_spawnp(&child, "gnuplot", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    // Waiting also makes sure the drawing is finished before the caller looks for it.
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Titles, labels and colours go through script_safe, but the two paths are only put between
// quotes. They must therefore come from a ScratchFolder.
void write_script(std::ostream& plot, const Chart& chart, const std::filesystem::path& data,
                  const std::filesystem::path& drawn) {
    plot << "set terminal svg size 960,600 dynamic font 'DejaVu Sans,13' background rgb 'white'\n"
         << "set output '" << drawn.string() << "'\n"
         << "set title '" << script_safe(chart.title) << "'\n"
         << "set xlabel '" << script_safe(chart.x_label) << "'\nset ylabel '" << script_safe(chart.y_label) << "'\n"
         << "set grid\n";
    if (chart.bars) {
        // The x axis has one tick for each run. Run 1's left bar begins at 0.64 with the width
        // used here, so a start at 0.3 leaves a margin, and the top offset makes room above the
        // tallest bar.
        plot << "set key top right box opaque\nset boxwidth " << chart.bar_width << "\nset style fill solid 0.8 noborder\n"
             << "set xrange [0.3:*]\nset yrange [0:*]\nset offsets 0, 0, graph 0.1, 0\nset xtics 1\n";
    } else {
        plot << "set key bottom right box opaque\nset xrange [0:*]\n";
    }
    // gnuplot numbers its objects from 1, hence the increment before use.
    int shade = 0;
    for (const auto& [from, to] : chart.shaded) {
        plot << fmt::format("set object {} rect from {:.5f}, graph 0 to {:.5f}, graph 1 fc rgb '{}' fs solid noborder "
                            "behind\n",
                            ++shade, from, to, SHADE_COLOUR);
    }
    for (const double x : chart.marks) {
        plot << fmt::format("set arrow from {:.5f}, graph 0 to {:.5f}, graph 1 nohead dt 2 lc rgb '{}'\n", x, x,
                            MARK_COLOUR);
    }
    plot << "plot ";
    for (std::size_t index = 0; index < chart.series.size(); ++index) {
        const PlotSeries& line = chart.series[index];
        // Series number index is the data block of that number in the file, and an empty file name
        // means the same file again. Each entry ends in a comma, which relies on the NaN entry
        // below to close the list.
        plot << (index == 0 ? "'" + data.string() + "'" : std::string("''")) << " index " << index
             << " using 1:2 with " << (chart.bars ? "boxes" : "lines lw 2") << " lc rgb '" << script_safe(line.colour)
             << "' title '" << script_safe(line.label) << "', ";
    }
    // NaN draws nothing and is there only for its line in the key, as arrows and rectangles get
    // none of their own. Without marks its title is empty.
    plot << "NaN with lines dt 2 lc rgb '" << MARK_COLOUR << "' title '"
         << (chart.marks.empty() ? std::string() : script_safe(chart.marks_label)) << "'";
    if (!chart.shaded.empty()) {
        plot << ", NaN with boxes fs solid lc rgb '" << SHADE_COLOUR << "' title '" << script_safe(chart.shaded_label)
             << "'";
    }
    plot << "\n";
}

bool draw_with_gnuplot(const std::filesystem::path& path, const Chart& chart) {
    // Declared first, so the folder with the data, script, drawing and log is removed on every way
    // out, after the streams are closed.
    const ScratchFolder scratch;
    if (scratch.path().empty()) return false;
    const std::filesystem::path data = scratch.path() / "chart.dat";
    const std::filesystem::path script = scratch.path() / "plot.gp";
    const std::filesystem::path drawn = scratch.path() / "plot.svg";
    {
        std::ofstream out(data);
        for (const PlotSeries& line : chart.series) {
            for (const auto& [x, y] : line.points) {
                out << fmt::format("{:.5f} {}\n", x, std::isfinite(y) ? fmt::format("{:.4f}", y) : "NaN");
            }
            // Two blank lines end a data block for gnuplot; with only one, the index numbers in
            // the script would no longer match the series.
            out << "\n\n";
        }
        std::ofstream plot(script);
        write_script(plot, chart, data, drawn);
        if (!out || !plot) return false;
    }
    // The streams went out of scope above, so both files are closed and complete on disk before
    // gnuplot reads them.
    if (!run_gnuplot(script, scratch.path() / "gnuplot.log")) return false;
    std::error_code error;
    if (!std::filesystem::exists(drawn, error)) return false;
    // The target's name never enters the script. A copy also works when the target lies on another
    // file system, where a rename would fail.
    std::filesystem::copy_file(drawn, path, std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

}  // namespace

Chart money_chart(const Timeline& timeline, const Ledger& ledger, const std::string& title,
                  const std::vector<std::pair<double, double>>& nights) {
    Chart chart;
    chart.title = title;
    chart.x_label = "hours";
    chart.y_label = "log10";
    // The loop below fills these by position: 0 for caps, 1 for the shown rate, 2 for the arrived
    // rate.
    chart.series = {{CAPS_LABEL, CAPS_COLOUR, {}}, {RATE_LABEL, RATE_COLOUR, {}}, {ARRIVED_LABEL, ARRIVED_COLOUR, {}}};
    chart.marks_label = "Fusion Core reset";
    chart.shaded = nights;
    chart.shaded_label = "night";
    const TimelineSample* before = nullptr;
    for (const TimelineSample& sample : timeline.samples) {
        const double hours = sample.seconds / 3600.0;
        chart.series[0].points.emplace_back(hours, log10_or_gap(sample.caps));
        chart.series[1].points.emplace_back(hours, log10_or_gap(sample.caps_per_second));
        // The arrived rate needs two samples at different times, so the first sample gives no
        // point and two at the same moment never divide by zero. Earnings that rise by 72000 over
        // 3600 s give 20 a second, drawn at about 1.3.
        if (before != nullptr && sample.seconds > before->seconds) {
            const BigNum arrived = sample.earned.sub(before->earned);
            chart.series[2].points.emplace_back(
                hours, log10_or_gap(arrived.mul_float(1.0 / (sample.seconds - before->seconds))));
        }
        before = &sample;
    }
    for (const RunRecord& run : ledger.runs) {
        if (run.reset_seconds) chart.marks.push_back(*run.reset_seconds / 3600.0);
    }
    return chart;
}

Chart run_earnings_chart(const Ledger& ledger, const std::string& title) {
    Chart chart;
    chart.title = title;
    chart.x_label = "run";
    chart.y_label = "log10 caps";
    chart.series = {{"caps earned", EARNED_COLOUR, {}}, {"caps the header promised", CAPS_COLOUR, {}}};
    chart.bars = true;
    chart.bar_width = RUN_BAR_WIDTH;
    for (const RunRecord& run : ledger.runs) {
        // The bars are centred half a width to each side of the run's number, so those of run 3
        // stand at 2.82 and 3.18 and touch at 3.
        chart.series[0].points.emplace_back(run.run - RUN_BAR_WIDTH / 2, log10_or_gap(run.caps_earned));
        chart.series[1].points.emplace_back(run.run + RUN_BAR_WIDTH / 2, log10_or_gap(run.caps_promised));
    }
    return chart;
}

PlotOutcome write_plot(const std::filesystem::path& path, const Chart& chart) {
    // Any failure on the gnuplot path, from the scratch folder to the final copy, ends in the
    // built-in SVG writer.
    if (draw_with_gnuplot(path, chart)) return {true, "Drew " + path.string() + " with gnuplot."};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // If the file did not open, this write does nothing and the stream stays failed, so the one
    // test after the flush covers opening, writing and a full disk.
    out << draw_svg_chart(chart);
    out.flush();
    if (!out) return {false, "The plot " + path.string() + " cannot be written."};
    return {true, "Drew " + path.string() + " with the built-in writer (gnuplot is missing or failed)."};
}

}  // namespace dd::sim
