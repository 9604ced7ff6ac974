// Printing and writing the balance timeline, amounts as plain numbers, one-line texts and log10.
#include "tools/balance/balance_report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include <fmt/format.h>

namespace dd::sim {
namespace {

// Turns a recorded timeline into a table on a stream and a CSV file, with small helpers that
// format amounts and times as text. write_csv merges two lists, samples and events, into one
// sequence of rows, which comes out in time order only if both lists are already sorted by
// seconds. Event text passes through csv_field, which wraps it in quotes and doubles the quotes
// inside, so a comma in it does not split the column.
std::string csv_field(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string plain_amount(const BigNum& amount) {
    if (amount.is_zero()) return "0";
    return fmt::format("{:.6g}e{}", amount.m(), amount.e());
}

std::string one_line_amount(const BigNum& amount) {
    std::string text = amount.to_display();
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string clock_text(double seconds) {
    // Rounding to whole minutes comes before the split, so 3599 seconds becomes 60 minutes and
    // prints as 1:00, not 0:60.
    const auto minutes = static_cast<long long>(std::llround(std::max(0.0, seconds) / 60.0));
    return fmt::format("{}:{:02}", minutes / 60, minutes % 60);
}

std::string log10_text(const BigNum& amount) {
    if (amount.is_zero() || amount.is_negative()) return "NaN";
    return fmt::format("{:.4f}", amount.log10_value());
}

void print_table(std::ostream& out, const Timeline& timeline) {
    out << fmt::format("{:>8}  {:<44}  {}\n", "h:mm", "what", "caps per second");
    for (const TimelineEvent& event : timeline.events) {
        out << fmt::format("{:>8}  {:<44}  {}\n", clock_text(event.seconds), event.what,
                           one_line_amount(event.caps_per_second));
    }
}

bool write_csv(const std::filesystem::path& path, const Timeline& timeline) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file << "hours,caps,caps_per_second,run_earned,cores,log10_caps,log10_caps_per_second,event\n";
    std::size_t next_event = 0;
    // next_event lives outside the lambda, so each event is written once; an event at the same
    // second as a sample comes before it.
    const auto write_events_until = [&](double seconds) {
        for (; next_event < timeline.events.size() && timeline.events[next_event].seconds <= seconds; ++next_event) {
            const TimelineEvent& event = timeline.events[next_event];
            file << fmt::format("{:.4f},,{},,,,{},{}\n", event.seconds / 3600.0, plain_amount(event.caps_per_second),
                                log10_text(event.caps_per_second), csv_field(event.what));
        }
    };
    for (const TimelineSample& sample : timeline.samples) {
        write_events_until(sample.seconds);
        file << fmt::format("{:.4f},{},{},{},{},{},{},\n", sample.seconds / 3600.0, plain_amount(sample.caps),
                            plain_amount(sample.caps_per_second), plain_amount(sample.run_earned),
                            plain_amount(sample.cores), log10_text(sample.caps), log10_text(sample.caps_per_second));
    }
    // Infinity lets through the events later than the last sample.
    write_events_until(std::numeric_limits<double>::infinity());
    // Flushing first lets a failed write of buffered rows show in the returned state.
    file.flush();
    return static_cast<bool>(file);
}

}  // namespace dd::sim
