// Booting the driver's session, running each command from the table and adding the events it caused.
#include "tools/sim_session.h"

#include <utility>

#include "tools/answer_json.h"
#include "tools/command_table.h"
#include "tools/script_line.h"

namespace dd::sim {
namespace {

FixedEnvironment driver_environment(const SessionOptions& options) {
    FixedEnvironment environment;
    environment.data_dir = options.data_dir;
    // Only the driver's own --test and the real variable choose isolated mode: no runtime argument exists here.
    environment.args = {"dustmarch-sim"};
    if (options.test) environment.user_args = {"--test"};
    if (options.embervale_test) environment.variables = {{"EMBERVALE_TEST", *options.embervale_test}};
    return environment;
}

Json error_answer(std::string sentence) { return Json{{"error", std::move(sentence)}}; }

}  // namespace

// The services are built in the game's order and the log attached; boot() starts the game.
SimSession::SimSession(const SessionOptions& options)
    : clock_(options.now),
      environment_(driver_environment(options)),
      mixer_(new RecordingMixer),
      stack_(options.content_root, environment_, clock_, std::unique_ptr<Mixer>(mixer_),
             [this] { quit_requested_ = true; }),
      log_(stack_.game, mixer_) {
    log_.forget();  // the board's start-up is not a sound the player hears
}

Json SimSession::boot() {
    GameSim& game = stack_.game;
    game.start();
    Json line{{"event", "boot"},
              {"data_dir", environment_.data_dir.string()},
              {"save_dir", stack_.saves.directory().string()},
              {"ready_for_play", game.state().ready_for_play},
              {"simulation_enabled", game.state().simulation_enabled},
              {"test_mode", game.state().test_mode},
              {"startup_note", game.state().startup_note}};
    _take_events(line);
    return line;
}

std::optional<Json> SimSession::answer(std::string_view line) {
    ScriptLine parsed = read_script_line(line);
    if (parsed.blank) return std::nullopt;
    if (parsed.error) return error_answer(std::move(*parsed.error));
    return _run(parsed.command);
}

Json SimSession::_run(const Json& command) {
    const auto name_member = command.find("cmd");
    if (name_member == command.end() || !name_member->is_string())
        return error_answer("A command needs \"cmd\", a text naming it.");
    const std::string& name = name_member->get_ref<const std::string&>();
    const CommandTable& table = command_table();
    const auto found = table.find(name);
    if (found == table.end()) return error_answer("Unknown command \"" + name + "\"; " + command_names() + ".");
    if (auto problem = check_arguments(name, found->second, command)) return error_answer(std::move(*problem));

    CommandOutcome outcome = found->second.run(*this, command);
    if (outcome.error) return error_answer(std::move(*outcome.error));
    // The command's save is written, and a failed one told, before the answer, so every answer shows what its own
    // command caused, as when saves were written in place.
    game().settle_saves();
    Json answer{{"cmd", name}, {"result", std::move(outcome.result)}};
    _take_events(answer);
    return answer;
}

void SimSession::_take_events(Json& answer) {
    Json notices = Json::array();
    for (const EventLog::Notice& notice : log_.notices()) {
        notices.push_back({{"message", notice.message}, {"kind", notice.kind}});
    }
    const std::vector<OfflineReport>& reports = log_.offline_reports();
    answer["notices"] = std::move(notices);
    answer["sounds"] = log_.sounds();
    answer["signals"] = log_.signals();
    answer["offline_ready"] = reports.empty() ? Json(nullptr) : report_json(reports.back());
    log_.forget();
}

}  // namespace dd::sim
