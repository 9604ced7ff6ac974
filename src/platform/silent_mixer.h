// SilentMixer: a mixer without sound that keeps every channel's and voice's state.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/channel_mixer.h"

namespace dd {

// A mixer that makes no sound but keeps every channel's and voice's state, so the game runs the same
// without an audio device. A started voice counts as playing until it is stopped or given another buffer.
class SilentMixer : public ChannelMixer {
public:
    BufferId add_buffer(std::string_view name, const SoundBuffer& sound) override;
    VoiceId add_voice(int channel) override;
    void set_voice_buffer(VoiceId voice, BufferId buffer) override;
    void play(VoiceId voice) override;
    void stop(VoiceId voice) override;
    bool is_playing(VoiceId voice) const override;

    // The voice's channel and the name of its buffer ("" when it has none or the handle is bad).
    int voice_channel(VoiceId voice) const;
    std::string voice_buffer_name(VoiceId voice) const;

private:
    struct Voice {
        int channel = NO_CHANNEL;
        int buffer = -1;
        bool playing = false;
    };

    Voice* find(VoiceId voice);
    const Voice* find(VoiceId voice) const;

    std::vector<std::string> buffer_names_;
    std::vector<Voice> voices_;
};

}  // namespace dd
