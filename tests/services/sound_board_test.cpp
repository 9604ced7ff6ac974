/*
 * Drives a SoundBoard against a mixer that records its calls and a clock the tests advance by
 * hand, so a test can check both the calls made and the state they leave behind. The fixture
 * builds one board, whose start-up already writes to the log; settle() moves past the first
 * cooldowns and empties it. Plays are checked for cooldowns, muting and the turn of the voices,
 * the level setters for clamping, decibels and silence. The last test uses a mixer that refuses to
 * make channels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/manual_clock.h"
#include "platform/recording_mixer.h"
#include "services/sound_board.h"

namespace dd {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Effect voices are numbered first, from 0, so their count is also the id of the music voice: with
// effects on 0 to 3, the music plays on 4.
constexpr int MUSIC_VOICE = SoundBoard::EFFECT_VOICES;

class SoundBoardTest : public ::testing::Test {
protected:
    int channel(const char* name) const { return mixer.find_channel(name); }

    // The "play" entries logged since the last clear.
    std::vector<std::string> plays() const {
        std::vector<std::string> found;
        for (const std::string& call : mixer.calls()) {
            if (call.starts_with("play ")) found.push_back(call);
        }
        return found;
    }

    // Moves the clock past the cooldowns that count from 0 ms at start.
    void settle() {
        clock.advance(10.0);
        mixer.clear();
    }

    // The clock and the mixer must stay declared before the board: members are built in this
    // order, and the board's start-up already calls the mixer.
    ManualClock clock;
    RecordingMixer mixer;
    SoundBoard board{mixer, clock};
};

TEST_F(SoundBoardTest, StartsUpInOrderWithTheMusicSilent) {
    RecordingMixer fresh;
    SoundBoard started(fresh, clock);
    // ElementsAre compares the whole log, so an extra, missing or swapped call fails. Channels
    // come before the voices on them, and the hum is loaded before voice 4 gets it. The level 0.7
    // gives 20 * log10(0.7) = -3.10 dB; the music level 0 mutes its channel and writes no volume.
    EXPECT_THAT(fresh.calls(),
                ElementsAre("add_channel Music 1", "send Music Master", "add_channel SFX 2", "send SFX Master",
                            "add_buffer click 882", "add_buffer buy 1984", "add_buffer deny 2646",
                            "add_buffer collect 1323", "add_buffer hire 3528", "add_buffer upgrade 3969",
                            "add_buffer prestige 9922", "add_buffer hum 44100", "add_voice 0 SFX", "add_voice 1 SFX",
                            "add_voice 2 SFX", "add_voice 3 SFX", "add_voice 4 Music", "set_buffer 4 hum",
                            "mute SFX off", "volume SFX -3.10", "mute Music on", "stop 4"));
    EXPECT_DOUBLE_EQ(started.sfx_volume, 0.7);
    EXPECT_EQ(started.music_volume, 0.0);
    EXPECT_FALSE(fresh.is_playing(static_cast<VoiceId>(MUSIC_VOICE)));
}

TEST_F(SoundBoardTest, KeepsChannelsTheMixerAlreadyHas) {
    RecordingMixer prepared;
    const int sfx = prepared.add_channel("SFX");
    SoundBoard started(prepared, clock);
    EXPECT_EQ(prepared.channel_count(), 3);
    EXPECT_EQ(prepared.find_channel("SFX"), sfx);
    EXPECT_EQ(prepared.find_channel("Music"), 2);
    EXPECT_EQ(prepared.channel_send(2), "Master");
}

TEST_F(SoundBoardTest, CooldownsCountPerName) {
    settle();
    board.play("buy");
    clock.advance(0.03);
    board.play("click");
    board.play("buy");  // 30 ms after the last "buy": dropped
    clock.advance(0.02);
    // The dropped call at 30 ms must not restart the wait: this call comes only 20 ms after it.
    board.play("buy");  // exactly 50 ms: accepted
    EXPECT_THAT(mixer.started_on("SFX"), ElementsAre("buy", "click", "buy"));
}

TEST_F(SoundBoardTest, CollectEveryFrameSoundsAtMostEvery350Milliseconds) {
    settle();
    std::vector<std::int64_t> accepted_ms;
    for (int frame = 0; frame < 120; ++frame) {
        const std::size_t before = mixer.calls().size();
        board.play("collect", 0.35);
        if (mixer.calls().size() != before) accepted_ms.push_back(clock.monotonic_ms());
        clock.advance(1.0 / 60.0);
    }
    // The 120 calls span 119 frames, about 1983 ms. A cooldown ends after 21 or 22 frames of 16.7
    // ms, depending on how the milliseconds round, so the sixth sound comes by frame 110 and a
    // seventh not before frame 126.
    ASSERT_EQ(accepted_ms.size(), 6u);
    for (std::size_t i = 1; i < accepted_ms.size(); ++i) {
        EXPECT_GE(accepted_ms[i] - accepted_ms[i - 1], 350);
        EXPECT_LT(accepted_ms[i] - accepted_ms[i - 1], 350 + 17);
    }
}

TEST_F(SoundBoardTest, ZeroCooldownNeverDrops) {
    board.play("prestige", 0.0);  // at 0 ms, right after start
    board.play("prestige", 0.0);
    EXPECT_THAT(mixer.started_on("SFX"), ElementsAre("prestige", "prestige"));
}

// There is no settle() here because the start itself is tested: a name not yet played waits as if
// it had sounded at 0 ms, so it is dropped at 49 ms and accepted at 50.
TEST_F(SoundBoardTest, TheFirstCooldownCountsFromTheStartOfTheClock) {
    clock.advance(0.049);
    board.play("deny");
    EXPECT_THAT(mixer.started_on("SFX"), IsEmpty());
    clock.advance(0.001);
    board.play("deny");
    EXPECT_THAT(mixer.started_on("SFX"), ElementsAre("deny"));
}

TEST_F(SoundBoardTest, IgnoresTheHumAndUnknownNames) {
    settle();
    board.play("hum");
    board.play("fanfare");
    board.play("");
    EXPECT_THAT(mixer.calls(), IsEmpty());
}

TEST_F(SoundBoardTest, MutedPlaysRecordNothingAndStartNoCooldown) {
    settle();
    board.muted = true;
    board.play("hire");
    EXPECT_THAT(mixer.calls(), IsEmpty());
    board.muted = false;
    // The clock has not moved since the muted call, so this one would be dropped if that call had
    // started the cooldown.
    board.play("hire");
    EXPECT_THAT(mixer.started_on("SFX"), ElementsAre("hire"));
}

TEST_F(SoundBoardTest, EffectVoicesAreUsedStrictlyInTurn) {
    settle();
    // Voice 0 is made busy by hand: a board that looked for a free voice would put "buy" on voice
    // 1. The fifth sound goes back to voice 0 and replaces what it holds.
    mixer.set_voice_buffer(static_cast<VoiceId>(0), static_cast<BufferId>(0));
    mixer.play(static_cast<VoiceId>(0));
    mixer.clear();
    for (const char* name : {"buy", "hire", "click", "upgrade", "collect"}) board.play(name, 0.0);
    EXPECT_THAT(plays(), ElementsAre("play 0 buy", "play 1 hire", "play 2 click", "play 3 upgrade", "play 0 collect"));
    EXPECT_EQ(mixer.voice_buffer_name(static_cast<VoiceId>(0)), "collect");
}

struct LevelCase {
    double value;
    double stored;
    bool channel_muted;
    double db;  // NAN: left as it was
};

class SfxLevelTest : public SoundBoardTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(SfxLevelTest, ClampsMutesAndSetsDecibels) {
    const LevelCase& c = GetParam();
    const double db_before = mixer.channel_volume_db(channel("SFX"));
    board.set_sfx_linear(c.value);
    EXPECT_DOUBLE_EQ(board.sfx_volume, c.stored);
    EXPECT_EQ(mixer.channel_muted(channel("SFX")), c.channel_muted);
    EXPECT_NEAR(mixer.channel_volume_db(channel("SFX")), std::isnan(c.db) ? db_before : c.db, 0.01);
}

// The edge of silence is 0.001, which would be -60 dB: that value mutes, while 0.0011 is heard at
// 20 * log10(0.0011) = -59.17 dB. NaN fails every ordered comparison, so a plain clamp may let it
// through; it must be stored as 0.
INSTANTIATE_TEST_SUITE_P(Levels, SfxLevelTest,
                         ::testing::Values(LevelCase{1.5, 1.0, false, 0.0}, LevelCase{-2.0, 0.0, true, NAN},
                                           LevelCase{0.5, 0.5, false, -6.02}, LevelCase{0.001, 0.001, true, NAN},
                                           LevelCase{0.0011, 0.0011, false, -59.17},
                                           LevelCase{NAN, 0.0, true, NAN}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                             if (std::isnan(info.param.value)) return std::string("nan");
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names. -2.0 starts as "-2.000000", is cut to "-2" and ends as
                             // "level_m2"; 0.0011 ends as "level_0_0011".
                             std::string name = std::to_string(info.param.value);
                             name.erase(name.find_last_not_of('0') + 1);
                             if (name.back() == '.') name.pop_back();
                             for (char& c : name) c = c == '-' ? 'm' : c == '.' ? '_' : c;
                             return "level_" + name;
                         });

TEST_F(SoundBoardTest, MutedBoardMutesTheEffectsAtTheNextSetter) {
    board.muted = true;
    EXPECT_FALSE(mixer.channel_muted(channel("SFX")));
    board.set_sfx_linear(0.8);
    EXPECT_TRUE(mixer.channel_muted(channel("SFX")));
    // The flag mutes but, unlike a level near zero, still lets the new volume through: 20 *
    // log10(0.8) = -1.94 dB.
    EXPECT_NEAR(mixer.channel_volume_db(channel("SFX")), -1.94, 0.01);
}

TEST_F(SoundBoardTest, AudibleMusicStartsTheHumOnceAndSilenceStopsIt) {
    const VoiceId music = static_cast<VoiceId>(MUSIC_VOICE);
    mixer.clear();
    board.set_music_linear(0.25);
    board.set_music_linear(0.25);
    EXPECT_FALSE(mixer.channel_muted(channel("Music")));
    EXPECT_NEAR(mixer.channel_volume_db(channel("Music")), -12.04, 0.01);
    EXPECT_TRUE(mixer.is_playing(music));
    EXPECT_THAT(plays(), ElementsAre("play 4 hum"));

    // A silent level mutes the channel and stops the voice without writing a volume, so the -12.04
    // dB set for 0.25 stays.
    board.set_music_linear(0.001);
    EXPECT_TRUE(mixer.channel_muted(channel("Music")));
    EXPECT_FALSE(mixer.is_playing(music));
    EXPECT_NEAR(mixer.channel_volume_db(channel("Music")), -12.04, 0.01);
}

TEST_F(SoundBoardTest, MutedMusicKeepsItsLevelButStaysSilent) {
    board.set_music_linear(0.25);
    board.muted = true;
    board.set_music_linear(0.5);
    EXPECT_DOUBLE_EQ(board.music_volume, 0.5);
    EXPECT_NEAR(mixer.channel_volume_db(channel("Music")), -6.02, 0.01);
    EXPECT_TRUE(mixer.channel_muted(channel("Music")));
    EXPECT_FALSE(mixer.is_playing(static_cast<VoiceId>(MUSIC_VOICE)));
}

// A mixer that cannot make channels: the board still starts, plays and records its levels.
class NoChannelMixer final : public SilentMixer {
public:
    int add_channel(std::string_view) override { return NO_CHANNEL; }
};

TEST(SoundBoardWithoutChannels, RecordsLevelsAndStillPlays) {
    ManualClock clock;
    NoChannelMixer mixer;
    SoundBoard board(mixer, clock);
    board.set_sfx_linear(0.4);
    board.set_music_linear(0.6);
    EXPECT_DOUBLE_EQ(board.sfx_volume, 0.4);
    EXPECT_DOUBLE_EQ(board.music_volume, 0.6);
    EXPECT_EQ(mixer.channel_count(), 1);
    // The hum does not start without a Music channel, even at an audible level, while an effect
    // plays without its own.
    EXPECT_FALSE(mixer.is_playing(static_cast<VoiceId>(MUSIC_VOICE)));
    clock.advance(1.0);
    board.play("buy");
    EXPECT_TRUE(mixer.is_playing(static_cast<VoiceId>(0)));
}

}  // namespace
}  // namespace dd
