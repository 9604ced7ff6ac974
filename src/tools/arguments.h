// A subcommand's command line parsed against the options and flags it accepts.
#pragma once
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/subcommand.h"

namespace dd::sim {

struct ParsedArguments {
    std::vector<std::pair<std::string, std::string>> options;  // "--name VALUE", in order
    std::set<std::string> flags;  // "--name" without a value
    std::vector<std::string> positional;
    bool help = false;  // --help or -h was given

    std::optional<std::string> option(std::string_view name) const;
};

struct ArgumentSpec {
    std::initializer_list<std::string_view> value_options;
    std::initializer_list<std::string_view> flag_options;
    std::size_t max_positional = 0;
};

// The parsed arguments, or the one-line reason they are refused, which points to --help.
std::variant<ParsedArguments, std::string> parse_arguments(Arguments arguments, const ArgumentSpec& accepted);

}  // namespace dd::sim
