// The event log's listeners on the game's signals and the recording mixer's effects.
#include "services/event_log.h"

namespace dd {

// The listeners capture this, so the log must keep its address and stay alive while the game can
// still emit. The mixer is borrowed and may be null.
EventLog::EventLog(GameSim& game, RecordingMixer* mixer) : mixer_(mixer) {
    game.notice.connect([this](const std::string& message, NoticeKind kind) {
        // Each notice goes into both lists, so signals_ keeps its order relative to the other
        // signals.
        notices_.push_back({message, notice_kind_name(kind)});
        signals_.emplace_back("notice");
    });
    game.state_changed.connect([this] { signals_.emplace_back("state_changed"); });
    game.caps_changed.connect([this] { signals_.emplace_back("caps_changed"); });
    game.offline_ready.connect([this](const OfflineReport& report) {
        offline_reports_.push_back(report);
        signals_.emplace_back("offline_ready");
    });
}

std::vector<std::string> EventLog::sounds() const {
    return mixer_ != nullptr ? mixer_->started_on("SFX") : std::vector<std::string>{};
}

// Also clears the mixer's own record, which affects anyone else reading it.
void EventLog::forget() {
    notices_.clear();
    signals_.clear();
    offline_reports_.clear();
    if (mixer_ != nullptr) mixer_->clear();
}

}  // namespace dd
