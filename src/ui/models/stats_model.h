// StatsView: the statistics page's lines and reset history, and the texts made of them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dd {

class GameSim;

// One line of the statistics: what it counts, and how much.
struct StatLine {
    std::string label;
    std::string value;
    bool operator==(const StatLine&) const = default;
};

// One reset of the history table: when it happened, what its run earned and the cores it brought.
struct HistoryRow {
    std::string when;
    std::string earned;
    std::string cores;
    bool operator==(const HistoryRow&) const = default;
};

// What the statistics page shows, top to bottom.
struct StatsView {
    std::vector<StatLine> lines;
    std::vector<HistoryRow> history;  // newest first
    std::vector<double> chart;        // cores per reset, oldest first, each as a share of the largest (0 to 1)
    std::string chart_name;           // the chart read aloud: "Fusion Cores per reset, oldest first: 3, 5, 12."
    std::string chart_title;          // what the bars count: "Fusion Cores per reset"
    std::string chart_top;            // the tallest bar's amount, on one line: "12 Fusion Cores"
    bool operator==(const StatsView&) const = default;
};

namespace stats_model {

inline constexpr const char* HEADING = "STATISTICS";
inline constexpr std::size_t LINE_COUNT = 9;  // play times, caps, cores and resets
inline constexpr const char* HISTORY_HEADING = "RESET HISTORY";
inline constexpr const char* NO_HISTORY = "No resets yet.";
inline constexpr const char* WHEN_COLUMN = "When";
inline constexpr const char* EARNED_COLUMN = "Run earned";
// The ends of the chart's axis of resets.
inline constexpr const char* CHART_OLDEST = "Oldest";
inline constexpr const char* CHART_NEWEST = "Newest";

// `utc_offset_seconds` places the history's times in the player's time zone (0 shows them in UTC).
StatsView stats_page(const GameSim& game, std::int64_t utc_offset_seconds);
// The page as lines of text, one entry per line of the page, as the driver and a screen reader give it.
std::vector<std::string> page_texts(const StatsView& view);
// The text with its line breaks made blanks: a named amount read as one line.
std::string one_line(std::string text);
// "2026-12-30 08:53", or "Unknown" for a time that is missing or that the calendar's four-digit years cannot show.
std::string when_text(std::int64_t unix_seconds, std::int64_t utc_offset_seconds);

}  // namespace stats_model
}  // namespace dd
