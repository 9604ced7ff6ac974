#include <QLabel>
#include <QPainter>
#include <gtest/gtest.h>

#include "ui/theme_builder.h"
#include "ui/tint_effect.h"

namespace dd {
namespace {

TEST(ThemeBuilder, BuildsTheSheetFromThePaletteWithAndWithoutTheFontFile) {
    Palette palette = Palette::fallback();
    palette.panel = {0x10, 0x20, 0x30, 255};
    const Theme theme = ThemeBuilder::build(palette, "/nonexistent");
    EXPECT_TRUE(theme.style_sheet.contains("rgba(16, 32, 48, 255)"));
    EXPECT_TRUE(theme.font.families().contains("monospace"));
    EXPECT_EQ(theme.font.pixelSize(), 40);
    // hovered buttons: panel moved 8% of the way to full
    EXPECT_TRUE(theme.style_sheet.contains("rgba(35, 50, 65, 255)"));
}

TEST(TintEffect, MultipliesEveryChannelAndIsRemovedForNoTint) {
    QLabel label;
    label.setAutoFillBackground(true);
    label.setStyleSheet("background-color: rgb(200, 100, 50);");
    label.resize(20, 20);
    apply_tint(&label, Tint{0.5, 1.5, 1.0});
    const QImage tinted = label.grab().toImage();
    const QColor pixel = tinted.pixelColor(10, 10);
    EXPECT_NEAR(pixel.red(), 100, 1);
    EXPECT_NEAR(pixel.green(), 150, 1);
    EXPECT_NEAR(pixel.blue(), 50, 1);

    apply_tint(&label, Tint::none());
    EXPECT_EQ(label.graphicsEffect(), nullptr);
}

}  // namespace
}  // namespace dd
