// What the player hears when progress stops reaching the disk: a folder that cannot be written would otherwise
// play on in silence and lose everything at the next start.
#include <cstdio>

#include <fmt/format.h>

#include "services/game_sim.h"

namespace dd {

bool GameSim::_report_saves() {
    bool newest = true;
    for (const bool saved : _writer.take_outcomes()) newest = _report_save(saved);
    return newest;
}

bool GameSim::_report_save(bool saved) {
    if (saved) {
        _save_failure_told = false;
        return true;
    }
    if (_save_failure_told) return false;
    _save_failure_told = true;
    const std::string message =
        fmt::format("Progress cannot be saved: {} cannot be written.", _saves.directory().string());
    std::fprintf(stderr, "%s\n", message.c_str());
    _notify(message, NoticeKind::bad);
    return false;
}

}  // namespace dd
