/*
 * Checks how colour text becomes an RGBA value and how a whole palette is built from a lookup by
 * key. Parsing gives either a colour or nothing, and the palette turns each nothing into that
 * key's own fallback, so one bad entry leaves its neighbours as the content set them.
 */
#include "ui/models/palette.h"

#include <gtest/gtest.h>

#include <map>

namespace dd {
namespace {

TEST(ParseColour, ReadsEveryCssHexForm) {
    struct Case {
        const char* text;
        Rgba expected;
    };
    // In the short forms each digit is doubled, so F80 gives FF, 88, 00 and a fourth digit 8 gives
    // alpha 0x88. Without alpha digits the colour is opaque, and blanks around the text are
    // ignored.
    const Case cases[] = {
        {"E2B15A", {0xE2, 0xB1, 0x5A, 255}},
        {"  #e2b15a\t", {0xE2, 0xB1, 0x5A, 255}},
        {"F80", {0xFF, 0x88, 0x00, 255}},
        {"#F808", {0xFF, 0x88, 0x00, 0x88}},
        {"E2B15A80", {0xE2, 0xB1, 0x5A, 0x80}},  // alpha last: about half opacity
    };
    for (const Case& c : cases) {
        const auto parsed = parse_colour(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(ParseColour, RefusesWhatIsNotAHexColour) {
    // Five and seven digits match no form, and blanks are refused between digits though allowed
    // around them.
    for (const char* text : {"", "   ", "#", "E2B15", "amber", "E2B15G", "#E2B15A8", "##E2B15A", "E2 B1 5A"})
        EXPECT_FALSE(parse_colour(text)) << '"' << text << '"';
}

TEST(Palette, EachKeyFallsBackAloneWhenItsTextIsInvalid) {
    const std::map<std::string, std::string> colours = {
        {"background", "1A1E18"}, {"amber", "  #e2b15a "}, {"green", "12345"}, {"text", "yellow"},
        {"danger", ""},           {"locked", "5C6156"}};
    // The lookup tells a missing key (no value) from one with unusable text; both must end in the
    // fallback.
    const Palette palette = Palette::from([&](std::string_view key) -> std::optional<std::string> {
        const auto it = colours.find(std::string(key));
        return it == colours.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
    const Palette fallback = Palette::fallback();

    EXPECT_EQ(palette.background, (Rgba{0x1A, 0x1E, 0x18, 255}));
    EXPECT_EQ(palette.amber, (Rgba{0xE2, 0xB1, 0x5A, 255}));
    EXPECT_EQ(palette.locked, (Rgba{0x5C, 0x61, 0x56, 255}));  // read like the others, though nothing draws it
    EXPECT_EQ(palette.green, fallback.green);
    EXPECT_EQ(palette.text, fallback.text);
    EXPECT_EQ(palette.danger, fallback.danger);
    EXPECT_EQ(palette.panel, fallback.panel);  // a key the content lacks
    EXPECT_EQ(fallback.background, (Rgba{0x0B, 0x1C, 0x3D, 255}));
    ASSERT_NE(palette.find("good"), nullptr);
    EXPECT_EQ(palette.find("nonesuch"), nullptr);
}

}  // namespace
}  // namespace dd
