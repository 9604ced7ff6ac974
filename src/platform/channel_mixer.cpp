// The channel list behind every mixer, "Master" first, and each channel's send, mute and volume.
#include "platform/channel_mixer.h"

#include <cmath>

namespace dd {

namespace {
// The constructor puts "Master" at this index, and no method here removes or reorders channels, so
// the index holds for the life of the mixer.
constexpr int MASTER = 0;
}

ChannelMixer::ChannelMixer() : channels_{Channel{"Master", "", false, 0.0}} {}

int ChannelMixer::channel_count() const { return static_cast<int>(channels_.size()); }

// The first match wins. add_channel does not check for duplicates, so a second channel of the same
// name can be reached only by the index add_channel returned.
int ChannelMixer::find_channel(std::string_view name) const {
    for (int i = 0; i < channel_count(); ++i) {
        if (channels_[static_cast<std::size_t>(i)].name == name) return i;
    }
    return NO_CHANNEL;
}

int ChannelMixer::add_channel(std::string_view name) {
    channels_.push_back(Channel{std::string(name), "", false, 0.0});
    return channel_count() - 1;
}

std::string ChannelMixer::channel_name(int channel) const {
    return valid(channel) ? channels_[static_cast<std::size_t>(channel)].name : std::string();
}

void ChannelMixer::set_channel_send(int channel, std::string_view target) {
    // "Master" ends every send chain, so its own send stays empty. The target is stored as a name
    // and looked up in effective_gain, so it may name a channel that is added later.
    if (valid(channel) && channel != MASTER) channels_[static_cast<std::size_t>(channel)].send = target;
}

std::string ChannelMixer::channel_send(int channel) const {
    return valid(channel) ? channels_[static_cast<std::size_t>(channel)].send : std::string();
}

void ChannelMixer::set_channel_mute(int channel, bool muted) {
    if (valid(channel)) channels_[static_cast<std::size_t>(channel)].muted = muted;
}

bool ChannelMixer::channel_muted(int channel) const {
    return valid(channel) && channels_[static_cast<std::size_t>(channel)].muted;
}

void ChannelMixer::set_channel_volume_db(int channel, double db) {
    // A NaN stored here would turn every gain multiplied by it into NaN, so the old volume is kept
    // instead.
    if (valid(channel) && !std::isnan(db)) channels_[static_cast<std::size_t>(channel)].volume_db = db;
}

double ChannelMixer::channel_volume_db(int channel) const {
    return valid(channel) ? channels_[static_cast<std::size_t>(channel)].volume_db : 0.0;
}

double ChannelMixer::effective_gain(int channel) const {
    int at = valid(channel) ? channel : MASTER;
    double gain = 1.0;
    // A send chain visits each channel at most once, so a loop of sends cannot hang.
    for (int hops = 0; hops < channel_count(); ++hops) {
        const Channel& c = channels_[static_cast<std::size_t>(at)];
        if (c.muted) return 0.0;
        // Decibels add along the chain, so factors multiply: a channel at -20 dB sending to
        // "Master" at -20 dB gives 0.1 * 0.1 = 0.01.
        gain *= std::pow(10.0, c.volume_db / 20.0);
        if (at == MASTER) break;
        // A new channel's empty send normally matches no name and so leads to "Master", as does a
        // name nobody has added.
        const int next = find_channel(c.send);
        at = next == NO_CHANNEL ? MASTER : next;
    }
    return gain;
}

}  // namespace dd
