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

// The services start in the game's order: catalogue, save store, sound board, game.
SimSession::SimSession(const SessionOptions& options)
    : clock_(options.now), environment_(driver_environment(options)) {
    config_ = std::make_unique<ConfigDatabase>(options.content_root);
    config_->load_all();
    saves_ = std::make_unique<SaveSystem>(environment_, clock_);
    sound_ = std::make_unique<SoundBoard>(mixer_, clock_);
    game_ = std::make_unique<GameSim>(*config_, *saves_, *sound_, clock_, [this] { quit_requested_ = true; });

    game_->notice.connect([this](const std::string& message, const std::string& kind) {
        notices_.push_back({{"message", message}, {"kind", kind}});
        signals_.push_back("notice");
    });
    game_->state_changed.connect([this] { signals_.push_back("state_changed"); });
    game_->caps_changed.connect([this] { signals_.push_back("caps_changed"); });
    game_->offline_ready.connect([this](const OfflineReport& report) {
        offline_ready_ = report_json(report);
        signals_.push_back("offline_ready");
    });
    mixer_.clear();  // the board's start-up is not a sound the player hears
}

Json SimSession::boot() {
    game_->start();
    Json line{{"event", "boot"},
              {"data_dir", environment_.data_dir.string()},
              {"save_dir", saves_->directory().string()},
              {"ready_for_play", game_->state().ready_for_play},
              {"simulation_enabled", game_->state().simulation_enabled},
              {"test_mode", game_->state().test_mode},
              {"startup_note", game_->state().startup_note}};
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
    Json answer{{"cmd", name}, {"result", std::move(outcome.result)}};
    _take_events(answer);
    return answer;
}

void SimSession::_take_events(Json& answer) {
    Json sounds = Json::array();
    for (const std::string& sound : mixer_.started_on("SFX")) sounds.push_back(sound);
    mixer_.clear();
    answer["notices"] = std::exchange(notices_, Json::array());
    answer["sounds"] = std::move(sounds);
    answer["signals"] = std::exchange(signals_, Json::array());
    answer["offline_ready"] = std::exchange(offline_ready_, nullptr);
}

}  // namespace dd::sim
