// Time: frames as the runtime runs them, absences without frames, and the runtime's lifecycle events.
#include <array>
#include <cmath>
#include <utility>

#include "tools/command_table.h"
#include "tools/sim_session.h"

namespace dd::sim {
namespace {

// Keeps the microsecond clock far from overflowing: about 31,700 years in one run.
constexpr double MAX_RUN_SECONDS = 1e12;

const std::array<std::pair<const char*, LifecycleEvent>, 7> LIFECYCLE_EVENTS = {{
    {"close", LifecycleEvent::close_requested},
    {"pause", LifecycleEvent::app_paused},
    {"resume", LifecycleEvent::app_resumed},
    {"focus_out", LifecycleEvent::window_focus_lost},
    {"focus_in", LifecycleEvent::window_focus_gained},
    {"app_focus_out", LifecycleEvent::app_focus_lost},
    {"app_focus_in", LifecycleEvent::app_focus_gained},
}};

std::vector<std::string> lifecycle_names() {
    std::vector<std::string> names;
    for (const auto& [name, event] : LIFECYCLE_EVENTS) names.emplace_back(name);
    return names;
}

// The clocks never move backwards, so only a positive time counts towards the bound.
std::optional<std::string> beyond_clock_bound(SimSession& session, double seconds, std::int64_t times) {
    const double since_boot = static_cast<double>(session.clock().monotonic_us()) / 1e6;
    if (seconds <= 0.0 || since_boot + seconds * static_cast<double>(times) <= MAX_RUN_SECONDS) return std::nullopt;
    return "The clocks can move at most 1e12 seconds in one run; this command would pass that.";
}

// A frame's time has passed when its handler runs.
void run_frame(SimSession& session, double delta) {
    session.clock().advance(delta);
    session.game().frame(delta);
}

CommandOutcome frame(SimSession& session, const Json& command) {
    const double delta = number_argument(command, "delta");
    if (auto problem = beyond_clock_bound(session, delta, 1)) return CommandOutcome::refused(std::move(*problem));
    run_frame(session, delta);
    return {};
}

CommandOutcome frames(SimSession& session, const Json& command) {
    const double delta = number_argument(command, "delta");
    const std::int64_t count = whole_argument(command, "count");
    if (auto problem = beyond_clock_bound(session, delta, count)) return CommandOutcome::refused(std::move(*problem));
    for (std::int64_t i = 0; i < count; ++i) run_frame(session, delta);
    return {};
}

CommandOutcome advance(SimSession& session, const Json& command) {
    const double seconds = number_argument(command, "seconds");
    if (auto problem = beyond_clock_bound(session, seconds, 1)) return CommandOutcome::refused(std::move(*problem));
    session.clock().advance(seconds);
    return {};
}

// The machine sleeps: the wall clock moves, the monotonic clock stands still, and no frame runs. A negative time
// is the device's clock set back, in whole seconds, never before 1970.
CommandOutcome sleep(SimSession& session, const Json& command) {
    const double seconds = number_argument(command, "seconds");
    if (auto problem = beyond_clock_bound(session, seconds, 1)) return CommandOutcome::refused(std::move(*problem));
    if (seconds >= 0.0) {
        session.clock().advance_wall(seconds);
        return {};
    }
    const double now = static_cast<double>(session.clock().unix_seconds());
    if (now + seconds < 0.0) return CommandOutcome::refused("The wall clock cannot be set back before 1970.");
    session.clock().jump_wall(-std::llround(-seconds));
    return {};
}

CommandOutcome lifecycle(SimSession& session, const Json& command) {
    const std::string& name = text_argument(command, "event");
    for (const auto& [event_name, event] : LIFECYCLE_EVENTS) {
        if (name == event_name) session.game().on_lifecycle(event);
    }
    return {};
}

}  // namespace

void add_time_commands(CommandTable& table) {
    table["frame"] = {{{"delta", ArgumentKind::number}}, frame};
    table["frames"] = {{{"delta", ArgumentKind::number}, {"count", ArgumentKind::count}}, frames};
    table["advance"] = {{{"seconds", ArgumentKind::number}}, advance};
    table["sleep"] = {{{"seconds", ArgumentKind::number}}, sleep};
    table["lifecycle"] = {{{"event", ArgumentKind::text, lifecycle_names()}}, lifecycle};
}

}  // namespace dd::sim
