// The recording mixer's calls, each written down as one line before the silent mixer handles it.
#include "platform/recording_mixer.h"

#include <fmt/format.h>

namespace dd {

int RecordingMixer::add_channel(std::string_view name) {
    // The base call goes first because its result is part of the line; a refused channel is
    // written with -1.
    const int channel = SilentMixer::add_channel(name);
    calls_.push_back(fmt::format("add_channel {} {}", name, channel));
    return channel;
}

void RecordingMixer::set_channel_send(int channel, std::string_view target) {
    SilentMixer::set_channel_send(channel, target);
    // Writes the target that was asked for, not one read back from the mixer.
    calls_.push_back(fmt::format("send {} {}", channel_name(channel), target));
}

void RecordingMixer::set_channel_mute(int channel, bool muted) {
    SilentMixer::set_channel_mute(channel, muted);
    calls_.push_back(fmt::format("mute {} {}", channel_name(channel), muted ? "on" : "off"));
}

void RecordingMixer::set_channel_volume_db(int channel, double db) {
    SilentMixer::set_channel_volume_db(channel, db);
    // Two decimals are always written, so -3.1 reads "-3.10".
    calls_.push_back(fmt::format("volume {} {:.2f}", channel_name(channel), db));
}

BufferId RecordingMixer::add_buffer(std::string_view name, const SoundBuffer& sound) {
    const BufferId buffer = SilentMixer::add_buffer(name, sound);
    // The size is in frames, not bytes: one second of sound reads 22050.
    calls_.push_back(fmt::format("add_buffer {} {}", name, sound.frames()));
    return buffer;
}

VoiceId RecordingMixer::add_voice(int channel) {
    const VoiceId voice = SilentMixer::add_voice(channel);
    calls_.push_back(fmt::format("add_voice {} {}", static_cast<int>(voice), channel_name(channel)));
    return voice;
}

void RecordingMixer::set_voice_buffer(VoiceId voice, BufferId buffer) {
    SilentMixer::set_voice_buffer(voice, buffer);
    // The name is read back after the base call, so when the buffer is refused the line shows the
    // one the voice still has.
    calls_.push_back(fmt::format("set_buffer {} {}", static_cast<int>(voice), voice_buffer_name(voice)));
}

void RecordingMixer::play(VoiceId voice) {
    SilentMixer::play(voice);
    calls_.push_back(fmt::format("play {} {}", static_cast<int>(voice), voice_buffer_name(voice)));
    // Kept apart from the text lines so that `started_on` need not parse them. A voice without a
    // buffer is noted too, with an empty name, and a bad handle gets NO_CHANNEL.
    started_.push_back(Start{voice_channel(voice), voice_buffer_name(voice)});
}

void RecordingMixer::stop(VoiceId voice) {
    SilentMixer::stop(voice);
    calls_.push_back(fmt::format("stop {}", static_cast<int>(voice)));
}

std::vector<std::string> RecordingMixer::started_on(std::string_view channel) const {
    const int wanted = find_channel(channel);
    std::vector<std::string> names;
    for (const Start& start : started_) {
        // An unknown name gives NO_CHANNEL, which is also what a start on a bad handle stored;
        // without the second test those starts would be listed for any unknown name.
        if (start.channel == wanted && wanted != NO_CHANNEL) names.push_back(start.sound);
    }
    return names;
}

}  // namespace dd
