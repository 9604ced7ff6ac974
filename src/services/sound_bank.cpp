// The tones, chords and sweep of the seven effects, and the looping hum.
#include "services/sound_bank.h"

#include "services/sound_synth.h"

#include <utility>

namespace dd {

// Builds a fresh vector at each call, pairing the names SoundBoard looks up with buffers that
// render fills by sampling a wave under a falling envelope. Just the sweep needs the duration, to
// know how far its slide has come; the other waves ignore it.
std::vector<NamedSound> render_sound_bank() {
    using namespace synth;
    std::vector<NamedSound> bank;
    bank.push_back({"click", render(0.04, 0.2, [](double t, double) { return tone(740, t); })});
    bank.push_back({"buy", render(0.09, 0.28, [](double t, double) { return tone(520, t); })});
    bank.push_back({"deny", render(0.12, 0.22, [](double t, double) { return tone(140, t); })});
    bank.push_back({"collect", render(0.06, 0.18, [](double t, double) { return tone(660, t); })});
    bank.push_back({"hire", render(0.16, 0.24, [](double t, double) { return chord({440, 660}, t); })});
    bank.push_back({"upgrade", render(0.18, 0.22, [](double t, double) { return chord({392, 523, 659}, t); })});
    bank.push_back({"prestige", render(0.45, 0.2, [](double t, double duration) { return sweep(180, 720, t, duration); })});

    SoundBuffer hum_sound = render(2.0, 0.12, [](double t, double) { return hum(t); });
    // 2.0 s at 22050 frames a second loops over 44100 frames, counted before the buffer is moved
    // away.
    hum_sound.loop = SoundBuffer::Loop{0, hum_sound.frames()};
    bank.push_back({"hum", std::move(hum_sound)});
    return bank;
}

}  // namespace dd
