// What the player hears when progress stops reaching the disk: a folder that cannot be written would otherwise
// play on in silence and lose everything at the next start.
#include <cstdio>

#include <fmt/format.h>

#include "services/game_sim.h"

namespace dd {

bool GameSim::_report_saves() {
    bool newest = true;
    for (const bool saved : writer_.take_outcomes()) newest = _report_save(saved);
    return newest;
}

bool GameSim::_report_save(bool saved) {
    if (saved) {
        save_failure_told_ = false;
        return true;
    }
    if (save_failure_told_) return false;
    save_failure_told_ = true;
    const std::string message =
        fmt::format("Progress cannot be saved: {} cannot be written.", saves_.directory().string());
    std::fprintf(stderr, "%s\n", message.c_str());
    _notify(message, NoticeKind::bad);
    return false;
}

}  // namespace dd
