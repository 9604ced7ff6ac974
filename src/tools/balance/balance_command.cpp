// "balance": reads its options, plays the run, then prints the timeline and writes the CSV files and plots.
#include "tools/balance/balance_command.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <variant>

#include <fmt/format.h>

#include "tools/arguments.h"
#include "tools/balance/balance_ledger_report.h"
#include "tools/balance/balance_plot.h"
#include "tools/balance/balance_progress.h"
#include "tools/balance/balance_report.h"
#include "tools/balance/balance_schedule.h"
#include "tools/balance/balance_simulation.h"
#include "tools/content_root.h"

namespace dd::sim {
namespace {

// Turns the command line into BalanceSettings, runs one simulation with them and reports the
// result. run_balance leads: it parses, answers --help, checks the settings and then the content,
// and only then simulates. A refusal at one of those steps returns before any game time is played.
// The tables, CSV files and charts are all drawn from the one BalanceResult, so they describe the
// same run. BALANCE_COMMAND, at the end, offers run_balance as a subcommand.
constexpr double MOST_HOURS = 24.0 * 366.0;

// Printed after the usage and summary of BALANCE_COMMAND. The ranges and defaults are written out
// by hand here, so a change to an option in settings_from or to the CSV columns has to be repeated
// in this text.
const char* const HELP_TEXT =
    "  --content DIR      the content root (default: the shipped content)\n"
    "  --hours H          game hours to play (default 72)\n"
    "  --days D           game days to play, instead of --hours\n"
    "  --strategy NAME    greedy: plays without a break; idle: plays the first ten minutes, looks in every quarter\n"
    "                     hour for the rest of the first hour, then every --checkin minutes while awake (16 hours\n"
    "                     a day), plays the first ten minutes of each run after a reset, and the time away is\n"
    "                     credited by the offline rules (default greedy)\n"
    "  --checkin MINUTES  the idle player's time between looks after the first hour (default 60)\n"
    "  --horizon HOURS    how far ahead the bot weighs what returned copies will earn, and the longest cycle a\n"
    "                     purchase may leave a venture with (default 24)\n"
    "  --csv FILE         writes every sample and event of the timeline\n"
    "  --runs-csv FILE    writes one line a run: run,start_h,first_foreman_h,trade_network_h,reset_h,cores_before,\n"
    "                     cores_after,peak_caps_per_s,caps_earned,caps_promised,previous_total_h,looks,dry_looks,\n"
    "                     longest_dry_streak,longest_cycle_h,longest_caps_cycle_h,achievements (hours since the\n"
    "                     start, empty where not reached; caps_earned arrived, caps_promised is the header's caps\n"
    "                     per second over the run; previous_total_h: when the run had earned the previous run's\n"
    "                     caps; looks after the run's first hour, the greedy player's once an hour, and those\n"
    "                     with no caps arrived since the look before; the longest cycle of any venture owned and\n"
    "                     of any that pays caps)\n"
    "  --daily-csv FILE   writes one line a game day: day,caps_per_s,cores_held,new_things,caps_earned,looks,\n"
    "                     dry_looks,longest_dry_streak,longest_cycle_h,longest_caps_cycle_h,achievements (at the\n"
    "                     day's end; new_things counts the ventures, milestones, managers, upgrades, core\n"
    "                     upgrades and achievements reached for the first time that day, and a reset that closed\n"
    "                     the best run yet; achievements counts those reached that day, or in that run)\n"
    "  --svg FILE         plots log10 of caps, of the caps per second the header shows and of the caps per second\n"
    "                     that arrived, against hours, each reset marked and the idle player's nights shaded\n"
    "  --runs-svg FILE    charts log10 of the caps each run earned beside the caps its header promised\n"
    "  --seed N           the seed of the idle player's look times, each a tenth of a gap early or late (default 1)\n"
    "At every look the bot resets when the cores page says a reset pays (the idle player not at its last look\n"
    "before the night), taps stopped ventures, hires every foreman, and every price clerk whose discount saves its\n"
    "price within a day at the run's pace of spending, buys every upgrade it can pay, then buys the venture copies\n"
    "that pay for themselves soonest, counting the wait for their caps; it saves for a purchase it cannot pay yet.\n";

// Accepts text only if the whole of it is one number within low and high, both included.
// from_chars stops at the first character it cannot use, so "12x" leaves end short of the text's
// end and is refused. It also reads "inf" and "nan", which is why isfinite is tested before the
// range: a NaN would pass both comparisons.
std::optional<double> number_in(const std::string& text, double low, double high) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// Reading into an unsigned type makes from_chars refuse a minus sign, and a number too large for
// 64 bits comes back as an error instead of wrapping. "1.5" fails as well, since reading stops at
// the point.
std::optional<std::uint64_t> seed_in(const std::string& text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The settings the options ask for, or the sentence that refuses them.
std::variant<BalanceSettings, std::string> settings_from(const ParsedArguments& options) {
    BalanceSettings settings;
    // option() returns the last value given, so with "--hours x --hours 5" only the 5 is read and
    // the x goes unnoticed.
    if (const auto text = options.option("--hours")) {
        // The upper limit works out as 24 * 366 = 8784 hours.
        const auto hours = number_in(*text, 0.001, MOST_HOURS);
        if (!hours) return fmt::format("--hours needs a number of hours above 0 and at most {:.0f}.", MOST_HOURS);
        settings.hours = *hours;
    }
    if (const auto text = options.option("--days")) {
        // The test is for the presence of --hours, not for a different length, so "--hours 48
        // --days 2" is refused although both mean the same.
        if (options.option("--hours")) return std::string("Give --hours or --days, not both.");
        // Both limits are those of --hours divided by 24, so the two options allow the same span.
        // "--days 1.5" is stored as 36 hours, and the rest of the command sees only hours.
        const auto days = number_in(*text, 0.001 / 24.0, MOST_HOURS / 24.0);
        if (!days) return fmt::format("--days needs a number of days above 0 and at most {:.0f}.", MOST_HOURS / 24.0);
        settings.hours = *days * 24.0;
    }
    if (const auto text = options.option("--strategy")) {
        // The names must match exactly, so "Greedy" is refused. A new strategy needs a branch
        // here, and its wording in run_title and the help text.
        if (*text == "greedy") {
            settings.strategy = Strategy::greedy;
        } else if (*text == "idle") {
            settings.strategy = Strategy::idle;
        } else {
            return "--strategy is greedy or idle.";
        }
    }
    if (const auto text = options.option("--checkin")) {
        const auto minutes = number_in(*text, 1.0, 24.0 * 60.0);
        if (!minutes) return std::string("--checkin needs minutes from 1 to 1440.");
        settings.checkin_minutes = *minutes;
    }
    if (const auto text = options.option("--horizon")) {
        const auto hours = number_in(*text, 0.01, MOST_HOURS);
        if (!hours) return fmt::format("--horizon needs a number of hours above 0 and at most {:.0f}.", MOST_HOURS);
        settings.bot.horizon_seconds = *hours * 3600.0;
    }
    if (const auto text = options.option("--seed")) {
        const auto seed = seed_in(*text);
        if (!seed) return std::string("--seed needs a whole number of 0 or more.");
        settings.seed = *seed;
    }
    return settings;
}

std::string run_title(const BalanceSettings& settings) {
    // Days are used only for whole days from two upwards: 72 hours reads "3 days", while 24 stays
    // "24 h" and 60 stays "60 h".
    const std::string length = std::fmod(settings.hours, 24.0) == 0.0 && settings.hours >= 48.0
                                   ? fmt::format("{:g} days", settings.hours / 24.0)
                                   : fmt::format("{:g} h", settings.hours);
    if (settings.strategy == Strategy::greedy) return "greedy player, " + length;
    return fmt::format("idle player looking in every {:g} min, {}", settings.checkin_minutes, length);
}

int run_balance(Arguments arguments, std::ostream& out, std::ostream& err) {
    // max_positional keeps its default of 0, so a stray word after the options is refused. An
    // option must be listed here as well as read further down, or the parser turns it away as
    // unknown.
    const auto parsed = parse_arguments(arguments, {.value_options = {"--content", "--hours", "--days", "--strategy",
                                                                      "--checkin", "--horizon", "--csv",
                                                                      "--runs-csv", "--daily-csv", "--svg", "--runs-svg",
                                                                      "--seed"},
                                                    .flag_options = {}});
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        err << *reason << '\n';
        return EXIT_BAD_ARGUMENTS;
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    // Help is answered before the settings are checked, so "--hours x --help" prints the help
    // instead of refusing the hours.
    if (options.help) {
        out << "usage: dustmarch-sim " << BALANCE_COMMAND.usage << '\n' << BALANCE_COMMAND.summary << '\n' << HELP_TEXT;
        return 0;
    }
    const auto chosen = settings_from(options);
    if (const auto* reason = std::get_if<std::string>(&chosen)) {
        err << *reason << '\n';
        return EXIT_BAD_ARGUMENTS;
    }
    const BalanceSettings& settings = std::get<BalanceSettings>(chosen);
    const std::filesystem::path root = content_root(options.option("--content"));
    // A nonzero result becomes the command's own exit code, and the simulation is not started on
    // content that was refused.
    if (const int refused = checked_content(root, false, out, err); refused != 0) return refused;
    const auto started = std::chrono::steady_clock::now();
    BalanceResult result;
    {
        // The bar lives only in this block, so it is destroyed before the report is printed. The
        // callback holds a reference to it and must not be called after simulate returns.
        ProgressBar bar(err);
        result = simulate(root, settings, [&bar](double done) { bar.update(done); });
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    out << run_title(settings) << '\n';
    print_table(out, result.timeline);
    out << '\n';
    print_runs(out, result.ledger);
    out << '\n';
    print_days(out, result.ledger);
    // The floor of 1e-9 keeps the division defined if the clock shows no time passing. As an
    // example, 72 game hours simulated in 2 seconds print as 36 game hours a second.
    out << fmt::format("Simulated {:.1f} game hours in {:.2f} s of wall-clock time ({:.0f} game hours a second, "
                       "{} steps).\n",
                       result.simulated_seconds / 3600.0, wall, result.simulated_seconds / 3600.0 / std::max(wall, 1e-9),
                       result.steps);
    // A file that cannot be written sets this code but does not end the command, so the remaining
    // files are still tried. Later successes do not set it back to 0.
    int exit_code = 0;
    if (const auto csv = options.option("--csv")) {
        if (!write_csv(*csv, result.timeline)) {
            err << "The timeline " << *csv << " cannot be written.\n";
            exit_code = EXIT_UNPLAYABLE;
        }
    }
    // Does nothing when the option was not given. The writer is passed in as a function taking the
    // path and the ledger and returning whether it succeeded, so another ledger table needs just
    // one more call.
    const auto write_ledger = [&](const char* option, auto write, const char* what) {
        const auto path = options.option(option);
        if (path && !write(*path, result.ledger)) {
            err << "The " << what << ' ' << *path << " cannot be written.\n";
            exit_code = EXIT_UNPLAYABLE;
        }
    };
    write_ledger("--runs-csv", write_runs_csv, "table of runs");
    write_ledger("--daily-csv", write_daily_csv, "table of days");
    const auto draw = [&](const char* option, const Chart& chart) {
        const auto path = options.option(option);
        if (!path) return;
        // The outcome brings its own sentence in either case: it goes to the normal output when
        // the chart was written and to the error stream when it was not.
        const PlotOutcome plot = write_plot(*path, chart);
        (plot.written ? out : err) << plot.note << '\n';
        if (!plot.written) exit_code = EXIT_UNPLAYABLE;
    };
    const std::string title = "Dustmarch Dealer: " + run_title(settings);
    // The schedule takes the length in seconds, hence the factor of 3600. The greedy player has no
    // nights, so its chart gets an empty list of the same type.
    const auto nights = settings.strategy == Strategy::idle ? LookSchedule::night_hours(settings.hours * 3600.0)
                                                            : std::vector<std::pair<double, double>>{};
    // The chart is an argument, so it is built before draw looks for the option, even when no
    // --svg was asked for.
    draw("--svg", money_chart(result.timeline, result.ledger, title, nights));
    draw("--runs-svg", run_earnings_chart(result.ledger, title));
    return exit_code;
}

}  // namespace

// run_balance reads usage and summary from this record for its help, so the text there follows any
// change made here. The usage line and the list of accepted options in run_balance are separate
// and have to be kept in step by hand.
const Subcommand BALANCE_COMMAND{
    .name = "balance",
    .usage = "balance [--content DIR] [--hours H | --days D] [--strategy greedy|idle] [--checkin MINUTES] "
             "[--horizon HOURS] [--csv FILE] [--runs-csv FILE] [--daily-csv FILE] [--svg FILE] "
             "[--runs-svg FILE] [--seed N]",
    .summary = "A bot plays the game on the fake clock and prints when each venture, foreman, milestone of the "
               "last venture and the first Fusion Core is reached, with the caps per second at each, then a table "
               "of its runs from reset to reset and one of its days.",
    .run = run_balance,
};

}  // namespace dd::sim
