// Parsing a subcommand's options, flags and positional arguments, refusing anything it does not accept.
#include "tools/arguments.h"

#include <algorithm>

namespace dd::sim {
namespace {

// Matches arguments by exact name against the lists in the ArgumentSpec, in one pass from left to
// right. The first argument that does not fit ends the parse with a sentence for the user, so a
// caller gets either a complete ParsedArguments or a reason. Repeated options are all stored, and
// option() picks among them when asked.
bool listed(std::initializer_list<std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<std::string> ParsedArguments::option(std::string_view name) const {
    std::optional<std::string> value;
    for (const auto& [option_name, option_value] : options) {
        if (option_name == name) {
            value = option_value;  // the last one given wins
        }
    }
    return value;
}

std::variant<ParsedArguments, std::string> parse_arguments(Arguments arguments, const ArgumentSpec& accepted) {
    ParsedArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
        } else if (listed(accepted.value_options, argument)) {
            if (i + 1 >= arguments.size()) {
                return argument + " needs a value. Try --help.";
            }
            // The next argument is taken as the value unseen, even if it starts with a dash:
            // "--seed -1" stores "-1", and a --help in that place is not read as a request for
            // help.
            parsed.options.emplace_back(argument, arguments[++i]);
        } else if (listed(accepted.flag_options, argument)) {
            parsed.flags.insert(argument);
        } else if (argument.starts_with("-") && argument != "-") {
            return "Unknown option " + argument + ". Try --help.";
        } else if (parsed.positional.size() < accepted.max_positional) {
            parsed.positional.push_back(argument);
        } else {
            return "Unexpected argument " + argument + ". Try --help.";
        }
    }
    return parsed;
}

}  // namespace dd::sim
