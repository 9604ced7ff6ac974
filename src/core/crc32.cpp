// The table-driven zlib CRC-32.
#include "core/crc32.h"

#include <array>

namespace dd {

namespace {

constexpr std::array<std::uint32_t, 256> TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Eight shifts fold in one byte, lowest bit first: 128 comes down to 1 in seven steps, and
        // the eighth leaves 0xEDB88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

}  // namespace

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) c = TABLE[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
    // Empty input gives 0, as the two inversions cancel.
    return c ^ 0xFFFFFFFFu;
}

}  // namespace dd
