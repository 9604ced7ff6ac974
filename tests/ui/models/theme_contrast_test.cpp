// The shipped theme stays legible: every text colour against what it is drawn on, plain and under every tint the
// screen puts on a card, a row, a preset or a tab. Ratios are WCAG contrast ratios of relative luminance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "services/config_db.h"
#include "ui/models/card_model.h"
#include "ui/models/palette.h"
#include "ui/models/row_model.h"

namespace dd {
namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const Rgba& colour) {
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast(const Rgba& a, const Rgba& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Palette shipped_palette() {
    ConfigDatabase config(DD_SOURCE_DIR);
    config.load_all();
    return Palette::from([&config](std::string_view key) -> std::optional<std::string> {
        const std::string* value = config.theme.colors.find(key);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    });
}

TEST(ShippedTheme, EveryTextReadsOnItsGroundPlainAndUnderEveryTint) {
    // The preset and tab tints are the main screen's (one preset is warmed, the others and the idle tabs cooled).
    const Tint tints[] = {CardModel::LOCKED_TINT, row_model::INACTIVE_TINT, CardModel::FLASH_TINT,
                          Tint{1.0, 0.96, 0.7}, Tint{0.68, 0.78, 0.92}, Tint{0.62, 0.74, 0.92}};
    struct Pair {
        const char* what;
        Rgba Palette::*text;
        Rgba Palette::*ground;
        double plain;   // the least ratio with no tint
        double tinted;  // the least under any tint
    };
    const Pair pairs[] = {
        {"blurbs, row bodies and the rate line", &Palette::text_dim, &Palette::panel, 4.5, 3.0},
        {"a disabled button's text", &Palette::text_dim, &Palette::panel_alt, 4.5, 3.0},
        {"labels and the dialog", &Palette::text, &Palette::panel, 4.5, 3.0},
        {"titles and button text", &Palette::amber, &Palette::panel, 4.5, 3.0},
        {"counts and the cores line", &Palette::green, &Palette::panel, 4.5, 3.0},
        {"the destructive answer", &Palette::danger, &Palette::panel, 4.5, 1.0},
        {"time left over the track", &Palette::text, &Palette::bar_bg, 4.5, 3.0},
        {"time left over the fill", &Palette::bar_bg, &Palette::bar_fill, 4.5, 3.0},
    };
    const Palette palette = shipped_palette();
    for (const Pair& pair : pairs) {
        EXPECT_GE(contrast(palette.*pair.text, palette.*pair.ground), pair.plain) << pair.what;
        for (const Tint& tint : tints) {
            const Palette tinted = palette.tinted(tint);
            EXPECT_GE(contrast(tinted.*pair.text, tinted.*pair.ground), pair.tinted)
                << pair.what << " under the tint " << tint.r << ", " << tint.g << ", " << tint.b;
        }
    }
}

TEST(Tint, MultipliesEachChannelRoundedAndSaturatesAtFullColour) {
    const Rgba colour{200, 100, 50, 128};
    EXPECT_EQ(colour.tinted(Tint{0.5, 1.5, 1.0}), (Rgba{100, 150, 50, 128})) << "alpha stays";
    EXPECT_EQ(colour.tinted(Tint{1.5, 0.555, 0.0}), (Rgba{255, 56, 0, 128}));
    EXPECT_EQ(colour.tinted(Tint::none()), colour);
}

}  // namespace
}  // namespace dd
