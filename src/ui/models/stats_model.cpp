// The play times, totals and reset history of the statistics page, and the dates written in them.
#include "ui/models/stats_model.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fmt/format.h>

#include "core/formulas.h"
#include "services/game_sim.h"

namespace dd::stats_model {

namespace {

// The order here is the order on the page. The array has LINE_COUNT places: one entry too many
// does not compile, while one too few leaves a blank line at the end.
std::array<StatLine, LINE_COUNT> lines(const GameSim& game) {
    const ThemeRecord& theme = game.config().theme;
    const std::string& caps = theme.currency_short;
    const std::string& cores = theme.prestige_short;
    return {{
        {"Play time this run", Formulas::format_duration(game.state().play_time.run_seconds)},
        {"Play time in all", Formulas::format_duration(game.state().play_time.played_seconds)},
        {caps + " earned this run", game.format_caps(game.state().lifetime_run)},
        {caps + " earned in all", game.format_caps(game.state().lifetime_all)},
        {caps + " in the best run", game.format_caps(game.state().best_run)},
        {cores + " earned", game.format_cores(game.state().cores_earned)},
        {cores + " spent", game.format_cores(game.state().cores_spent)},
        {cores + " held", game.format_cores(game.state().cores)},
        {"Resets", game.display_text(BigNum::from_int(game.state().prestige_count))},
    }};
}

}  // namespace

// The break becomes an ordinary space, so the text may still wrap there, unlike the no-break space
// of kept_together.
std::string one_line(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string when_text(std::int64_t unix_seconds, std::int64_t utc_offset_seconds) {
    using namespace std::chrono;
    // The text has four digits for the year: a local time outside years 0 to 9999 (a damaged or imported
    // record's, or a zone beyond any real one) is as unknown as none, and the sum is checked before it is made.
    constexpr std::int64_t FIRST_SHOWN = -62'167'219'200;  // 0000-01-01 00:00:00
    constexpr std::int64_t LAST_SHOWN = 253'402'300'799;   // 9999-12-31 23:59:59
    if (unix_seconds <= 0 || unix_seconds > LAST_SHOWN) return "Unknown";
    // With both values inside these bounds the sum stays within about 507 billion either way, far
    // from overflowing 64 bits.
    if (utc_offset_seconds < FIRST_SHOWN || utc_offset_seconds > LAST_SHOWN) return "Unknown";
    const std::int64_t local = unix_seconds + utc_offset_seconds;
    if (local < FIRST_SHOWN || local > LAST_SHOWN) return "Unknown";
    const sys_seconds moment{seconds{local}};
    // floor goes to the earlier day even before 1970, so the clock part is never negative. A
    // moment of 3600 with an offset of -7200 gives a local -3600, which reads 1969-12-31 23:00;
    // truncating toward zero would pick 1970-01-01 and a negative time.
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    const hh_mm_ss clock{moment - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count());
}

// The history is walked twice, because every bar is measured against the largest gain and that is
// known only after the first pass.
StatsView stats_page(const GameSim& game, std::int64_t utc_offset_seconds) {
    StatsView view;
    const auto all = lines(game);
    view.lines.assign(all.begin(), all.end());
    const std::vector<SaveHistoryEntry>& history = game.state().prestige_history;
    BigNum largest;
    for (const SaveHistoryEntry& entry : history)
        if (entry.gained.gt(largest)) largest = entry.gained;
    std::string amounts;
    for (const SaveHistoryEntry& entry : history) {
        // Rows go in at the front while bars and amounts go on at the back, so the table runs
        // opposite to the chart: the last entry of the history is the top row and the rightmost
        // value.
        view.history.insert(view.history.begin(), HistoryRow{when_text(entry.unix, utc_offset_seconds),
                                                             game.format_caps(entry.lifetime),
                                                             game.format_cores(entry.gained)});
        // Gains of 2, 5 and 10 give bars of 0.2, 0.5 and 1. When the largest gain is zero there is
        // nothing to divide by, and the bars are 0.
        const double share = largest.is_zero() ? 0.0 : entry.gained.div(largest).to_float();
        view.chart.push_back(std::clamp(share, 0.0, 1.0));
        amounts += (amounts.empty() ? "" : ", ") + one_line(game.display_text(entry.gained));
    }
    view.chart_title = fmt::format("{} per reset", game.config().theme.prestige_name);
    view.chart_top = one_line(game.format_cores(largest));
    view.chart_name =
        history.empty() ? std::string(NO_HISTORY) : fmt::format("{}, oldest first: {}.", view.chart_title, amounts);
    return view;
}

// The texts follow the page from top to bottom, each on one line. With no history the chart's name
// is left out, because it holds the same NO_HISTORY sentence that was just added.
std::vector<std::string> page_texts(const StatsView& view) {
    std::vector<std::string> texts = {HEADING};
    for (const StatLine& line : view.lines) texts.push_back(one_line(line.label + ": " + line.value));
    texts.emplace_back(HISTORY_HEADING);
    if (view.history.empty()) texts.emplace_back(NO_HISTORY);
    for (const HistoryRow& row : view.history)
        texts.push_back(one_line(fmt::format("{}: {} earned, {}", row.when, row.earned, row.cores)));
    if (!view.history.empty()) texts.push_back(view.chart_name);
    return texts;
}

}  // namespace dd::stats_model
