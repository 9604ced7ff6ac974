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
    return std::sin(2.0 * std::numbers::pi * frequency * t) >= 0.0 ? 1.0 : -1.0;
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
    return 0.65 * std::sin(2.0 * std::numbers::pi * 55.0 * t) + 0.35 * std::sin(2.0 * std::numbers::pi * 82.5 * t);
}

}  // namespace dd::synth
