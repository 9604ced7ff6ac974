// EventLog: every notice, signal, offline report and sound a game sent out, in order.
#pragma once
// What a game sent out, in order: the record the headless driver answers from, the tests check and the balance
// bot reads. Attach it after building the services and before starting the game, so the boot is recorded too.
#include <string>
#include <vector>

#include "platform/recording_mixer.h"
#include "services/game_records.h"
#include "services/game_sim.h"

namespace dd {

class EventLog {
public:
    struct Notice {
        std::string message;
        std::string kind;
        bool operator==(const Notice&) const = default;
    };

    // The sounds are read from the mixer when it records; with none there are never any.
    explicit EventLog(GameSim& game, RecordingMixer* mixer = nullptr);
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    const std::vector<Notice>& notices() const { return notices_; }
    // Every signal by name, in order, a notice's "notice" too.
    const std::vector<std::string>& signals() const { return signals_; }
    const std::vector<OfflineReport>& offline_reports() const { return offline_reports_; }
    // The effect sounds the board started since the last forget().
    std::vector<std::string> sounds() const;
    // Starts a fresh record.
    void forget();

private:
    RecordingMixer* mixer_;
    std::vector<Notice> notices_;
    std::vector<std::string> signals_;
    std::vector<OfflineReport> offline_reports_;
};

}  // namespace dd
