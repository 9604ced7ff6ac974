// Base64 encoding and a strict decoding that refuses foreign characters, wrong lengths and stray padding.
#include "core/base64.h"

#include <array>
#include <cstdint>

namespace dd::base64 {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character of the alphabet; -1 for every other byte.
constexpr std::array<int, 256> VALUES = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < ALPHABET.size(); ++i)
        values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    return values;
}();

}  // namespace

std::string encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        std::uint32_t block = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1) block |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (left > 2) block |= static_cast<unsigned char>(bytes[i + 2]);
        out += ALPHABET[(block >> 18) & 63];
        out += ALPHABET[(block >> 12) & 63];
        out += left > 1 ? ALPHABET[(block >> 6) & 63] : '=';
        out += left > 2 ? ALPHABET[block & 63] : '=';
    }
    return out;
}

std::optional<std::string> decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t padding = !last ? 0 : text[i + 3] != '=' ? 0 : text[i + 2] != '=' ? 1 : 2;
        std::uint32_t block = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int value = k < 4 - padding ? VALUES[static_cast<unsigned char>(text[i + k])] : 0;
            if (value < 0) return std::nullopt;
            block = block << 6 | static_cast<std::uint32_t>(value);
        }
        // The bits that padding leaves over must be zero, so each text has one reading only.
        if ((padding == 1 && (block & 0xFF) != 0) || (padding == 2 && (block & 0xFFFF) != 0)) return std::nullopt;
        out += static_cast<char>(block >> 16);
        if (padding < 2) out += static_cast<char>((block >> 8) & 0xFF);
        if (padding < 1) out += static_cast<char>(block & 0xFF);
    }
    return out;
}

}  // namespace dd::base64
