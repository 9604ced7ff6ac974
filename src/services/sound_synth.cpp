// Rendering a wave to 16-bit PCM under a linear decay, and the square, chord, sweep and hum waves.
#include "services/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dd::synth {

namespace {

void store(SoundBuffer& sound, int frame, double level) {
    const auto value = static_cast<std::int16_t>(std::clamp(level, -1.0, 1.0) * 32767.0);
    const auto bits = static_cast<std::uint16_t>(value);
    const auto at = static_cast<std::size_t>(frame) * 2;
    sound.bytes[at] = static_cast<std::uint8_t>(bits & 0xFF);
    sound.bytes[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

}  // namespace

SoundBuffer render(double duration, double volume, const Wave& wave) {
    const int frames = std::max(1, static_cast<int>(SoundBuffer::RATE * duration));
    SoundBuffer sound;
    sound.bytes.resize(static_cast<std::size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / SoundBuffer::RATE;
        const double envelope = 1.0 - static_cast<double>(i) / frames;
        store(sound, i, wave(t, duration) * volume * envelope);
    }
    return sound;
}

double tone(double frequency, double t) {
    // sin(2*pi*p) >= 0 exactly in the first half of each period of p; the fraction is much cheaper than the sine.
    const double phase = frequency * t;
    return phase - std::floor(phase) <= 0.5 ? 1.0 : -1.0;
}

double chord(std::initializer_list<double> frequencies, double t) {
    double sum = 0.0;
    for (const double f : frequencies) sum += tone(f, t);
    return sum / static_cast<double>(frequencies.size());
}

double sweep(double from, double to, double t, double duration) {
    const double k = t / duration;
    return tone(from + (to - from) * k, t);
}

double hum(double t) {
    // 55 and 82.5 Hz are twice and three times 27.5 Hz, so one sine and cosine of that gives both:
    // sin(2a) = 2 sin(a) cos(a) and sin(3a) = 3 sin(a) - 4 sin(a)^3. Half the cost of two sines, where start-up spends most.
    const double a = 2.0 * std::numbers::pi * 27.5 * t;
    const double s = std::sin(a);
    const double c = std::cos(a);
    return 0.65 * (2.0 * s * c) + 0.35 * (3.0 * s - 4.0 * s * s * s);
}

}  // namespace dd::synth
