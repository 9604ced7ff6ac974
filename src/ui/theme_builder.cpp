// The style sheet rules of every control, the game's font, and the palette read from the theme.
#include "ui/theme_builder.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>

#include "services/config_db.h"
#include "ui/scale.h"

namespace dd {

namespace {

// Takes design units, not pixels: the scaling happens here, so callers must not scale the number
// first.
QString px(double units) { return QString::number(scale::px(units)) + "px"; }

// Moves each channel the given part of the way to 255 and leaves alpha alone. With 0.08, a channel
// of 55 becomes 55 + 200 * 0.08 = 71; the added 0.5 rounds to nearest. `amount` must lie between 0
// and 1, or the result may not fit in a byte.
Rgba lightened(const Rgba& colour, double amount) {
    auto toward_full = [amount](std::uint8_t c) {
        return static_cast<std::uint8_t>(c + (255 - c) * amount + 0.5);
    };
    return {toward_full(colour.r), toward_full(colour.g), toward_full(colour.b), colour.a};
}

// A flat box: background, border and corner, with the standard 16 by 12 content margins.
QString box(const Rgba& background, const Rgba& border, double radius, double width) {
    return QString("background-color: %1; border: %2 solid %3; border-radius: %4; padding: %5 %6;")
        .arg(css(background), px(width), css(border), px(radius), px(12), px(16));
}

// The marker %5 stands twice, so the one vertical margin fills both top and bottom.
QString scrollbar_box(const Rgba& background, const Rgba& border, double vertical_margin) {
    return QString("background-color: %1; border: %2 solid %3; border-radius: %4; "
                   "margin: %5 0px %5 0px;")
        .arg(css(background), px(2), css(border), px(8), px(vertical_margin));
}

}  // namespace

QColor to_qcolor(const Rgba& colour) { return QColor(colour.r, colour.g, colour.b, colour.a); }

// Alpha is written from 0 to 255 like the other channels, not as the fraction from 0 to 1 used on
// the web.
QString css(const Rgba& colour) {
    return QString("rgba(%1, %2, %3, %4)").arg(colour.r).arg(colour.g).arg(colour.b).arg(colour.a);
}

// The focus frame is the 5-unit amber border; the style's own focus outline would tint the inside.
QString ThemeBuilder::control_rules(const Palette& p) {
    // The order of the state rules matters: they are equally specific, so the later one wins when
    // several states hold. A focused button under the pointer looks hovered, and pressing it makes
    // it look pressed.
    QStringList rules;
    rules << QString("QPushButton { font-size: %1; color: %2; outline: none; %3 }")
                 .arg(px(40), css(p.amber), box(p.panel, p.amber_dim, 2, 4));
    rules << QString("QPushButton:focus { %1 }").arg(box(p.panel, p.amber, 2, 5));
    rules << QString("QPushButton:hover { color: %1; %2 }")
                 .arg(css(p.text), box(lightened(p.panel, 0.08), p.amber, 2, 4));
    rules << QString("QPushButton:pressed { color: %1; %2 }").arg(css(p.green), box(p.panel_alt, p.green, 2, 5));
    rules << QString("QPushButton:disabled { color: %1; %2 }")
                 .arg(css(p.text_dim), box(p.panel_alt, p.metal, 2, 4));
    // Matches frames whose dynamic property `panel` is true, as the history table sets it. The
    // property should be set before the frame is first styled, because a later change does not
    // restyle it by itself.
    rules << QString("QFrame[panel=\"true\"] { %1 }").arg(box(p.panel, p.amber_dim, 2, 4));
    return rules.join('\n');
}

Theme ThemeBuilder::build(const Palette& p, const std::filesystem::path& content_root) {
    Theme theme;
    theme.font = _font(content_root);
    theme.font.setPixelSize(scale::px(40));

    QStringList rules;
    // The family goes into the sheet too: controls styled by their own sheets resolve their font from it.
    rules << QString("QWidget { font-family: \"%1\"; font-size: %2; }").arg(theme.font.family(), px(40));
    rules << QString("QLabel { color: %1; background: transparent; border: none; }").arg(css(p.text));
    rules << control_rules(p);
    // The side margins of 22 units set the bar's width; the thumb's margins its least length.
    rules << QString("QScrollBar:vertical { width: %1; %2 }").arg(px(44), scrollbar_box(p.bar_bg, p.metal, 6));
    rules << QString("QScrollBar::handle:vertical { min-height: %1; %2 }")
                 .arg(px(56), scrollbar_box(p.amber_dim, p.amber, 0));
    rules << QString("QScrollBar::handle:vertical:hover, QScrollBar::handle:vertical:pressed { %1 }")
                 .arg(scrollbar_box(p.amber, p.text, 0));
    // Zero height takes away the arrow buttons at both ends.
    rules << "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; border: none; }";
    rules << "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }";
    // Volume sliders: a thick track and a fingertip-sized knob.
    rules << QString("QSlider::groove:horizontal { height: %1; background-color: %2; border: %3 solid %4; "
                     "border-radius: %5; }")
                 .arg(px(16), css(p.bar_bg), px(2), css(p.metal), px(8));
    rules << QString("QSlider::sub-page:horizontal { background-color: %1; border: %2 solid %3; border-radius: %4; }")
                 .arg(css(p.bar_fill), px(2), css(p.amber), px(8));
    // The negative margin lets the knob stand out 20 units above and below the 16-unit groove. The
    // radius of 26 is half the width of 52, which rounds the knob's sides fully.
    rules << QString("QSlider::handle:horizontal { width: %1; margin: %2 0px; background-color: %3; "
                     "border: %4 solid %5; border-radius: %6; }")
                 .arg(px(52), px(-20), css(p.amber), px(3), css(p.text), px(26));
    rules << "QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; border: none; }";
    theme.style_sheet = rules.join('\n');
    return theme;
}

// Tries the font file under the content root first and falls back to system fonts when it cannot
// be loaded, so a missing file changes the look but does not stop the start.
QFont ThemeBuilder::_font(const std::filesystem::path& content_root) {
    const QString file = QString::fromStdString((content_root / FONT_FILE).string());
    const int id = QFontDatabase::addApplicationFont(file);
    // addApplicationFont() answers -1 on failure, and the family list then stays empty.
    const QStringList loaded = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
    QFont font;
    font.setStyleHint(QFont::Monospace);
    if (!loaded.isEmpty()) {
        font.setFamilies(loaded);
        return font;
    }
    // A system font by preference; the first family the system knows leads.
    QStringList families{"Consolas", "Courier New", "monospace"};
    const auto known = std::find_if(families.begin(), families.end(), QFontDatabase::hasFamily);
    // The leading family counts twice, since build() writes only font.family(), the first one,
    // into the style sheet. If only Courier New is known, it moves from place 1 to 0 and Consolas
    // follows it. If none is known, the order stays as written.
    if (known != families.end()) families.move(known - families.begin(), 0);
    font.setFamilies(families);
    return font;
}


Palette ThemeBuilder::palette(const ConfigDatabase& config) {
    return Palette::from([&config](std::string_view key) -> std::optional<std::string> {
        // find() gives a null pointer for a missing key, which is passed on as an empty optional,
        // so Palette::from() can tell a missing colour from an empty text.
        const std::string* value = config.theme.colors.find(key);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    });
}

Theme ThemeBuilder::build(const ConfigDatabase& config) {
    return build(palette(config), config.content_root());
}

}  // namespace dd
