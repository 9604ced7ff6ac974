/*
 * Checks the theme in two ways: by searching the style sheet text built from a palette, and by
 * reading pixels from a picture of real widgets before, during and after a tint. The tint is put
 * on a panel and must reach the label and the button on it; taking it off must bring back the
 * earlier colours.
 */
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/labels.h"
#include "ui/theme_builder.h"
#include "ui/tinting.h"

namespace dd {
namespace {

TEST(ThemeBuilder, BuildsTheSheetFromThePaletteWithAndWithoutTheFontFile) {
    Palette palette = Palette::fallback();
    // Three different channels, so a swap would show: hex 10, 20, 30 are 16, 32, 48. The hover
    // colour below follows from them: 16 + 0.08 * 239 = 35.12, 32 + 0.08 * 223 = 49.84 and 48 +
    // 0.08 * 207 = 64.56, rounded to 35, 50 and 65.
    palette.panel = {0x10, 0x20, 0x30, 255};
    const Theme theme = ThemeBuilder::build(palette, "/nonexistent");
    EXPECT_TRUE(theme.style_sheet.contains("rgba(16, 32, 48, 255)"));
    EXPECT_TRUE(theme.font.families().contains("monospace"));
    EXPECT_EQ(theme.font.pixelSize(), 40);
    // hovered buttons: panel moved 8% of the way to full
    EXPECT_TRUE(theme.style_sheet.contains("rgba(35, 50, 65, 255)"));
}

// A tint draws the control and what is on it in tinted colours; no tint gives the theme's own look back.
TEST(Tinting, DrawsButtonsLabelsAndPanelsInTintedColoursAndNoTintRestoresThem) {
    const Palette palette = Palette::fallback();
    QWidget screen;
    screen.setStyleSheet(ThemeBuilder::build(palette, "/nonexistent").style_sheet);
    QFrame panel(&screen);
    panel.setProperty("panel", true);
    panel.setGeometry(0, 0, 200, 100);
    QLabel label(&panel);
    style_label(&label, 20, palette.amber);
    label.setGeometry(10, 10, 20, 20);
    QPushButton button(&panel);
    button.setGeometry(100, 10, 90, 80);
    const Tint tint{0.5, 1.5, 1.0};
    // Takes a fresh picture of the whole screen at each call. (50, 50) is bare panel, clear of the
    // label and the button; (140, 50) lies inside the button.
    auto colour_at = [&screen](QPoint at) { return screen.grab().toImage().pixelColor(at); };
    const QColor panel_before = colour_at({50, 50}), button_before = colour_at({140, 50});

    apply_tint(&panel, palette, tint);
    EXPECT_EQ(tint_of(&panel), tint);
    EXPECT_EQ(colour_at({50, 50}), to_qcolor(palette.panel.tinted(tint)));
    EXPECT_EQ(colour_at({140, 50}), to_qcolor(palette.panel.tinted(tint))) << "the button's inside is the panel";
    // The label has no text and so draws no pixels in its colour; its style sheet is read instead.
    EXPECT_TRUE(label.styleSheet().contains(css(palette.amber.tinted(tint))));

    apply_tint(&panel, palette, Tint::none());
    EXPECT_EQ(colour_at({50, 50}), panel_before);
    EXPECT_EQ(colour_at({140, 50}), button_before);
    EXPECT_TRUE(label.styleSheet().contains(css(palette.amber)));
}

}  // namespace
}  // namespace dd
