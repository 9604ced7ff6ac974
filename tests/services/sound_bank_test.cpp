/*
 * Renders the sound bank and checks the samples themselves, without playing anything. The bank
 * tests fix names, order, lengths and first samples, then take volume and decay out of a sound to
 * look at the bare wave, or count its sign changes to judge pitch. The last two tests call the
 * synth directly for clamping and for empty durations. The volumes and frequencies in the tables
 * repeat the figures the bank is rendered with, so retuning a sound means changing both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "services/sound_bank.h"
#include "services/sound_synth.h"

namespace dd {
namespace {

// An unknown name fails the test and yields an empty static buffer, which outlives the call as the
// returned reference needs.
const SoundBuffer& find_sound(const std::vector<NamedSound>& bank, const std::string& name) {
    for (const NamedSound& named : bank) {
        if (named.name == name) return named.sound;
    }
    ADD_FAILURE() << "no sound " << name;
    static const SoundBuffer none;
    return none;
}

// Looks at frames from up to but not including to. Zero counts as positive, so a wave that rests
// at zero after a positive sample adds no change. A tone changes sign twice per period.
int sign_changes(const SoundBuffer& sound, int from, int to) {
    int changes = 0;
    for (int i = from + 1; i < to; ++i) {
        if ((sound.sample(i) >= 0) != (sound.sample(i - 1) >= 0)) ++changes;
    }
    return changes;
}

// The wave's level at a frame, with the sound's volume and decay taken out.
double wave_level(const SoundBuffer& sound, int frame, double volume) {
    // Falls in a straight line from 1 at frame 0 towards 0 at the end; it is still above zero on
    // the last frame, so the division below holds for each valid frame.
    const double envelope = 1.0 - static_cast<double>(frame) / sound.frames();
    return sound.sample(frame) / (volume * envelope * 32767.0);
}

TEST(SoundBank, RendersEightSoundsWithTheirLengthsAndFirstSamples) {
    struct Case {
        std::string name;
        int frames;
        int first_sample;
    };
    // First samples are volume times 32767 with the fraction cut off: buy has 0.28 * 32767 =
    // 9174.76, stored as 9174. The hum starts from silence.
    const std::vector<Case> cases = {
        {"click", 882, 6553},    {"buy", 1984, 9174},     {"deny", 2646, 7208},      {"collect", 1323, 5898},
        {"hire", 3528, 7864},    {"upgrade", 3969, 7208}, {"prestige", 9922, 6553}, {"hum", 44100, 0},
    };
    const std::vector<NamedSound> bank = render_sound_bank();
    ASSERT_EQ(bank.size(), cases.size());
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(bank[i].name, cases[i].name);
        EXPECT_EQ(bank[i].sound.frames(), cases[i].frames);
        EXPECT_EQ(bank[i].sound.sample(0), cases[i].first_sample);
        EXPECT_EQ(bank[i].sound.loop.has_value(), cases[i].name == "hum");
        bytes += bank[i].sound.bytes.size();
    }
    // Two bytes a frame: the lengths above add up to 68354 frames, so 136708 bytes.
    EXPECT_EQ(bytes, 136708u);
}

TEST(SoundBank, TonesAreSquareWavesAtTheirFrequency) {
    struct Case {
        std::string name;
        double frequency;
        double volume;
    };
    const std::vector<NamedSound> bank = render_sound_bank();
    for (const Case& c : std::vector<Case>{{"click", 740, 0.2}, {"buy", 520, 0.28}, {"deny", 140, 0.22},
                                           {"collect", 660, 0.18}}) {
        SCOPED_TRACE(c.name);
        const SoundBuffer& sound = find_sound(bank, c.name);
        // Two changes per period: 740 Hz gives 1480 a second. The tolerance of 2 covers a period
        // cut off at the end.
        const double expected_changes = 2.0 * c.frequency * sound.frames() / SoundBuffer::RATE;
        EXPECT_NEAR(sign_changes(sound, 0, sound.frames()), expected_changes, 2.0);
        for (const int frame : {0, sound.frames() / 3, sound.frames() / 2}) {
            // A square wave is at full level in either half period, so only the size is compared,
            // not the sign.
            EXPECT_NEAR(std::abs(wave_level(sound, frame, c.volume)), 1.0, 0.01) << "frame " << frame;
        }
    }
}

TEST(SoundBank, ChordsTakeOnlyTheLevelsOfTheirNotes) {
    struct Case {
        std::string name;
        double volume;
        std::set<int> thirds;  // every level times three
    };
    const std::vector<NamedSound> bank = render_sound_bank();
    // Averaging two square waves gives -1, 0 or 1; averaging three gives -1, -1/3, 1/3 or 1. Times
    // three, all of these are whole numbers.
    for (const Case& c : std::vector<Case>{{"hire", 0.24, {-3, 0, 3}}, {"upgrade", 0.22, {-3, -1, 1, 3}}}) {
        SCOPED_TRACE(c.name);
        const SoundBuffer& sound = find_sound(bank, c.name);
        std::set<int> seen;
        // The decay makes the last frames too quiet to tell the levels apart.
        for (int i = 0; i < sound.frames() * 9 / 10; ++i) {
            const double thirds = 3.0 * wave_level(sound, i, c.volume);
            EXPECT_NEAR(thirds, std::round(thirds), 0.05) << "frame " << i;
            seen.insert(static_cast<int>(std::round(thirds)));
        }
        // Equal sets: no other level may appear, and each expected one must occur at least once.
        EXPECT_EQ(seen, c.thirds);
    }
}

TEST(SoundBank, SweepRisesInPitch) {
    const std::vector<NamedSound> bank = render_sound_bank();
    const SoundBuffer& sound = find_sound(bank, "prestige");
    const int tenth = sound.frames() / 10;
    // Both stretches have the same length, so comparing their counts compares their pitch: the end
    // must be more than three times as high as the start.
    EXPECT_GT(sign_changes(sound, sound.frames() - tenth, sound.frames()), 3 * sign_changes(sound, 0, tenth));
}

TEST(SoundBank, HumIsASmoothPulseThatLoopsOverItsWholeLength) {
    const std::vector<NamedSound> bank = render_sound_bank();
    const SoundBuffer& sound = find_sound(bank, "hum");
    ASSERT_TRUE(sound.loop.has_value());
    EXPECT_EQ(sound.loop->begin, 0);
    // The end is one past the last frame, equal to the frame count.
    EXPECT_EQ(sound.loop->end, 44100);
    int peak = 0;
    int largest_step = 0;
    for (int i = 1; i < sound.frames(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(sound.sample(i))));
        largest_step = std::max(largest_step, std::abs(sound.sample(i) - sound.sample(i - 1)));
    }
    // The peak must lie above 2621 and at most at 3932, so the hum is neither lost nor too loud.
    EXPECT_LE(peak, static_cast<int>(0.12 * 32767));
    EXPECT_GT(peak, static_cast<int>(0.08 * 32767));
    // Small steps between neighbours rule out a square wave, which would jump by twice its level.
    EXPECT_LT(largest_step, 100);
}

TEST(SoundSynth, ClampsLoudWavesToTheSymmetricRange) {
    // Volume 5 pushes the wave far past full scale, and the decay has hardly begun by frame 15, so
    // both samples must be clamped.
    const SoundBuffer sound = synth::render(0.01, 5.0, [](double t, double) { return synth::tone(1000, t); });
    EXPECT_EQ(sound.sample(0), 32767);
    EXPECT_EQ(sound.sample(15), -32767);  // 0.68 ms, in the first negative half period
}

// Zero and negative durations both give one frame, so a rendered buffer has a sample to read.
TEST(SoundSynth, AnEmptyDurationStillGivesOneFrame) {
    EXPECT_EQ(synth::render(0.0, 0.5, [](double, double) { return 1.0; }).frames(), 1);
    EXPECT_EQ(synth::render(-1.0, 0.5, [](double, double) { return 1.0; }).frames(), 1);
}

}  // namespace
}  // namespace dd
