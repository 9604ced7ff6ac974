// The screen's look: the palette from the catalogue's theme colours, and the style sheet and font from the palette.
#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <filesystem>

#include "ui/models/palette.h"

namespace dd {

class ConfigDatabase;

// The one look of the screen: a style sheet for every control and the default font.
struct Theme {
    QString style_sheet;
    QFont font;
};

// Turns the catalogue's theme colours into the palette and the palette into the theme. No state: every call
// reads the catalogue afresh.
class ThemeBuilder {
public:
    static constexpr const char* FONT_FILE = "assets/fonts/ShareTechMono-Regular.ttf";

    static Palette palette(const ConfigDatabase& config);
    static Theme build(const ConfigDatabase& config);
    static Theme build(const Palette& palette, const std::filesystem::path& content_root);
    // The rules of buttons and panels: part of the theme, and what a tinted control wears with a tinted palette.
    static QString control_rules(const Palette& palette);

private:
    static QFont _font(const std::filesystem::path& content_root);
};

QColor to_qcolor(const Rgba& colour);
// The colour as a style sheet value, alpha included.
QString css(const Rgba& colour);

}  // namespace dd
