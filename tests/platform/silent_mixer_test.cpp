/*
 * Checks that the mixer without sound still keeps the state of its channels and voices, so code
 * driving it reads back what it set. Channels are addressed by index, voices and buffers by the
 * ids their add calls return, and calls with an unknown one change nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/silent_mixer.h"

namespace dd {
namespace {

TEST(SilentMixer, KeepsChannelStateAndIgnoresBadIndices) {
    SilentMixer mixer;
    // A new mixer already has the master at index 0, so the first added channel gets 1.
    ASSERT_EQ(mixer.channel_count(), 1);
    EXPECT_EQ(mixer.channel_name(0), "Master");
    EXPECT_EQ(mixer.add_channel("SFX"), 1);
    EXPECT_EQ(mixer.find_channel("SFX"), 1);
    EXPECT_EQ(mixer.find_channel("Music"), Mixer::NO_CHANNEL);

    mixer.set_channel_send(1, "Master");
    mixer.set_channel_mute(1, true);
    mixer.set_channel_volume_db(1, -6.0);
    // A NaN is dropped and the -6.0 set before it stays.
    mixer.set_channel_volume_db(1, NAN);
    EXPECT_EQ(mixer.channel_send(1), "Master");
    EXPECT_TRUE(mixer.channel_muted(1));
    EXPECT_EQ(mixer.channel_volume_db(1), -6.0);

    // With two channels, 2 is the first index past the end.
    for (const int bad : {-1, 2, 99}) {
        mixer.set_channel_mute(bad, true);
        mixer.set_channel_volume_db(bad, -3.0);
        EXPECT_EQ(mixer.channel_name(bad), "");
        EXPECT_FALSE(mixer.channel_muted(bad));
        EXPECT_EQ(mixer.channel_volume_db(bad), 0.0);
    }
    mixer.set_channel_send(0, "SFX");  // the master sends nowhere
    EXPECT_EQ(mixer.channel_send(0), "");
    EXPECT_EQ(mixer.channel_count(), 2);
}

TEST(SilentMixer, VoicesPlayOnlyWithABufferUntilStoppedOrGivenAnother) {
    SilentMixer mixer;
    const VoiceId voice = mixer.add_voice(0);
    const BufferId beep = mixer.add_buffer("beep", SoundBuffer{});
    mixer.play(voice);
    EXPECT_FALSE(mixer.is_playing(voice));

    mixer.set_voice_buffer(voice, beep);
    mixer.play(voice);
    EXPECT_TRUE(mixer.is_playing(voice));
    EXPECT_EQ(mixer.voice_buffer_name(voice), "beep");
    // Giving a voice a buffer stops it, even when it is the one it already has.
    mixer.set_voice_buffer(voice, beep);
    EXPECT_FALSE(mixer.is_playing(voice));
    mixer.play(voice);
    mixer.stop(voice);
    EXPECT_FALSE(mixer.is_playing(voice));

    const VoiceId stranger = static_cast<VoiceId>(7);
    mixer.play(stranger);
    // One buffer was added, so this id names none, and the voice keeps "beep".
    mixer.set_voice_buffer(voice, static_cast<BufferId>(3));
    EXPECT_FALSE(mixer.is_playing(stranger));
    EXPECT_EQ(mixer.voice_buffer_name(voice), "beep");
}

}  // namespace
}  // namespace dd
