// The synthesiser's waves: square tones, chords, sweeps, the hum, and rendering them under a decay.
#pragma once
#include <functional>
#include <initializer_list>

#include "platform/sound_buffer.h"

namespace dd::synth {

// A wave gives the level from -1 to 1 at time t seconds into a sound of the given duration.
using Wave = std::function<double(double t, double duration)>;

// Renders max(1, trunc(22050 * duration)) frames of wave * volume under a linear decay from 1 towards 0.
SoundBuffer render(double duration, double volume, const Wave& wave);

// Square waves: +1 where sin(2*pi*f*t) >= 0, else -1.
double tone(double frequency, double t);
// The mean of the square waves of each frequency.
double chord(std::initializer_list<double> frequencies, double t);
// A square wave whose frequency slides from `from` to `to` over the duration, applied to absolute time (no phase carry).
double sweep(double from, double to, double t, double duration);
// A smooth low drone of two sines, 55 and 82.5 Hz.
double hum(double t);

}  // namespace dd::synth
