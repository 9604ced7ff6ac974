// Starting the sound board's channels and voices, playing effects under their cooldowns, and setting the levels.
#include "services/sound_board.h"

#include <algorithm>
#include <cmath>

#include "services/sound_bank.h"

namespace dd {

namespace {

// Levels at or below this are silence: the channel is muted rather than set to a huge negative decibel value.
constexpr double SILENCE = 0.001;
// Far beyond any cooldown the game passes, and still exact as whole milliseconds.
constexpr double LONGEST_COOLDOWN_MS = 1e12;

// NaN is caught first because its comparisons are all false, so std::clamp would hand it back
// unchanged.
double clamp_level(double value) {
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

// Turns seconds into whole milliseconds, so 0.05 becomes 50. The negated test sends NaN to 0 along
// with zero and negative values, and the cap keeps an infinite cooldown within what the cast can
// hold.
std::int64_t cooldown_ms(double cooldown) {
    if (!(cooldown > 0.0)) return 0;
    return static_cast<std::int64_t>(std::min(cooldown * 1000.0, LONGEST_COOLDOWN_MS));
}

}  // namespace

SoundBoard::SoundBoard(Mixer& mixer, const Clock& clock) : _mixer(mixer), _clock(clock) {
    _ensure_bus("Music");
    _ensure_bus("SFX");
    for (NamedSound& named : render_sound_bank()) {
        const BufferId buffer = _mixer.add_buffer(named.name, named.sound);
        // The name is moved only after add_buffer has read it.
        _streams.emplace(std::move(named.name), Stream{std::move(named.sound), buffer, 0});
    }
    const int sfx = _mixer.find_channel("SFX");
    for (VoiceId& voice : _sfx_players) voice = _mixer.add_voice(sfx);
    _music = _mixer.add_voice(_mixer.find_channel("Music"));
    // The lookup is not checked because the bank always holds "hum"; it must follow the loop that
    // fills _streams.
    _mixer.set_voice_buffer(_music, _streams.find("hum")->second.buffer);
    set_sfx_linear(sfx_volume);
    // Replaces the default music_volume with 0, so the hum waits for a later call with an audible
    // level.
    set_music_linear(0.0);
}

void SoundBoard::play(std::string_view sample_name, double cooldown) {
    if (muted || sample_name == "hum") return;
    const auto found = _streams.find(sample_name);
    if (found == _streams.end()) return;
    Stream& stream = found->second;

    const std::int64_t now = _clock.monotonic_ms();
    // With a 50 ms cooldown, a sound played at 1000 is refused up to 1049 and plays again at 1050.
    // A refused call leaves the stored time alone, so repeated requests do not extend the wait.
    if (stream.last_played_ms + cooldown_ms(cooldown) > now) return;
    stream.last_played_ms = now;

    const VoiceId voice = _sfx_players[static_cast<std::size_t>(_next_player)];
    // Turns run 0, 1, 2, 3, 0: a fifth effect takes the first voice again, whether or not it has
    // finished.
    _next_player = (_next_player + 1) % EFFECT_VOICES;
    _mixer.set_voice_buffer(voice, stream.buffer);
    _mixer.play(voice);
}

void SoundBoard::set_sfx_linear(double value) {
    sfx_volume = clamp_level(value);
    const int channel = _mixer.find_channel("SFX");
    if (channel == Mixer::NO_CHANNEL) return;
    _apply_level(channel, sfx_volume, muted || sfx_volume <= SILENCE);
}

// The clamped level is stored even when the channel is absent. Silence stops the hum's voice, and
// an audible level starts it only if it is not already playing, so changing the volume does not
// restart the loop.
void SoundBoard::set_music_linear(double value) {
    music_volume = clamp_level(value);
    const int channel = _mixer.find_channel("Music");
    if (channel == Mixer::NO_CHANNEL) return;
    const bool silent = muted || music_volume <= SILENCE;
    _apply_level(channel, music_volume, silent);
    if (silent) {
        _mixer.stop(_music);
    } else if (!_mixer.is_playing(_music)) {
        _mixer.play(_music);
    }
}

const SoundBuffer* SoundBoard::sound(std::string_view name) const {
    const auto found = _streams.find(name);
    return found == _streams.end() ? nullptr : &found->second.sound;
}

int SoundBoard::_ensure_bus(std::string_view name) {
    if (const int existing = _mixer.find_channel(name); existing != Mixer::NO_CHANNEL) return existing;
    const int added = _mixer.add_channel(name);
    if (added != Mixer::NO_CHANNEL) _mixer.set_channel_send(added, "Master");
    return added;
}

void SoundBoard::_apply_level(int channel, double level, bool silent) {
    _mixer.set_channel_mute(channel, silent);
    // A level of 1.0 gives 0 dB and 0.5 about -6 dB. The logarithm of 0 would be minus infinity,
    // so near-silent levels rely on the mute alone.
    if (level > SILENCE) _mixer.set_channel_volume_db(channel, 20.0 * std::log10(level));
}

}  // namespace dd
