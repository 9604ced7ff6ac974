// OpenAlMixer: the real mixer, with AL sources as voices and channels as gain groups.
#pragma once
#include <memory>
#include <vector>

#include "platform/channel_mixer.h"

namespace dd {

// The real mixer on OpenAL Soft. A voice is an AL source, a buffer is uploaded once as 16-bit mono at 22050 Hz,
// and a channel is a gain group: each source's gain is the effective gain of its channel ("Master" included).
// Only one may be open at a time, since it owns the process's current AL context.
class OpenAlMixer final : public ChannelMixer {
public:
    // Opens the default audio device, with the audio back ends' own messages quieted. When no device opens or
    // no context can be made, prints NO_DEVICE_LINE on standard error and gives a silent mixer that keeps every
    // channel's state instead, so the game runs the same without sound.
    static std::unique_ptr<Mixer> open();
    static constexpr const char* NO_DEVICE_LINE = "No sound device; playing silently.\n";

    ~OpenAlMixer() override;
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;

    int add_channel(std::string_view name) override;
    void set_channel_send(int channel, std::string_view target) override;
    void set_channel_mute(int channel, bool muted) override;
    void set_channel_volume_db(int channel, double db) override;

    BufferId add_buffer(std::string_view name, const SoundBuffer& sound) override;
    VoiceId add_voice(int channel) override;
    void set_voice_buffer(VoiceId voice, BufferId buffer) override;
    void play(VoiceId voice) override;
    void stop(VoiceId voice) override;
    bool is_playing(VoiceId voice) const override;

private:
    struct Device;
    struct Buffer {
        unsigned id = 0;
        bool loops = false;
    };
    struct Voice {
        unsigned source = 0;
        int channel = NO_CHANNEL;
    };

    explicit OpenAlMixer(std::unique_ptr<Device> device);
    const Voice* find(VoiceId voice) const;
    void apply_gains() const;

    std::unique_ptr<Device> device_;
    std::vector<Buffer> buffers_;
    std::vector<Voice> voices_;
};

}  // namespace dd
