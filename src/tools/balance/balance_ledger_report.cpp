// Printing and writing the runs and days of a balance run, and each run's climb against the previous one.
#include "tools/balance/balance_ledger_report.h"

#include <fstream>
#include <string>

#include <fmt/format.h>

#include "tools/balance/balance_report.h"

namespace dd::sim {
namespace {

std::string hours_field(const std::optional<double>& seconds) {
    return seconds ? fmt::format("{:.4f}", *seconds / 3600.0) : "";
}

std::string clock_or_dash(const std::optional<double>& seconds) { return seconds ? clock_text(*seconds) : "-"; }

// Hours and minutes after the run began, as every time of the tables reads.
std::string into_run(const RunRecord& run, const std::optional<double>& seconds) {
    return seconds ? clock_text(*seconds - run.start_seconds) : "-";
}

bool written(std::ofstream& file) {
    file.flush();
    return static_cast<bool>(file);
}

}  // namespace

std::optional<double> share_of_previous_climb(const Ledger& ledger, std::size_t index) {
    if (index == 0 || index >= ledger.runs.size()) return std::nullopt;
    const RunRecord& run = ledger.runs[index];
    const RunRecord& previous = ledger.runs[index - 1];
    const double climb = previous.peak_seconds - previous.start_seconds;
    if (!run.previous_peak_seconds || !(climb > 0.0)) return std::nullopt;
    return (*run.previous_peak_seconds - run.start_seconds) / climb;
}

void print_runs(std::ostream& out, const Ledger& ledger) {
    out << fmt::format("{:>3}  {:>7}  {:>9}  {:>9}  {:>7}  {:>9}  {:>9}  {:>7}  {}\n", "run", "start", "foreman",
                       "network", "reset", "cores", "after", "climb", "peak caps per second");
    for (std::size_t index = 0; index < ledger.runs.size(); ++index) {
        const RunRecord& run = ledger.runs[index];
        const std::optional<double> share = share_of_previous_climb(ledger, index);
        out << fmt::format("{:>3}  {:>7}  {:>9}  {:>9}  {:>7}  {:>9}  {:>9}  {:>7}  {}\n", run.run,
                           clock_text(run.start_seconds), into_run(run, run.first_foreman_seconds),
                           into_run(run, run.trade_network_seconds), clock_or_dash(run.reset_seconds),
                           fmt::format("{:.3g}", run.cores_before.to_float()),
                           run.cores_after ? fmt::format("{:.3g}", run.cores_after->to_float()) : "-",
                           share ? fmt::format("{:.0f}%", *share * 100.0) : "-",
                           one_line_amount(run.peak_caps_per_second));
    }
    out << "(times in h:mm of game time; foreman and network: time into the run; climb: the time to match the "
           "previous run's peak as a share of the time that run took to reach it)\n";
}

void print_days(std::ostream& out, const Ledger& ledger) {
    if (ledger.days.empty()) {
        out << "(no day table: the run is shorter than one game day)\n";
        return;
    }
    out << fmt::format("{:>3}  {:>24}  {:>9}  {}\n", "day", "caps per second", "cores", "new things");
    for (const DayRecord& day : ledger.days) {
        out << fmt::format("{:>3}  {:>24}  {:>9}  {}\n", day.day, one_line_amount(day.caps_per_second),
                           fmt::format("{:.3g}", day.cores_held.to_float()), day.new_things);
    }
}

bool write_runs_csv(const std::filesystem::path& path, const Ledger& ledger) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << "run,start_h,first_foreman_h,trade_network_h,reset_h,cores_before,cores_after,peak_caps_per_s\n";
    for (const RunRecord& run : ledger.runs) {
        file << fmt::format("{},{},{},{},{},{},{},{}\n", run.run, hours_field(run.start_seconds),
                            hours_field(run.first_foreman_seconds), hours_field(run.trade_network_seconds),
                            hours_field(run.reset_seconds), plain_amount(run.cores_before),
                            run.cores_after ? plain_amount(*run.cores_after) : "", plain_amount(run.peak_caps_per_second));
    }
    return written(file);
}

bool write_daily_csv(const std::filesystem::path& path, const Ledger& ledger) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << "day,caps_per_s,cores_held,new_things\n";
    for (const DayRecord& day : ledger.days) {
        file << fmt::format("{},{},{},{}\n", day.day, plain_amount(day.caps_per_second), plain_amount(day.cores_held),
                            day.new_things);
    }
    return written(file);
}

}  // namespace dd::sim
