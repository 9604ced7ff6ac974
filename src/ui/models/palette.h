// Rgba and Palette: the screen's fourteen named colours, and reading hex colour texts.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/models/tint.h"

namespace dd {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Rgba&) const = default;
    // Red, green and blue multiplied by the tint; alpha stays.
    Rgba tinted(const Tint& tint) const {
        return {Tint::channel(r, tint.r), Tint::channel(g, tint.g), Tint::channel(b, tint.b), a};
    }
};

// The fourteen named colours every screen draws with.
struct Palette {
    Rgba background, panel, panel_alt, amber, amber_dim, green, text, text_dim, metal, bar_bg, bar_fill, danger,
        locked, good;

    struct Entry {
        std::string_view key;
        std::string_view fallback;
        Rgba Palette::*member;
    };
    // Key, the colour used when the content gives no valid one, and where it lives.
    static const std::array<Entry, 14> ENTRIES;

    // Reads each key through `lookup` (absent when the content has no such entry).
    static Palette from(const std::function<std::optional<std::string>(std::string_view)>& lookup);
    static Palette fallback();
    const Rgba* find(std::string_view key) const;
    // Every colour under the tint: what a tinted control and everything on it draws with.
    Palette tinted(const Tint& tint) const;
};

// A CSS-style hex colour, "#" optional, surrounding whitespace ignored: RGB, RGBA, RRGGBB or RRGGBBAA.
std::optional<Rgba> parse_colour(std::string_view text);

}  // namespace dd
