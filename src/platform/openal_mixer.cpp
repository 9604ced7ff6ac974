// Opening the OpenAL device, uploading buffers, and the voices' gains and playing state under their channels.
#include "platform/openal_mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <cstdio>

#include "platform/openal_backend_logs.h"
#include "platform/silent_mixer.h"

namespace dd {

namespace {
constexpr ALfloat MAX_GAIN = 16.0f;  // +24 dB
}

// Owns the device and its context. Either may still be null when opening stopped halfway, and the
// destructor then frees just what was made.
struct OpenAlMixer::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Device() {
        if (context) {
            // The order matters: a context must not be current when it is destroyed, and a device
            // closes only once its contexts are gone.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<Mixer> OpenAlMixer::open() {
    quiet_audio_backend_logs();
    auto device = std::make_unique<Device>();
    device->device = alcOpenDevice(nullptr);
    if (device->device) device->context = alcCreateContext(device->device, nullptr);
    // On failure the local `device` goes out of scope here and releases whatever was opened.
    if (!device->context || alcMakeContextCurrent(device->context) != ALC_TRUE) {
        std::fputs(NO_DEVICE_LINE, stderr);
        return std::make_unique<SilentMixer>();
    }
    // The constructor is private, so `make_unique` cannot reach it.
    return std::unique_ptr<Mixer>(new OpenAlMixer(std::move(device)));
}

OpenAlMixer::OpenAlMixer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

OpenAlMixer::~OpenAlMixer() {
    // This body runs before the `device_` member is destroyed, so the context is still current for
    // these calls. Sources go first, because AL refuses to delete a buffer that a source still
    // holds.
    for (const Voice& voice : voices_) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (const Buffer& buffer : buffers_) alDeleteBuffers(1, &buffer.id);
}

int OpenAlMixer::add_channel(std::string_view name) {
    const int channel = ChannelMixer::add_channel(name);
    apply_gains();
    return channel;
}

void OpenAlMixer::set_channel_send(int channel, std::string_view target) {
    ChannelMixer::set_channel_send(channel, target);
    apply_gains();
}

void OpenAlMixer::set_channel_mute(int channel, bool muted) {
    ChannelMixer::set_channel_mute(channel, muted);
    apply_gains();
}

void OpenAlMixer::set_channel_volume_db(int channel, double db) {
    ChannelMixer::set_channel_volume_db(channel, db);
    apply_gains();
}

BufferId OpenAlMixer::add_buffer(std::string_view, const SoundBuffer& sound) {
    // The buffer's bytes are little-endian; AL takes samples in the host's order.
    std::vector<ALshort> samples(static_cast<std::size_t>(sound.frames()));
    for (int i = 0; i < sound.frames(); ++i) samples[static_cast<std::size_t>(i)] = sound.sample(i);

    Buffer buffer;
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, AL_FORMAT_MONO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(ALshort)),
                 SoundBuffer::RATE);
    if (sound.loop) {
        buffer.loops = true;
        // A loop over all frames is what AL_LOOPING does by itself. A partial one, such as frames
        // 200 to 1000 of 1000, needs the extension; without it the whole buffer repeats.
        const bool whole = sound.loop->begin == 0 && sound.loop->end == sound.frames();
        if (!whole && alIsExtensionPresent("AL_SOFT_loop_points")) {
            const ALint points[2] = {sound.loop->begin, sound.loop->end};
            // Loop points can be set only while no source holds the buffer, which is certain here
            // as its handle has not been given out yet.
            alBufferiv(buffer.id, AL_LOOP_POINTS_SOFT, points);
        }
    }
    alGetError();  // a buffer the device refused plays as silence
    buffers_.push_back(buffer);
    // The handle is the index in `buffers_`. Entries are never removed, so it stays valid for the
    // mixer's life.
    return static_cast<BufferId>(buffers_.size() - 1);
}

VoiceId OpenAlMixer::add_voice(int channel) {
    Voice voice;
    voice.channel = channel;
    alGenSources(1, &voice.source);
    // Sounds play at the listener, without distance or direction.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    // Channels may raise a level above 0 dB; the default cap of 1 would cut that off.
    alSourcef(voice.source, AL_MAX_GAIN, MAX_GAIN);
    // Reading the error clears it. A source that could not be made still gets its entry, so voice
    // handles keep counting up without gaps.
    alGetError();
    voices_.push_back(voice);
    // Has to follow the push, since it walks `voices_`; until then the new source has AL's default
    // gain of 1, not its channel's.
    apply_gains();
    return static_cast<VoiceId>(voices_.size() - 1);
}

void OpenAlMixer::set_voice_buffer(VoiceId voice, BufferId buffer) {
    const Voice* v = find(voice);
    const auto index = static_cast<std::size_t>(buffer);
    // A negative handle turns into a huge unsigned index, so the upper bound alone rejects it.
    if (!v || index >= buffers_.size()) return;
    // AL does not let a playing source change its buffer, so it is stopped first.
    alSourceStop(v->source);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffers_[index].id));
    // Looping belongs to the source in AL, so it is set on every change; otherwise the previous
    // buffer's setting would stay.
    alSourcei(v->source, AL_LOOPING, buffers_[index].loops ? AL_TRUE : AL_FALSE);
}

void OpenAlMixer::play(VoiceId voice) {
    // Playing a source that already plays restarts it from its first frame.
    if (const Voice* v = find(voice)) alSourcePlay(v->source);
}

void OpenAlMixer::stop(VoiceId voice) {
    if (const Voice* v = find(voice)) alSourceStop(v->source);
}

bool OpenAlMixer::is_playing(VoiceId voice) const {
    const Voice* v = find(voice);
    if (!v) return false;
    // Preset so that a failed query, which writes nothing, reads as not playing.
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// The pointer is good only until `add_voice` next grows `voices_`, so callers use it at once and
// do not keep it.
const OpenAlMixer::Voice* OpenAlMixer::find(VoiceId voice) const {
    const auto index = static_cast<std::size_t>(voice);
    return index < voices_.size() ? &voices_[index] : nullptr;
}

// Sets every voice, not just those on the changed channel, because a channel's volume or mute also
// reaches the channels that send to it. It changes AL's state and no member, hence const.
void OpenAlMixer::apply_gains() const {
    for (const Voice& voice : voices_) {
        alSourcef(voice.source, AL_GAIN, static_cast<ALfloat>(effective_gain(voice.channel)));
    }
}

}  // namespace dd
