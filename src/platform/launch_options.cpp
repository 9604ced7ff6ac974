// Reading the game window's command line, and setting aside the options Qt takes for itself.
#include "platform/launch_options.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

namespace dd {

namespace {

// Starts from fresh options, so whatever parse had read before the bad argument is dropped and
// only the action and the sentence are set.
LaunchOptions refused(std::string sentence) {
    LaunchOptions options;
    options.action = LaunchOptions::Action::refuse;
    options.error = std::move(sentence);
    return options;
}

// parse and without_toolkit_options both ask this, so they agree on which arguments are followed
// by a value. A new option with a value must be added here as well as in parse.
bool takes_value(const std::string& argument) {
    return argument == "--content" || argument == "--data-dir" || argument == "--scale";
}

}  // namespace

ScaleReading read_scale(const std::string& text) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "1.5x" stops at the x and is refused, as are empty
    // text and a leading space. "nan" can be read as a number but fails both range comparisons.
    if (error == std::errc() && end == text.data() + text.size() && value >= MIN_SCALE && value <= MAX_SCALE)
        return {value, ""};
    return {std::nullopt, fmt::format("--scale needs a number from {} to {}, not {}.", MIN_SCALE, MAX_SCALE, text)};
}

LaunchOptions LaunchOptions::parse(const std::vector<std::string>& arguments) {
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Checked before the branches, so that each ++i below stays inside the list. The next
        // argument is taken as the value whatever it looks like: "--data-dir --test" names a
        // folder called "--test".
        if (takes_value(argument) && i + 1 >= arguments.size()) return refused(argument + " needs a value.");
        if (argument == "--help" || argument == "-h") {
            options.action = Action::help;
        } else if (argument == "--version") {
            // Help wins over version in either order. Neither ends the loop, so a bad argument
            // after them still turns the result into a refusal.
            if (options.action != Action::help) options.action = Action::version;
        } else if (argument == "--content") {
            // When an option is repeated, the last value stands.
            options.content_root = arguments[++i];
        } else if (argument == "--data-dir") {
            options.data_dir = arguments[++i];
        } else if (argument == "--scale") {
            const ScaleReading reading = read_scale(arguments[++i]);
            if (!reading.factor) return refused(reading.error);
            // Set only from a reading inside the range, so a scale that is present needs no second
            // check; an absent one means none was asked for.
            options.scale = reading.factor;
        } else if (argument != "--test" && argument.find("run_tests") == std::string::npos) {
            return refused("Unknown argument " + argument + ".");
        }
    }
    return options;
}

// For example, "-platform offscreen --scale -1" becomes "--scale -1", with the order of the kept
// arguments unchanged.
std::vector<std::string> LaunchOptions::without_toolkit_options(const std::vector<std::string>& arguments) {
    static const std::set<std::string, std::less<>> with_value = {
        "-platform", "-platformpluginpath", "-platformtheme", "-plugin",  "-qwindowgeometry", "-qwindowicon",
        "-qwindowtitle", "-session", "-style",  "-stylesheet", "-display", "-geometry", "-title", "-name"};
    std::vector<std::string> ours;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" does not count as a toolkit option; it is kept, and parse refuses it as
        // unknown.
        const bool single_dash = argument.size() > 1 && argument[0] == '-' && argument[1] != '-';
        if (!single_dash || argument == "-h") {
            ours.push_back(argument);
            // The value is copied together with its option, or "-1" would be dropped on the next
            // round as a toolkit option. If the value is missing, the option is kept alone for
            // parse to refuse.
            if (takes_value(argument) && i + 1 < arguments.size()) ours.push_back(arguments[++i]);
            continue;
        }
        // Skips the option's value as well. A single-dash option outside the set, such as
        // "-reverse", is dropped alone.
        if (with_value.contains(argument)) ++i;
    }
    return ours;
}

std::string LaunchOptions::usage(const std::filesystem::path& default_content,
                                 const std::filesystem::path& default_data_dir) {
    // The scale range is written out in this text, so a change to MIN_SCALE or MAX_SCALE has to be
    // repeated here, while read_scale's message follows the constants.
    return "Usage: dustmarch [--content DIR] [--data-dir DIR] [--scale FACTOR] [--test]\n"
           "  --content DIR    the content root holding data/ and assets/\n"
           "                   (default: " + default_content.string() + ")\n"
           "  --data-dir DIR   where the save files live\n"
           "                   (default: " + default_data_dir.string() + ")\n"
           "  --scale FACTOR   window pixels per layout unit, from 0.25 to 2; the layout is 1080 x 1920\n"
           "                   units (default: as large as fits the screen, at most 1)\n"
           "  --test           isolated mode, as EMBERVALE_TEST=1 does: a new, muted game in a fresh folder under\n"
           "                   test_sessions/ of the save folder; it never runs, autosaves or saves by itself, and\n"
           "                   its folder is removed at exit when nothing was saved in it\n"
           "  --version        print the version and exit\n"
           "  --help           print this help and exit\n"
           "Qt's own options, such as -platform offscreen, are passed on to Qt.\n";
}

}  // namespace dd
