// Printing and writing the runs and days of a balance run, and each run's climb against the previous one.
#include "tools/balance/balance_ledger_report.h"

#include <fstream>
#include <string>

#include <fmt/format.h>

#include "tools/balance/balance_report.h"

namespace dd::sim {
namespace {

// An absent time becomes an empty CSV field, which a spreadsheet can tell apart from a time of
// zero hours. A present one is turned from seconds into hours, so 5400 s is written as 1.5000.
std::string hours_field(const std::optional<double>& seconds) {
    return seconds ? fmt::format("{:.4f}", *seconds / 3600.0) : "";
}

// For times counted from the start of the simulation; into_run gives those counted from the start
// of the run.
std::string clock_or_dash(const std::optional<double>& seconds) { return seconds ? clock_text(*seconds) : "-"; }

// Hours and minutes after the run began, as every time of the tables reads.
std::string into_run(const RunRecord& run, const std::optional<double>& seconds) {
    // A run that starts at 7200 s and has its first foreman at 9000 s shows the clock text of 1800
    // s, half an hour.
    return seconds ? clock_text(*seconds - run.start_seconds) : "-";
}

// The flush pushes buffered bytes out before the state is read, so a full disk counts as a
// failure. An error from any earlier write stays set on the stream, which is why the CSV writers
// check only once, at the end.
bool written(std::ofstream& file) {
    file.flush();
    return static_cast<bool>(file);
}

}  // namespace

// If the previous run started at 0 s and peaked at 36000 s, and this run started at 40000 s and
// matched that peak at 49000 s, the share is 9000 / 36000 = 0.25. Below 1 the run climbed faster
// than the one before, above 1 slower.
std::optional<double> share_of_previous_climb(const Ledger& ledger, std::size_t index) {
    if (index == 0 || index >= ledger.runs.size()) return std::nullopt;
    const RunRecord& run = ledger.runs[index];
    const RunRecord& previous = ledger.runs[index - 1];
    const double climb = previous.peak_seconds - previous.start_seconds;
    // A previous run whose peak still sits at its own start has a climb of zero and nothing to
    // divide by. The negated test would turn away a NaN as well.
    if (!run.previous_peak_seconds || !(climb > 0.0)) return std::nullopt;
    return (*run.previous_peak_seconds - run.start_seconds) / climb;
}

// This measures against the previous run's whole length, not only its climb to the peak. A
// previous run from 0 s to 40000 s, whose caps this run has matched 20000 s after its own start,
// gives 0.5.
std::optional<double> share_of_previous_run(const Ledger& ledger, std::size_t index) {
    if (index == 0 || index >= ledger.runs.size()) return std::nullopt;
    const RunRecord& run = ledger.runs[index];
    const RunRecord& previous = ledger.runs[index - 1];
    // Both times are dereferenced below, so both must be present; the previous run has a length
    // only once its reset is recorded.
    if (!run.previous_total_seconds || !previous.reset_seconds) return std::nullopt;
    const double length = *previous.reset_seconds - previous.start_seconds;
    if (!(length > 0.0)) return std::nullopt;
    return (*run.previous_total_seconds - run.start_seconds) / length;
}

namespace {

// Rounded to whole percent: 0.25 reads 25%, and a run slower than the previous one goes past 100%,
// as 1.2 reads 120%.
std::string share_text(const std::optional<double>& share) {
    return share ? fmt::format("{:.0f}%", *share * 100.0) : "-";
}

// Three significant digits keep the column narrow, so 1234 reads 1.23e+03. The CSV files use
// plain_amount instead.
std::string count_text(const BigNum& amount) { return fmt::format("{:.3g}", amount.to_float()); }

// Three dry looks out of forty, at most two of them in a row, read 3/40 (2).
std::string dry_text(const Arrivals& arrivals) {
    return fmt::format("{}/{} ({})", arrivals.dry_looks, arrivals.looks, arrivals.longest_dry_streak);
}

// 1800 s reads 30 min; from exactly 3600 s on the clock form is used.
std::string cycle_text(double seconds) {
    return seconds < 3600.0 ? fmt::format("{:.0f} min", seconds / 60.0) : clock_text(seconds) + " h";
}

// Takes a plain double because a longest cycle is always a number: it stays 0.0000 while no
// venture was owned, where hours_field would leave the field empty.
std::string cycle_field(double seconds) { return fmt::format("{:.4f}", seconds / 3600.0); }

}  // namespace

void print_runs(std::ostream& out, const Ledger& ledger) {
    // The heading and the rows share this format, so their widths cannot drift apart. It has
    // fifteen places, and a new column needs a place here, a heading and a value in the same
    // position. The last place has no width, since nothing has to line up after it.
    constexpr const char* ROW = "{:>3}  {:>7}  {:>9}  {:>9}  {:>7}  {:>9}  {:>9}  {:>6}  {:>7}  {:>9}  {:>9}  {:>12}  "
                                "{:>10}  {:>10}  {}\n";
    out << fmt::format(ROW, "run", "start", "foreman", "network", "reset", "cores", "after", "climb", "re-earn",
                       "earned", "promised", "dry looks", "cycle", "caps cycle", "peak caps per second");
    // Goes by index because both shares compare a run with the one before it; the first run shows
    // a dash for each.
    for (std::size_t index = 0; index < ledger.runs.size(); ++index) {
        const RunRecord& run = ledger.runs[index];
        out << fmt::format(ROW, run.run, clock_text(run.start_seconds), into_run(run, run.first_foreman_seconds),
                           into_run(run, run.trade_network_seconds), clock_or_dash(run.reset_seconds),
                           count_text(run.cores_before), run.cores_after ? count_text(*run.cores_after) : "-",
                           share_text(share_of_previous_climb(ledger, index)),
                           share_text(share_of_previous_run(ledger, index)), count_text(run.caps_earned),
                           count_text(run.caps_promised), dry_text(run.arrivals),
                           cycle_text(run.arrivals.longest_cycle_seconds),
                           cycle_text(run.arrivals.longest_caps_cycle_seconds), one_line_amount(run.peak_caps_per_second));
    }
    out << "(times in h:mm of game time; foreman and network: time into the run; climb: the time to match the "
           "previous run's peak as a share of the time that run took to reach it; re-earn: the time to earn the "
           "previous run's caps as a share of its length; earned: caps that arrived; promised: the header's caps per "
           "second over the run; dry looks: looks after the run's first hour with no caps arrived, of all such looks "
           "(longest streak); cycle and caps cycle: the longest cycle of any venture owned, and of any that pays "
           "caps)\n";
}

void print_days(std::ostream& out, const Ledger& ledger) {
    // The list stays empty until a first day is closed, and a sentence then stands in for a table
    // of headings alone.
    if (ledger.days.empty()) {
        out << "(no day table: the run is shorter than one game day)\n";
        return;
    }
    constexpr const char* ROW = "{:>3}  {:>24}  {:>9}  {:>10}  {:>9}  {:>12}  {:>10}  {:>10}  {}\n";
    out << fmt::format(ROW, "day", "caps per second", "cores", "new things", "earned", "dry looks", "cycle",
                       "caps cycle", "achievements");
    for (const DayRecord& day : ledger.days) {
        out << fmt::format(ROW, day.day, one_line_amount(day.caps_per_second), count_text(day.cores_held),
                           day.new_things, count_text(day.caps_earned), dry_text(day.arrivals),
                           cycle_text(day.arrivals.longest_cycle_seconds),
                           cycle_text(day.arrivals.longest_caps_cycle_seconds), day.arrivals.achievements);
    }
}

bool write_runs_csv(const std::filesystem::path& path, const Ledger& ledger) {
    // Binary mode keeps each line break a single newline on every platform, and truncation
    // replaces an earlier file of the same name.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    // Seventeen names, in the order of the values below; the two lists must be changed together.
    file << "run,start_h,first_foreman_h,trade_network_h,reset_h,cores_before,cores_after,peak_caps_per_s,"
            "caps_earned,caps_promised,previous_total_h,looks,dry_looks,longest_dry_streak,longest_cycle_h,"
            "longest_caps_cycle_h,achievements\n";
    for (const RunRecord& run : ledger.runs) {
        const Arrivals& arrivals = run.arrivals;
        // The times here all count from the start of the simulation, unlike the foreman and
        // network columns on the terminal. A run that starts at hour 2 and has its foreman at hour
        // 2.5 gives 2.5000 here and half an hour there.
        file << fmt::format("{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{},{}\n", run.run,
                            hours_field(run.start_seconds), hours_field(run.first_foreman_seconds),
                            hours_field(run.trade_network_seconds), hours_field(run.reset_seconds),
                            plain_amount(run.cores_before), run.cores_after ? plain_amount(*run.cores_after) : "",
                            plain_amount(run.peak_caps_per_second), plain_amount(run.caps_earned),
                            plain_amount(run.caps_promised), hours_field(run.previous_total_seconds), arrivals.looks,
                            arrivals.dry_looks, arrivals.longest_dry_streak,
                            cycle_field(arrivals.longest_cycle_seconds),
                            cycle_field(arrivals.longest_caps_cycle_seconds), arrivals.achievements);
    }
    return written(file);
}

// With no closed day the file still gets its heading line and the result is true, whereas
// print_days prints a sentence instead.
bool write_daily_csv(const std::filesystem::path& path, const Ledger& ledger) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << "day,caps_per_s,cores_held,new_things,caps_earned,looks,dry_looks,longest_dry_streak,longest_cycle_h,"
            "longest_caps_cycle_h,achievements\n";
    for (const DayRecord& day : ledger.days) {
        const Arrivals& arrivals = day.arrivals;
        file << fmt::format("{},{},{},{},{},{},{},{},{},{},{}\n", day.day, plain_amount(day.caps_per_second),
                            plain_amount(day.cores_held), day.new_things, plain_amount(day.caps_earned), arrivals.looks,
                            arrivals.dry_looks, arrivals.longest_dry_streak,
                            cycle_field(arrivals.longest_cycle_seconds),
                            cycle_field(arrivals.longest_caps_cycle_seconds), arrivals.achievements);
    }
    return written(file);
}

}  // namespace dd::sim
