#include "tools/check_command.h"

#include <filesystem>
#include <system_error>
#include <variant>

#include "services/config_db.h"
#include "tools/arguments.h"
#include "tools/content_root.h"

namespace dd::sim {
namespace {

constexpr int EXIT_UNPLAYABLE = 1;

int run_check(Arguments arguments, std::ostream& out, std::ostream& err) {
    const auto parsed = parse_arguments(arguments, {.value_options = {"--content"}, .flag_options = {}});
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        err << *reason << '\n';
        return EXIT_BAD_ARGUMENTS;
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    if (options.help) {
        out << "usage: dustmarch-sim " << CHECK_COMMAND.usage << '\n' << CHECK_COMMAND.summary << '\n';
        return 0;
    }
    const std::filesystem::path root = content_root(options.option("--content"));
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        err << "No content folder at " << root.string() << ".\n";
        return EXIT_BAD_ARGUMENTS;
    }
    ConfigDatabase config(root);
    config.load_all();
    const std::string banner = config.error_banner();
    if (!banner.empty()) {
        out << banner << '\n';
    }
    return config.playable ? 0 : EXIT_UNPLAYABLE;
}

}  // namespace

const Subcommand CHECK_COMMAND{
    .name = "check",
    .usage = "check [--content DIR]",
    .summary = "Loads the content as the game does, prints every content error and warning (one a line) and exits "
               "0 when the content is playable, 1 when not.",
    .run = run_check,
};

}  // namespace dd::sim
