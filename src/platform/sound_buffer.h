// SoundBuffer: 16-bit mono PCM at 22050 Hz with an optional loop, as the mixer takes it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace dd {

// A sound as the mixer takes it: signed 16-bit little-endian mono PCM at 22050 frames per second,
// two bytes a frame, with an optional forward loop over frames [begin, end).
struct SoundBuffer {
    static constexpr int RATE = 22050;

    struct Loop {
        int begin = 0;
        int end = 0;
    };

    std::vector<std::uint8_t> bytes;
    std::optional<Loop> loop;

    int frames() const { return static_cast<int>(bytes.size() / 2); }

    std::int16_t sample(int frame) const {
        const auto at = static_cast<std::size_t>(frame) * 2;
        return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
    }
};

}  // namespace dd
