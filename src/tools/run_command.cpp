// "run": reads its options, boots a session on a fake clock and answers one JSON command a line.
#include "tools/run_command.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <variant>

#include "platform/fresh_data_dir.h"
#include "tools/arguments.h"
#include "tools/command_table.h"
#include "tools/content_root.h"
#include "tools/help_text.h"
#include "tools/interrupt.h"
#include "tools/sim_session.h"

namespace dd::sim {
namespace {

// Whole Unix seconds the wall clock may start at: far enough to test any date, near enough that moving the
// clocks cannot overflow them.
constexpr std::int64_t MAX_NOW = 1'000'000'000'000;

std::optional<std::int64_t> read_now(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || value < 0 || value > MAX_NOW) return std::nullopt;
    return value;
}

std::int64_t real_unix_seconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

void print_line(std::ostream& out, const Json& line) {
    out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

// Everything the run needs before the services start, or the sentence that refuses the arguments.
struct RunSetup {
    SessionOptions session;
    std::optional<std::ifstream> script;  // absent: standard input
    bool remove_data_dir = false;         // the driver made the data folder, and --keep was not given
};

std::variant<RunSetup, std::string> setup_from(const ParsedArguments& options) {
    RunSetup setup;
    setup.session.content_root = content_root(options.option("--content"));
    std::error_code error;
    if (!std::filesystem::is_directory(setup.session.content_root, error))
        return "No content folder at " + setup.session.content_root.string() + ".";

    setup.session.now = real_unix_seconds();
    if (const auto now = options.option("--now")) {
        const auto value = read_now(*now);
        if (!value) return "--now needs whole Unix seconds from 0 to " + std::to_string(MAX_NOW) + ".";
        setup.session.now = *value;
    }

    const bool from_file = !options.positional.empty() && options.positional.front() != "-";
    if (from_file) {
        const std::string& path = options.positional.front();
        setup.script.emplace(path);
        if (!*setup.script) return "The script " + path + " cannot be read.";
    }

    // Made last, so that a refused start leaves no empty folder behind.
    if (const auto data_dir = options.option("--data-dir")) {
        setup.session.data_dir = *data_dir;
    } else {
        const auto fresh = fresh_data_dir("dustmarch-sim");
        if (!fresh) return std::string("No temporary data folder could be made; give one with --data-dir.");
        setup.session.data_dir = *fresh;
        setup.remove_data_dir = !options.flags.contains("--keep");
    }

    setup.session.test = options.flags.contains("--test");
    if (const char* variable = std::getenv("EMBERVALE_TEST")) setup.session.embervale_test = variable;
    return setup;
}

// 0 at the end of the input or after a close that quits; 128 and the signal's number when one ended the run.
int drive(SimSession& session, std::istream& script, std::ostream& out) {
    print_line(out, session.boot());
    std::string line;
    while (!session.quit_requested() && !interrupting_signal() && std::getline(script, line)) {
        if (const auto answer = session.answer(line)) print_line(out, *answer);
    }
    return interrupting_signal() ? 128 + interrupting_signal() : 0;
}

int run_run(Arguments arguments, std::ostream& out, std::ostream& err) {
    const auto parsed = parse_arguments(
        arguments,
        {.value_options = {"--content", "--data-dir", "--now"}, .flag_options = {"--test", "--keep"}, .max_positional = 1});
    if (const auto* reason = std::get_if<std::string>(&parsed)) {
        err << *reason << '\n';
        return EXIT_BAD_ARGUMENTS;
    }
    const auto& options = std::get<ParsedArguments>(parsed);
    if (options.help) {
        out << "usage: dustmarch-sim " << RUN_COMMAND.usage << '\n' << wrapped(RUN_COMMAND.summary)
            << "  --content DIR    the content root (default: " << content_root(std::nullopt).string() << ")\n"
            << "  --data-dir DIR   the save folder (default: a fresh temporary folder, removed at the end)\n"
               "  --now UNIX       the wall clock at boot in whole Unix seconds (default: the real time)\n"
               "  --test           isolated mode, as EMBERVALE_TEST=1 does: the saves go to a fresh folder under\n"
               "                   test_sessions/ of the save folder, and the game never runs by itself\n"
               "  --keep           keeps the temporary folder\n"
               "  SCRIPT           the file of commands, one JSON object a line (default, or -: standard input)\n"
               "\ncommands:\n"
            << command_reference() << "A member in [brackets] may be left out.\n";
        return 0;
    }
    auto setup = setup_from(options);
    if (const auto* reason = std::get_if<std::string>(&setup)) {
        err << *reason << '\n';
        return EXIT_BAD_ARGUMENTS;
    }
    RunSetup& run = std::get<RunSetup>(setup);
    end_input_on_interrupt();
    const int code = [&] {
        SimSession session(run.session);
        return drive(session, run.script ? static_cast<std::istream&>(*run.script) : std::cin, out);
    }();
    // Only after the services are gone: the game saves into the folder until its last moment.
    if (run.remove_data_dir) {
        std::error_code ignored;
        std::filesystem::remove_all(run.session.data_dir, ignored);
    }
    return code;
}

}  // namespace

const Subcommand RUN_COMMAND{
    .name = "run",
    .usage = "run [--content DIR] [--data-dir DIR] [--now UNIX] [--test] [--keep] [SCRIPT]",
    .summary = "Starts the game's services on a fake clock and a recording mixer, prints a boot line naming the "
               "save folder, then answers each JSON command of SCRIPT or standard input with one JSON line.",
    .run = run_run,
};

}  // namespace dd::sim
