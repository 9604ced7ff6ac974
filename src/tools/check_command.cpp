// "check": loads the content as the game does and reports whether it plays.
#include "tools/check_command.h"

#include <variant>

#include "tools/arguments.h"
#include "tools/content_root.h"
#include "tools/help_text.h"

namespace dd::sim {
namespace {

int run_check(Arguments arguments, std::ostream& out, std::ostream& err) {
    const auto parsed = parse_arguments(arguments, {.value_options = {"--content"}, .flag_options = {}});
    // The parse gives either the options or a sentence saying what is wrong; the sentence goes to
    // the error stream and nothing is loaded.
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        err << *reason << '\n';
        return EXIT_BAD_ARGUMENTS;
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    // Help is answered before the content is touched, so it works even when the content can't be
    // loaded.
    if (options.help) {
        out << "usage: dustmarch-sim " << CHECK_COMMAND.usage << '\n' << wrapped(CHECK_COMMAND.summary)
            << "  --content DIR    the content root (default: " << content_root(std::nullopt).string() << ")\n";
        return 0;
    }
    return checked_content(content_root(options.option("--content")), true, out, err);
}

}  // namespace

// The header's extern declaration gives this constant external linkage; a namespace-scope const
// would otherwise be private to this source file. The help text above prints the same usage and
// summary, so they are worded once.
const Subcommand CHECK_COMMAND{
    .name = "check",
    .usage = "check [--content DIR]",
    .summary = "Loads the content as the game does, prints every content error and warning (one a line), or one "
               "line with the counts loaded when there are none, and exits 0 when the content is playable, 1 when "
               "not.",
    .run = run_check,
};

}  // namespace dd::sim
