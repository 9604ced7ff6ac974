/*
 * Pins the header's three text lines and the size of its caps font, first through the pure size
 * function and then through a model refreshed against a real game. Each refresh reads the game as
 * it stands, so the tests edit the save record first and refresh afterwards. The font size is
 * state of the model that outlives a refresh, which is why some tests reuse one model and others
 * take a new one.
 */
#include "ui/models/header_model.h"

#include <gtest/gtest.h>

#include "ui/models/game_fixture.h"

namespace dd {
namespace {

TEST(HeaderModel, CapsFontSwitchesPastSixteenCharacters) {
    // The sixteen are those of "Undecillion Caps" alone: the whole text has 22 characters and
    // still gets the large font.
    EXPECT_EQ(HeaderModel::caps_font_for("1.000\nUndecillion Caps"), 84);   // 16 characters
    EXPECT_EQ(HeaderModel::caps_font_for("1.000\nDuodecillion Caps"), 52);  // 17
    // Each dot takes two bytes in UTF-8, so a count of bytes would see 32 and pick 52.
    EXPECT_EQ(HeaderModel::caps_font_for("\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7"
                                         "\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7\u00B7"),
              84)
        << "characters, not bytes";

    testing::GameFixture fixture;
    HeaderModel header;
    edit_as_record(fixture.game(), [&](SaveRecord& r) { r.caps = BigNum(1.0, 36); });
    EXPECT_EQ(header.refresh(fixture.game()).caps_font, 84);
    edit_as_record(fixture.game(), [&](SaveRecord& r) { r.caps = BigNum(1.0, 39); });
    EXPECT_EQ(header.refresh(fixture.game()).caps_font, 52);
}

TEST(HeaderModel, ShowsTheThreeLinesOfAPlayableGame) {
    testing::GameFixture fixture;
    edit_as_record(fixture.game(), [&](SaveRecord& r) { r.cores = BigNum::from_int(5); });
    const HeaderView view = HeaderModel().refresh(fixture.game());
    EXPECT_EQ(view.caps, "4 Caps");
    EXPECT_EQ(view.rate, "0/s potential");
    EXPECT_EQ(view.cores, "Fusion Cores: 5  \u00B7  bonus x1.1");

    // Named amounts keep to one line each, so the header breaks its lines only between their parts.
    edit_as_record(fixture.game(), [&](SaveRecord& r) { r.cores = BigNum(1.0, 6); });
    const std::string cores = HeaderModel().refresh(fixture.game()).cores;
    EXPECT_TRUE(cores.starts_with("Fusion Cores: 1.000\u00A0Million  \u00B7  bonus x")) << cores;
    EXPECT_EQ(cores.find('\n'), std::string::npos) << cores;
}

TEST(HeaderModel, UnplayableContentShowsTheDataErrorAndKeepsTheFontSize) {
    testing::GameFixture fixture(testing::UI_BROKEN_CONTENT);
    ASSERT_FALSE(fixture.game().state().ready_for_play);
    const HeaderView view = HeaderModel().refresh(fixture.game());
    EXPECT_EQ(view.caps, "DATA ERROR");
    EXPECT_EQ(view.caps_font, 84);
    EXPECT_EQ(view.rate, "Fix the files in data/ and restart.");
    EXPECT_EQ(view.cores, "");

    // A model that has shown 1e39 caps holds size 52, and the broken game must not set it back to
    // the 84 a new model gives.
    testing::GameFixture playable;
    HeaderModel header;
    edit_as_record(playable.game(), [&](SaveRecord& r) { r.caps = BigNum(1.0, 39); });
    header.refresh(playable.game());
    EXPECT_EQ(header.refresh(fixture.game()).caps_font, 52) << "the data error keeps the size the caps had";
}

}  // namespace
}  // namespace dd
