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
    const Case cases[] = {
        {{"--bogus"}, "Unknown argument --bogus."},
        {{"--content"}, "--content needs a value."},
        {{"--scale", "0"}, "--scale needs a number above 0, not 0."},
        {{"--scale", "big"}, "--scale needs a number above 0, not big."},
        {{"--scale", "nan"}, "--scale needs a number above 0, not nan."},
    };
    for (const Case& c : cases) {
        const LaunchOptions options = LaunchOptions::parse(c.arguments);
        EXPECT_EQ(options.action, Action::refuse);
        EXPECT_EQ(options.error, c.error);
    }
}

TEST(LaunchOptions, LeavesTheToolkitsOwnOptionsToIt) {
    EXPECT_EQ(LaunchOptions::without_toolkit_options({"-platform", "offscreen", "--scale", "1", "-reverse", "-h"}),
              (std::vector<std::string>{"--scale", "1", "-h"}));
}

}  // namespace
}  // namespace dd
