// SoundBoard: the game's effects on four voices taken in turn, the looping hum, and the SFX and Music levels.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/mixer.h"

namespace dd {

// The game's only source of sound: eight sounds synthesised at start, seven effects played by name on four voices
// taken in turn with a per-name cooldown, and a looping hum on a music voice. Two linear levels drive the
// "SFX" and "Music" channels.
class SoundBoard {
public:
    static constexpr int EFFECT_VOICES = 4;
    static constexpr double DEFAULT_COOLDOWN = 0.05;

    // Runs the start-up: channels, sounds, voices, then the effects level and a silent music level.
    SoundBoard(Mixer& mixer, const Clock& clock);
    SoundBoard(const SoundBoard&) = delete;
    SoundBoard& operator=(const SoundBoard&) = delete;

    // Plays an effect by name unless muted, unknown, "hum", or within that name's cooldown (seconds).
    void play(std::string_view sample_name, double cooldown = DEFAULT_COOLDOWN);
    void set_sfx_linear(double value);
    void set_music_linear(double value);

    // The synthesised sound of that name, or nullptr.
    const SoundBuffer* sound(std::string_view name) const;

    // Written by the game; takes effect in `play` at once and on the channels at the next setter call.
    bool muted = false;
    double sfx_volume = 0.7;
    double music_volume = 0.25;

private:
    struct Stream {
        SoundBuffer sound;
        BufferId buffer{};
        std::int64_t last_played_ms = 0;
    };

    int _ensure_bus(std::string_view name);
    void _apply_level(int channel, double level, bool silent);

    Mixer& _mixer;
    const Clock& _clock;
    std::map<std::string, Stream, std::less<>> _streams;
    std::array<VoiceId, EFFECT_VOICES> _sfx_players{};
    VoiceId _music{};
    int _next_player = 0;
};

}  // namespace dd
