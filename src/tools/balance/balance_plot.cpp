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

#include "tools/balance/balance_report.h"
#include "tools/balance/balance_svg_writer.h"

extern char** environ;

namespace dd::sim {
namespace {

constexpr const char* CAPS_LABEL = "log10 caps";
constexpr const char* RATE_LABEL = "log10 caps per second";
constexpr const char* CAPS_COLOUR = "#b5532a";
constexpr const char* RATE_COLOUR = "#2a6fb5";

double log10_or_gap(const BigNum& amount) {
    return amount.is_zero() || amount.is_negative() ? std::nan("") : amount.log10_value();
}

std::vector<PlotSeries> series_of(const Timeline& timeline) {
    std::vector<PlotSeries> series{{CAPS_LABEL, CAPS_COLOUR, {}}, {RATE_LABEL, RATE_COLOUR, {}}};
    for (const TimelineSample& sample : timeline.samples) {
        const double hours = sample.seconds / 3600.0;
        series[0].points.emplace_back(hours, log10_or_gap(sample.caps));
        series[1].points.emplace_back(hours, log10_or_gap(sample.caps_per_second));
    }
    return series;
}

// The title goes into gnuplot's script, so only plain characters pass.
std::string script_safe(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) != 0 || c == ' ' || c == ',' || c == '.' ||
                           c == ':' || c == '-';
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
        std::string pattern = (std::filesystem::temp_directory_path(error) / "dd_balance_plot_XXXXXX").string();
        if (error || !plain_path(pattern)) pattern = "/tmp/dd_balance_plot_XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs gnuplot on a script file, without a shell, its output kept out of ours; true when it exited cleanly.
bool run_gnuplot(const std::filesystem::path& script, const std::filesystem::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string program = "gnuplot";
    std::string script_path = script.string();
    char* argv[] = {program.data(), script_path.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "gnuplot", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool draw_with_gnuplot(const std::filesystem::path& path, const Timeline& timeline, const std::string& title) {
    const ScratchFolder scratch;
    if (scratch.path().empty()) return false;
    const std::filesystem::path data = scratch.path() / "curve.dat";
    const std::filesystem::path script = scratch.path() / "plot.gp";
    const std::filesystem::path drawn = scratch.path() / "plot.svg";
    {
        std::ofstream out(data);
        for (const TimelineSample& sample : timeline.samples) {
            out << fmt::format("{:.5f} {} {}\n", sample.seconds / 3600.0, log10_text(sample.caps),
                               log10_text(sample.caps_per_second));
        }
        std::ofstream plot(script);
        plot << "set terminal svg size 960,600 dynamic font 'DejaVu Sans,13' background rgb 'white'\n"
             << "set output '" << drawn.string() << "'\n"
             << "set title '" << script_safe(title) << "'\n"
             << "set xlabel 'hours'\nset ylabel 'log10'\nset grid\nset key top left box opaque\n"
             << "set xrange [0:*]\n"
             << "plot '" << data.string() << "' using 1:2 with lines lw 2 lc rgb '" << CAPS_COLOUR << "' title '"
             << CAPS_LABEL << "', '' using 1:3 with lines lw 2 lc rgb '" << RATE_COLOUR << "' title '" << RATE_LABEL
             << "'\n";
        if (!out || !plot) return false;
    }
    if (!run_gnuplot(script, scratch.path() / "gnuplot.log")) return false;
    std::error_code error;
    if (!std::filesystem::exists(drawn, error)) return false;
    std::filesystem::copy_file(drawn, path, std::filesystem::copy_options::overwrite_existing, error);
    return !error;
}

}  // namespace

PlotOutcome write_plot(const std::filesystem::path& path, const Timeline& timeline, const std::string& title) {
    if (draw_with_gnuplot(path, timeline, title)) return {true, "Drew " + path.string() + " with gnuplot."};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << draw_svg_chart(title, "hours", "log10", series_of(timeline));
    out.flush();
    if (!out) return {false, "The plot " + path.string() + " cannot be written."};
    return {true, "Drew " + path.string() + " with the built-in writer (gnuplot is missing or failed)."};
}

}  // namespace dd::sim
