// Subcommand: the name, usage, summary and entry point of one dustmarch-sim subcommand.
#pragma once
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace dd::sim {

// Exit codes shared by every subcommand.
inline constexpr int EXIT_BAD_ARGUMENTS = 2;

using Arguments = std::span<const std::string>;

// One subcommand of dustmarch-sim; run gets the arguments after the subcommand's name.
struct Subcommand {
    std::string_view name;
    std::string_view usage;  // e.g. "check [--content DIR]"
    std::string_view summary;  // one line for --help
    int (*run)(Arguments arguments, std::ostream& out, std::ostream& err);
};

}  // namespace dd::sim
