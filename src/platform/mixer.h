// Mixer: the audio interface of named channels, voices and uploaded buffers, with their handles.
#pragma once
#include <string>
#include <string_view>

#include "platform/sound_buffer.h"

namespace dd {

// Handles given out by a mixer; they stay valid for the mixer's whole life.
enum class VoiceId : int {};
enum class BufferId : int {};

// The audio mixer: named channels by index, voices by handle, buffers uploaded once.
// Channel 0 is always "Master"; every other channel sends to a channel named by `set_channel_send`.
// A bad index or handle is ignored (queries answer a neutral value).
class Mixer {
public:
    static constexpr int NO_CHANNEL = -1;

    virtual ~Mixer() = default;

    virtual int channel_count() const = 0;
    // Index of the channel of that name, or NO_CHANNEL.
    virtual int find_channel(std::string_view name) const = 0;
    // Adds a channel at the end of the list and returns its index (the count before), or NO_CHANNEL when refused.
    virtual int add_channel(std::string_view name) = 0;
    virtual std::string channel_name(int channel) const = 0;
    virtual void set_channel_send(int channel, std::string_view target) = 0;
    virtual std::string channel_send(int channel) const = 0;
    virtual void set_channel_mute(int channel, bool muted) = 0;
    virtual bool channel_muted(int channel) const = 0;
    virtual void set_channel_volume_db(int channel, double db) = 0;
    virtual double channel_volume_db(int channel) const = 0;

    // Takes a copy of the sound; voices then refer to it by handle.
    virtual BufferId add_buffer(std::string_view name, const SoundBuffer& sound) = 0;
    virtual VoiceId add_voice(int channel) = 0;
    // Stops the voice and gives it the buffer (with the buffer's loop).
    virtual void set_voice_buffer(VoiceId voice, BufferId buffer) = 0;
    // Starts the voice's buffer from its first frame, cutting off what it was playing.
    virtual void play(VoiceId voice) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool is_playing(VoiceId voice) const = 0;
};

}  // namespace dd
