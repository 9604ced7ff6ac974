// SimSession: the game's services on a hand-moved clock and a recording mixer, answering one command at a time.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"
#include "platform/environment.h"
#include "platform/manual_clock.h"
#include "platform/recording_mixer.h"
#include "services/event_log.h"
#include "services/game_sim.h"
#include "services/service_stack.h"
#include "tools/screen_models.h"

namespace dd::sim {

struct SessionOptions {
    std::filesystem::path content_root;
    std::filesystem::path data_dir;
    std::int64_t now = 0;  // the wall clock at boot, Unix seconds
    bool test = false;     // --test
    std::optional<std::string> embervale_test;  // the real EMBERVALE_TEST, passed through
};

// The game's four services on a hand-moved clock and a recording mixer, and a record of what each command caused.
class SimSession {
public:
    explicit SimSession(const SessionOptions& options);
    SimSession(const SimSession&) = delete;
    SimSession& operator=(const SimSession&) = delete;

    // Starts the game and answers with the boot line; call once, first.
    Json boot();
    // The answer to one script line, or nothing for a blank line.
    std::optional<Json> answer(std::string_view line);
    // The game asked the runtime to quit.
    bool quit_requested() const { return quit_requested_; }

    GameSim& game() { return stack_.game; }
    ManualClock& clock() { return clock_; }
    ScreenModels& screen() { return screen_; }

private:
    Json _run(const Json& command);
    // Fills in what the game sent out since the last call, and forgets it.
    void _take_events(Json& answer);

    ManualClock clock_;
    FixedEnvironment environment_;
    RecordingMixer* mixer_;  // owned by the stack
    ServiceStack stack_;
    EventLog log_;
    ScreenModels screen_{clock_};
    bool quit_requested_ = false;
};

}  // namespace dd::sim
