// The fourteen palette entries, reading hex colours, and a palette from the theme's colours or the fallback.
#include "ui/models/palette.h"

namespace dd {

// Each entry ties a key to its field through a member pointer, so building, finding and tinting
// loop over this table and need no change when a colour is added here. Every fallback has to parse
// as a hex colour, because Palette::from dereferences its parsed value without a check.
const std::array<Palette::Entry, 14> Palette::ENTRIES = {{
    {"background", "0B1C3D", &Palette::background},
    {"panel", "16315C", &Palette::panel},
    {"panel_alt", "0E2448", &Palette::panel_alt},
    {"amber", "FFE14A", &Palette::amber},
    {"amber_dim", "C4A227", &Palette::amber_dim},
    {"green", "7EB6FF", &Palette::green},
    {"text", "FFF6D0", &Palette::text},
    {"text_dim", "8EADD4", &Palette::text_dim},
    {"metal", "2A4A7A", &Palette::metal},
    {"bar_bg", "081428", &Palette::bar_bg},
    {"bar_fill", "FFE14A", &Palette::bar_fill},
    {"danger", "E15A3A", &Palette::danger},
    {"locked", "5A7194", &Palette::locked},
    {"good", "B7D4FF", &Palette::good},
}};

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Returns a view into the caller's text, with no copy. Once a first non-space character is found a
// last one exists as well, so the length is at least 1.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

Palette Palette::tinted(const Tint& tint) const {
    Palette result = *this;
    for (const Entry& entry : ENTRIES) result.*entry.member = (this->*entry.member).tinted(tint);
    return result;
}

std::optional<Rgba> parse_colour(std::string_view text) {
    std::string_view digits = trimmed(text);
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    const std::size_t n = digits.size();
    // The count is taken after the "#" is dropped. It settles which digits exist, so the channel
    // reads below stay inside the text.
    if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
    for (char c : digits)
        if (hex_value(c) < 0) return std::nullopt;

    // Short forms repeat each digit: "F80" is "FF8800".
    const bool short_form = n <= 4;
    auto channel = [&](std::size_t i) -> std::uint8_t {
        // Times 17 writes a digit twice: 8 becomes 136, which is 0x88.
        if (short_form) return static_cast<std::uint8_t>(hex_value(digits[i]) * 17);
        return static_cast<std::uint8_t>(hex_value(digits[2 * i]) * 16 + hex_value(digits[2 * i + 1]));
    };
    const bool has_alpha = n == 4 || n == 8;
    return Rgba{channel(0), channel(1), channel(2), has_alpha ? channel(3) : std::uint8_t{255}};
}

// A key the lookup does not have and a text that is not a colour end the same way, with the
// entry's fallback, so one bad entry leaves the others as given.
Palette Palette::from(const std::function<std::optional<std::string>(std::string_view)>& lookup) {
    Palette palette;
    for (const Entry& entry : ENTRIES) {
        const std::optional<std::string> given = lookup(entry.key);
        std::optional<Rgba> colour = parse_colour(given ? std::string_view(*given) : entry.fallback);
        palette.*entry.member = colour ? *colour : *parse_colour(entry.fallback);
    }
    return palette;
}

Palette Palette::fallback() {
    return from([](std::string_view) { return std::nullopt; });
}

// The pointer leads into this palette and is good only as long as the palette lives. An unknown
// key gives null.
const Rgba* Palette::find(std::string_view key) const {
    for (const Entry& entry : ENTRIES)
        if (entry.key == key) return &(this->*entry.member);
    return nullptr;
}

}  // namespace dd
