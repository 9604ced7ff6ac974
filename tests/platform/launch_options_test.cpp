/*
 * Feeds argument lists to the parser and compares the resulting action, values and error sentence.
 * Arguments pass through two steps: without_toolkit_options drops what belongs to the toolkit,
 * then parse reads the rest and refuses what it does not know.
 */
#include "platform/launch_options.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

using Action = LaunchOptions::Action;

TEST(LaunchOptions, ReadsTheOptionsAndLetsIsolatedModeThrough) {
    const LaunchOptions options = LaunchOptions::parse(
        {"--content", "/c", "--data-dir", "/d", "--scale", "0.5", "--test", "--gtest_run_tests"});
    EXPECT_EQ(options.action, Action::run);
    EXPECT_EQ(options.content_root, std::filesystem::path("/c"));
    EXPECT_EQ(options.data_dir, std::filesystem::path("/d"));
    EXPECT_DOUBLE_EQ(options.scale.value_or(0), 0.5);
    EXPECT_EQ(LaunchOptions::parse({}).action, Action::run);
    // Both ends of the range are allowed; 2.01 is refused further down.
    for (const char* edge : {"0.25", "2"}) EXPECT_TRUE(LaunchOptions::parse({"--scale", edge}).scale) << edge;
}

TEST(LaunchOptions, HelpWinsOverVersion) {
    EXPECT_EQ(LaunchOptions::parse({"--version"}).action, Action::version);
    EXPECT_EQ(LaunchOptions::parse({"--version", "--help"}).action, Action::help);
}

TEST(LaunchOptions, RefusesWithOneSentence) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    // A value is taken even when it starts with a dash, so "-1" is reported as a bad number and
    // not as an unknown argument. "nan" needs care in a range check, since it compares false with
    // both ends.
    const Case cases[] = {
        {{"--bogus"}, "Unknown argument --bogus."},
        {{"--scale", "-1"}, "--scale needs a number from 0.25 to 2, not -1."},
        {{"--content"}, "--content needs a value."},
        {{"--scale", "0"}, "--scale needs a number from 0.25 to 2, not 0."},
        {{"--scale", "big"}, "--scale needs a number from 0.25 to 2, not big."},
        {{"--scale", "nan"}, "--scale needs a number from 0.25 to 2, not nan."},
        {{"--scale", "5"}, "--scale needs a number from 0.25 to 2, not 5."},
        {{"--scale", "2.01"}, "--scale needs a number from 0.25 to 2, not 2.01."},
        {{"--scale", "inf"}, "--scale needs a number from 0.25 to 2, not inf."},
    };
    for (const Case& c : cases) {
        const LaunchOptions options = LaunchOptions::parse(LaunchOptions::without_toolkit_options(c.arguments));
        EXPECT_EQ(options.action, Action::refuse);
        EXPECT_EQ(options.error, c.error);
    }
}

TEST(LaunchOptions, LeavesTheToolkitsOwnOptionsToIt) {
    // "-platform" goes together with its value, "-reverse" goes alone, and "-h" stays for the
    // parser.
    EXPECT_EQ(LaunchOptions::without_toolkit_options({"-platform", "offscreen", "--scale", "1", "-reverse", "-h"}),
              (std::vector<std::string>{"--scale", "1", "-h"}));
    // What follows --content or --data-dir is its value and stays, whatever it looks like; only
    // the free-standing "-reverse" is dropped.
    EXPECT_EQ(LaunchOptions::without_toolkit_options({"--content", "-odd", "-reverse", "--data-dir", "-d"}),
              (std::vector<std::string>{"--content", "-odd", "--data-dir", "-d"}));
}

}  // namespace
}  // namespace dd
