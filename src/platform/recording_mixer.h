// RecordingMixer: a silent mixer that writes down every call that changes something, for tests and the driver.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/silent_mixer.h"

namespace dd {

// A silent mixer that also writes down every call that changes something, in order, for tests and the
// headless driver. Entries read like "mute SFX on", "volume SFX -3.10", "play 2 buy", "stop 4".
class RecordingMixer final : public SilentMixer {
public:
    int add_channel(std::string_view name) override;
    void set_channel_send(int channel, std::string_view target) override;
    void set_channel_mute(int channel, bool muted) override;
    void set_channel_volume_db(int channel, double db) override;

    BufferId add_buffer(std::string_view name, const SoundBuffer& sound) override;
    VoiceId add_voice(int channel) override;
    void set_voice_buffer(VoiceId voice, BufferId buffer) override;
    void play(VoiceId voice) override;
    void stop(VoiceId voice) override;

    const std::vector<std::string>& calls() const { return calls_; }
    // Buffer names started on voices of that channel since the last clear, in order.
    std::vector<std::string> started_on(std::string_view channel) const;
    void clear() { calls_.clear(); started_.clear(); }

private:
    struct Start {
        int channel;
        std::string sound;
    };

    std::vector<std::string> calls_;
    std::vector<Start> started_;
};

}  // namespace dd
