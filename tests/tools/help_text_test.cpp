/*
 * Checks the line breaking of help text by joining the wrapped lines again and comparing them with
 * the input.
 */
#include "tools/help_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace dd::sim {
namespace {

TEST(HelpText, BreaksAtBlanksWithinTheWidthAndIndentsEveryLine) {
    std::string words;
    // Sixty words make 410 characters, so several lines are needed; the closing blank matches the
    // one put back after each line below.
    for (int i = 0; i < 60; ++i) words += "word" + std::to_string(i) + " ";
    const std::string text = wrapped(words, 6);
    std::istringstream lines(text);
    std::string line;
    std::string joined;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_LE(line.size(), 100u) << line;
        EXPECT_EQ(line.substr(0, 6), "      ");
        EXPECT_NE(line[6], ' ');
        joined += line.substr(6) + " ";
    }
    EXPECT_GT(count, 1);
    EXPECT_EQ(joined, words);  // no word lost, split or reordered
}

TEST(HelpText, AWordLongerThanALineStandsAlone) {
    // At 120 characters the word passes the limit of 100, yet it stays whole.
    const std::string long_word(120, 'x');
    EXPECT_EQ(wrapped("a " + long_word + " b"), "a\n" + long_word + "\nb\n");
    EXPECT_EQ(wrapped(""), "");
}

}  // namespace
}  // namespace dd::sim
