/*
 * Plays sounds through OpenAL Soft in child processes and judges each run by its exit code and
 * standard error. A scenario first writes a configuration that picks the driver, then opens the
 * mixer, drives it through a SoundBoard and returns a problem text, empty on success, which finish
 * turns into the exit code. The wave driver's output is read back and measured, the null driver
 * shows the playing state, and drivers without a device must lead to the silent mixer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/manual_clock.h"
#include "platform/openal_mixer.h"
#include "platform/silent_mixer.h"
#include "services/sound_board.h"

// OpenAL Soft reads its configuration once per process, so every scenario runs in a child process of its own
// (a gtest death test that exits 0 on success and prints what went wrong otherwise).

namespace dd {
namespace {

namespace fs = std::filesystem;

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// Goes from the highest byte down, so the bytes 0x22 0x56 give 0x5622, which is 22050. The cast to
// unsigned char keeps bytes from 0x80 up from being sign-extended over the rest. The caller must
// keep at + width within the text.
std::uint32_t read_le(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

Wav read_wav(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    // The chunks start after the 12 bytes of the RIFF header, and each has a header of 8 bytes,
    // its id and its size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = read_le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt ") {
            wav.channels = static_cast<int>(read_le(bytes, body + 2, 2));
            wav.rate = static_cast<int>(read_le(bytes, body + 4, 4));
            wav.bits = static_cast<int>(read_le(bytes, body + 14, 2));
        } else if (id == "data") {
            // The stated size may run past the end of the file, so the samples stop at whichever
            // comes first.
            const std::size_t end = std::min(bytes.size(), body + size);
            for (std::size_t i = body; i + 1 < end; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(read_le(bytes, i, 2)));
            }
        }
        // Chunks are padded to an even length: a body of 5 bytes is followed by one more that its
        // size leaves out.
        at = body + size + (size & 1);
    }
    return wav;
}

// A fresh folder with an OpenAL Soft configuration naming the driver, made the process's configuration;
// the folder goes when the scenario ends. The mixer quiets OpenAL Soft's own log itself.
class OpenAlConfig {
public:
    // Must run before the first OpenAL call of the process. The fixed format, with limiter and
    // dither off, keeps the samples close enough to the computed wave to be measured.
    explicit OpenAlConfig(const std::string& driver_line) {
        // mkdtemp writes the final name over the X characters, so it needs a string it may change.
        std::string pattern = (fs::temp_directory_path() / "dustmarch-openal-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        const fs::path conf = folder_ / "alsoft.conf";
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // OpenAL Soft can read it.
        std::ofstream(conf) << "[general]\n" << driver_line << "\n"
                            << "channels=mono\nsample-type=int16\nfrequency=22050\noutput-limiter=false\ndither=false\n"
                            << "[wave]\nfile=" << output().string() << "\n";
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        unsetenv("ALSOFT_LOGLEVEL");
    }
    ~OpenAlConfig() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    OpenAlConfig(const OpenAlConfig&) = delete;
    OpenAlConfig& operator=(const OpenAlConfig&) = delete;

    fs::path output() const { return folder_ / "out.wav"; }
    // ALSA with an empty configuration knows no device at all, whatever cards the machine has, and complains.
    void hide_alsa_devices() const {
        const fs::path empty = folder_ / "asound.conf";
        std::ofstream{empty};
        setenv("ALSA_CONFIG_PATH", empty.c_str(), 1);
    }

private:
    fs::path folder_;
};

// Ends the child process. exit does not unwind the stack, so scenarios return their problem as
// text and their locals, the folder among them, are gone before this runs.
[[noreturn]] void finish(const std::string& problem) {
    std::fputs(problem.c_str(), stderr);
    std::exit(problem.empty() ? 0 : 1);
}

std::string buy_through_the_wave_writer() {
    const OpenAlConfig config("drivers=wave");
    {
        // The mixer lives in its own block so that it is destroyed, and the output file finished,
        // before the file is read.
        std::unique_ptr<Mixer> mixer = OpenAlMixer::open();
        // open also returns a mixer when there is no device, so only its type tells whether the
        // driver worked.
        if (!dynamic_cast<OpenAlMixer*>(mixer.get())) return "the wave device did not open";
        ManualClock clock;
        clock.advance(1.0);
        SoundBoard board(*mixer, clock);
        board.play("buy");
        // The wave writer renders in real time.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const Wav wav = read_wav(config.output());
    if (wav.channels != 1 || wav.bits != 16 || wav.rate != 22050) return "unexpected output format";

    // Skips the silence before the sound; samples below 200 count as silence.
    std::size_t first = 0;
    while (first < wav.samples.size() && std::abs(wav.samples[first]) < 200) ++first;
    const std::size_t length = 1800;  // a little under the 0.09 s of "buy"
    if (first + length > wav.samples.size()) return "no sound in the output";

    int changes = 0;
    int peak = 0;
    for (std::size_t i = first + 1; i < first + length; ++i) {
        // A square wave changes sign twice per period. At 520 Hz the 1800 samples, about 0.082 s,
        // hold some 85 changes, and 85 / 2 * 22050 / 1800 gives about 520.6.
        if ((wav.samples[i] >= 0) != (wav.samples[i - 1] >= 0)) ++changes;
        peak = std::max(peak, std::abs(static_cast<int>(wav.samples[i])));
    }
    const double hertz = changes / 2.0 * wav.rate / static_cast<double>(length);
    // "buy" is 0.28 of full scale at its start, on "SFX" at 0.7.
    const double expected_peak = 0.28 * 0.7 * 32767;
    // One change more or less moves the result by about 6 Hz, so the tolerance allows for two.
    if (std::abs(hertz - 520.0) > 15.0) return "frequency " + std::to_string(hertz);
    // The expected peak is about 6422, give or take 642.
    if (std::abs(peak - expected_peak) > 0.1 * expected_peak) return "peak " + std::to_string(peak);
    return "";
}

std::string board_on_the_null_device() {
    const OpenAlConfig config("drivers=null");
    std::unique_ptr<Mixer> mixer = OpenAlMixer::open();
    if (!dynamic_cast<OpenAlMixer*>(mixer.get())) return "the null device did not open";
    ManualClock clock;
    clock.advance(1.0);
    SoundBoard board(*mixer, clock);
    // The music voice comes right after the effect voices, which are numbered from 0.
    const VoiceId music = static_cast<VoiceId>(SoundBoard::EFFECT_VOICES);
    if (mixer->is_playing(music)) return "the hum plays at start";
    board.set_music_linear(0.25);
    if (!mixer->is_playing(music)) return "the hum does not play";
    board.play("prestige", 0.0);
    if (!mixer->is_playing(static_cast<VoiceId>(0))) return "the effect does not play";
    board.set_music_linear(0.0);
    if (mixer->is_playing(music)) return "the hum does not stop";
    if (!mixer->channel_muted(mixer->find_channel("Music"))) return "the music channel is not muted";
    return "";
}

std::string falls_back_without_a_device(const char* driver_line) {
    const OpenAlConfig config(driver_line);
    config.hide_alsa_devices();
    std::unique_ptr<Mixer> mixer = OpenAlMixer::open();
    if (!dynamic_cast<SilentMixer*>(mixer.get())) return "no silent mixer without a device";
    ManualClock clock;
    SoundBoard board(*mixer, clock);
    board.set_sfx_linear(0.5);
    // Half the amplitude is 20 * log10(0.5), about -6.02 dB, so the sum is close to zero if the
    // silent mixer kept the volume.
    if (std::abs(mixer->channel_volume_db(mixer->find_channel("SFX")) + 6.02) > 0.01) return "channel state lost";
    return "";
}

TEST(OpenAlMixer, PlaysASquareWaveAtItsLevelThroughTheWaveWriter) {
    // The statement runs in the child, and the empty pattern accepts whatever it prints.
    EXPECT_EXIT(finish(buy_through_the_wave_writer()), ::testing::ExitedWithCode(0), "");
}

TEST(OpenAlMixer, RunsTheBoardOnTheNullDevice) {
    EXPECT_EXIT(finish(board_on_the_null_device()), ::testing::ExitedWithCode(0), "");
}

// Standard error must hold the one line and nothing of what the back ends say about the missing device.
TEST(OpenAlMixer, FallsBackToASilentMixerWithOneLineWithoutADevice) {
    for (const char* driver_line : {"drivers=no-such-driver", "drivers=alsa"}) {
        SCOPED_TRACE(driver_line);
        EXPECT_EXIT(finish(falls_back_without_a_device(driver_line)), ::testing::ExitedWithCode(0),
                    "^No sound device; playing silently[.]\n$");
    }
}

}  // namespace
}  // namespace dd
