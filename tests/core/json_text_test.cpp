// The game's parser against the library's: the same tree, members in the same order, for every shape of text.
#include "core/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace dd {
namespace {

TEST(JsonText, BuildsTheTreeTheLibraryBuilds) {
    // Among the shapes are a repeated key, which must end with the same value and place as in the
    // library, and 12345678901234567890, which exceeds a signed 64-bit integer but fits an
    // unsigned one.
    const std::vector<std::string> texts = {
        R"({})",
        R"([])",
        R"(  {"a": 1, "b": [1, 2.5, -3, "x", null, true, false], "c": {"d": {"e": []}}}  )",
        R"({"z": 1, "a": 2, "m": {"y": 1, "b": 2}})",
        R"({"twice": 1, "other": 2, "twice": {"x": 3}})",
        R"([{"a": 1}, {"a": 2, "a": 3}, [[], [{}]]])",
        R"({"esc\"aped\\": "\u00e9\n\t", "": ""})",
        R"("just a text")",
        R"(12345678901234567890)",
        R"({"long": ")" + std::string(300, 'x') + R"("})",
    };
    for (const std::string& text : texts) {
        const std::optional<Json> ours = parse_json_text(text, 512);
        const Json theirs = Json::parse(text, nullptr, false);
        ASSERT_TRUE(ours.has_value()) << text;
        // Comparing the dumped text also catches a changed member order or number type: 1 and 1.0
        // compare equal as values but print differently.
        EXPECT_EQ(ours->dump(), theirs.dump()) << text;
    }
}

TEST(JsonText, RefusesWhatIsNoJsonAndWhatNestsTooDeep) {
    for (const std::string& text : {std::string("{"), std::string("{\"a\": 1} x"), std::string("[1,]"),
                                    std::string("{\"a\" 1}"), std::string(""), std::string("[1e999 x]")}) {
        EXPECT_FALSE(parse_json_text(text, 512)) << text;
    }
    EXPECT_TRUE(parse_json_text("[[[]]]", 3));
    EXPECT_FALSE(parse_json_text("[[[]]]", 2));
    // Objects count as levels like arrays, so two arrays around an object make three.
    EXPECT_FALSE(parse_json_text("[[{\"a\": 1e999}]]", 2));
    // The library refuses 1e999 as out of range, so these results are checked directly: overflow
    // becomes infinity with its sign kept, and 1e-999 must not turn negative.
    const std::optional<Json> huge = parse_json_text("[[{\"a\": 1e999, \"b\": -1e999, \"c\": 1e-999}]]", 3);
    ASSERT_TRUE(huge);
    EXPECT_EQ((*huge)[0][0]["a"].get<double>(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((*huge)[0][0]["b"].get<double>(), -std::numeric_limits<double>::infinity());
    EXPECT_FALSE(std::signbit((*huge)[0][0]["c"].get<double>()));
}

}  // namespace
}  // namespace dd
