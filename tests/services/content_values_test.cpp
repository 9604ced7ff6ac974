/*
 * Checks how single content values are read as text, numbers and counts. Tables pair a Json value
 * with the expected result, where nullopt means it cannot be read as that type, as with booleans,
 * null and arrays. The later tests cover truncation to 64 bits and the member readers, which fall
 * back to the caller's default.
 */
#include "services/content_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace dd {
namespace {

TEST(ContentValues, NumbersBecomeTheirShortestText) {
    const struct {
        Json value;
        std::optional<std::string> text;
    } cases[] = {
        {"  padded  ", "  padded  "}, {"", ""},           {7, "7"},        {7.0, "7"},         {7.5, "7.5"},
        {-3, "-3"},                   {0.1, "0.1"},       {1e21, "1e+21"}, {true, std::nullopt}, {nullptr, std::nullopt},
        {Json::array({1}), std::nullopt}, {Json::object(), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(content_text(c.value), c.text) << c.value.dump();
    }
}

TEST(ContentValues, DecimalTextsReadAsNumbers) {
    // Blanks around a number are allowed, but the whole text must be a number: "12 caps" does not
    // yield 12.
    const struct {
        Json value;
        std::optional<double> number;
    } cases[] = {
        {2.5, 2.5},           {"1.15", 1.15},         {" 40 ", 40.0},         {"1.5e6", 1500000.0},
        {"-2", -2.0},         {"", std::nullopt},     {"  ", std::nullopt},   {"12 caps", std::nullopt},
        {"soon", std::nullopt}, {false, std::nullopt}, {nullptr, std::nullopt}, {Json::array({3}), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(content_float(c.value), c.number) << c.value.dump();
    }
}

TEST(ContentValues, TruncationSaturatesInsteadOfOverflowing) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(truncated_int(5.9), 5);
    EXPECT_EQ(truncated_int(-5.9), -5);
    // Casting a double outside the 64-bit range is undefined in C++, so such values must be
    // clamped before the cast. NaN has no nearest end and gives 0.
    EXPECT_EQ(truncated_int(1e300), max);
    EXPECT_EQ(truncated_int(-1e300), min);
    EXPECT_EQ(truncated_int(std::numeric_limits<double>::infinity()), max);
    EXPECT_EQ(truncated_int(std::nan("")), 0);
}

TEST(ContentValues, CountsAreRaisedToZeroAndDefaultOnlyWhenUnreadable) {
    // A readable negative count becomes 0 and not the default: -5 with default 1 gives 0, while
    // "many" gives 1.
    const Json object = {{"negative", -5}, {"fraction", 60.9}, {"text", "12"}, {"word", "many"}};
    EXPECT_EQ(member_count_or(object, "negative", 1), 0);
    EXPECT_EQ(member_count_or(object, "fraction", 1), 60);
    EXPECT_EQ(member_count_or(object, "text", 1), 12);
    EXPECT_EQ(member_count_or(object, "word", 1), 1);
    EXPECT_EQ(member_count_or(object, "missing", 1), 1);
    EXPECT_EQ(member_text_or(Json::array(), "id", "fallback"), "fallback");
}

}  // namespace
}  // namespace dd
