// The silent mixer's buffers and voices, and whether each voice is playing.
#include "platform/silent_mixer.h"

#include <utility>

namespace dd {

BufferId SilentMixer::add_buffer(std::string_view name, const SoundBuffer&) {
    // Only the name is kept. The handle is its index, so adding the same name twice gives two
    // handles.
    buffer_names_.emplace_back(name);
    return static_cast<BufferId>(buffer_names_.size() - 1);
}

VoiceId SilentMixer::add_voice(int channel) {
    // A new voice has no buffer (-1) and is not playing; the channel is stored unchecked.
    voices_.push_back(Voice{channel, -1, false});
    return static_cast<VoiceId>(voices_.size() - 1);
}

void SilentMixer::set_voice_buffer(VoiceId voice, BufferId buffer) {
    const int index = static_cast<int>(buffer);
    // A bad buffer handle changes nothing, so a playing voice plays on with its old buffer.
    if (Voice* v = find(voice); v && index >= 0 && index < static_cast<int>(buffer_names_.size())) {
        v->buffer = index;
        v->playing = false;
    }
}

void SilentMixer::play(VoiceId voice) {
    // A voice without a buffer cannot start, so `is_playing` stays false for it.
    if (Voice* v = find(voice); v && v->buffer >= 0) v->playing = true;
}

void SilentMixer::stop(VoiceId voice) {
    if (Voice* v = find(voice)) v->playing = false;
}

bool SilentMixer::is_playing(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && v->playing;
}

int SilentMixer::voice_channel(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->channel : NO_CHANNEL;
}

std::string SilentMixer::voice_buffer_name(VoiceId voice) const {
    const Voice* v = find(voice);
    return v && v->buffer >= 0 ? buffer_names_[static_cast<std::size_t>(v->buffer)] : std::string();
}

SilentMixer::Voice* SilentMixer::find(VoiceId voice) {
    // `as_const` picks the const overload; without it this would call itself forever. Casting the
    // const away is valid because the object is not const here.
    return const_cast<Voice*>(std::as_const(*this).find(voice));
}

const SilentMixer::Voice* SilentMixer::find(VoiceId voice) const {
    // A handle of -1 becomes the largest unsigned value, so one comparison rejects negative and
    // too large handles alike.
    const auto index = static_cast<std::size_t>(voice);
    return index < voices_.size() ? &voices_[index] : nullptr;
}

}  // namespace dd
