// dustmarch-sim: one executable, one subcommand per file; this only dispatches.
#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "tools/balance/balance_command.h"
#include "tools/check_command.h"
#include "tools/help_text.h"
#include "tools/prefixed_lines.h"
#include "tools/run_command.h"

namespace {

using dd::sim::Subcommand;

// The help lists the subcommands in this order. Only addresses are stored, so the array does not
// depend on the subcommands being initialised first.
const std::array<const Subcommand*, 3> SUBCOMMANDS = {&dd::sim::CHECK_COMMAND, &dd::sim::RUN_COMMAND,
                                                      &dd::sim::BALANCE_COMMAND};

void print_help(std::ostream& out) {
    out << "usage: dustmarch-sim SUBCOMMAND [OPTIONS]\n"
           "The game's rules without a window, for checking and balancing content.\n\n"
           "subcommands:\n";
    for (const Subcommand* subcommand : SUBCOMMANDS) {
        out << "  " << subcommand->usage << '\n' << dd::sim::wrapped(subcommand->summary, 6);
    }
    out << "\n'dustmarch-sim SUBCOMMAND --help' explains one subcommand; 'dustmarch-sim --version' prints the "
           "version.\n";
}

}  // namespace

int main(int argc, char** argv) {
    // Declared before err, which writes through it, so that it is destroyed after err. Only text
    // sent to err gets the prefix; std::cerr itself is unchanged.
    dd::sim::PrefixedLines named_lines(std::cerr, "dustmarch-sim: ");
    std::ostream err(&named_lines);
    // Skips the program's name. The min keeps the start from passing the end when argc is 0, which
    // then counts as no subcommand.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (arguments.empty()) {
        err << "No subcommand given. Try --help.\n";
        return dd::sim::EXIT_BAD_ARGUMENTS;
    }
    const std::string& name = arguments.front();
    // Only the first argument is looked at here, so "run --help" goes on to the run subcommand,
    // which explains itself.
    if (name == "--help" || name == "-h" || name == "help") {
        print_help(std::cout);
        return 0;
    }
    if (name == "--version") {
        std::cout << "dustmarch-sim " << DD_VERSION << '\n';
        return 0;
    }
    const auto found = std::find_if(SUBCOMMANDS.begin(), SUBCOMMANDS.end(),
                                    [&](const Subcommand* subcommand) { return subcommand->name == name; });
    if (found == SUBCOMMANDS.end()) {
        err << "Unknown subcommand " << name << ". Try --help.\n";
        return dd::sim::EXIT_BAD_ARGUMENTS;
    }
    // The subcommand sees what follows its name: "run --keep x" passes "--keep" and "x". This is a
    // view into arguments, which lives until main returns, and the result becomes the exit code.
    return (*found)->run(dd::sim::Arguments(arguments).subspan(1), std::cout, err);
}
