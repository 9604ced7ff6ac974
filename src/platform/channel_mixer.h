// ChannelMixer: the named channels every mixer shares, with their sends, mute flags and volumes in decibels.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/mixer.h"

namespace dd {

// The channel half of a mixer, shared by every mixer: a list of named channels that starts with "Master",
// each with its send target, mute flag and volume in decibels. Voices are left to the concrete mixer.
class ChannelMixer : public Mixer {
public:
    ChannelMixer();

    int channel_count() const final;
    int find_channel(std::string_view name) const final;
    int add_channel(std::string_view name) override;
    std::string channel_name(int channel) const final;
    void set_channel_send(int channel, std::string_view target) override;
    std::string channel_send(int channel) const final;
    void set_channel_mute(int channel, bool muted) override;
    bool channel_muted(int channel) const final;
    void set_channel_volume_db(int channel, double db) override;
    double channel_volume_db(int channel) const final;

protected:
    // What a voice on this channel is multiplied by: the channel's decibels as a factor, times its send target's,
    // zero while muted anywhere on the way. An invalid channel or send target counts as "Master".
    double effective_gain(int channel) const;

private:
    struct Channel {
        std::string name;
        std::string send;
        bool muted = false;
        double volume_db = 0.0;
    };

    bool valid(int channel) const { return channel >= 0 && channel < channel_count(); }

    std::vector<Channel> channels_;
};

}  // namespace dd
