/*
 * Runs the display check over a table of made-up environments and argument lists, so the result
 * does not depend on the machine's own variables. A lookup function stands in for the environment.
 * The message shown when no display is found is checked as text.
 */
#include "platform/display_presence.h"

#include <gtest/gtest.h>

#include <map>

namespace dd {
namespace {

TEST(DisplayPresence, NeedsAPlatformADisplayOrAWaylandSocket) {
    struct Case {
        std::map<std::string, std::string> variables;
        std::vector<std::string> arguments;
        bool present;
    };
    // A variable set to nothing counts as unset, and a -platform without a value names no
    // platform. In a list such as "wayland;xcb" one usable entry is enough, here xcb through
    // DISPLAY. The argument beats the variable: offscreen in the environment does not help once
    // -platform asks for xcb.
    const Case cases[] = {
        {{}, {}, false},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, {}, false},
        {{{"HOME", "/root"}}, {"--test"}, false},
        {{}, {"-platform"}, false},
        {{{"DISPLAY", ":0"}}, {}, true},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {{}, {"--test", "-platform", "offscreen"}, true},
        {{{"QT_QPA_PLATFORM", "offscreen:fontengine=freetype"}}, {}, true},
        // The X11 and Wayland platforms need their display, wherever they are named.
        {{{"QT_QPA_PLATFORM", "xcb"}}, {}, false},
        {{{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":1"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "wayland-egl"}, {"DISPLAY", ":1"}}, {}, false},
        {{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {{{"QT_QPA_PLATFORM", ";"}}, {}, false},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, false},
        {{{"DISPLAY", ":0"}}, {"-platform", "xcb"}, true},
    };
    for (const Case& c : cases) {
        // Answers like getenv, with null for a missing name and an empty string for an empty
        // value; the pointer stays valid as long as the case.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(display_present(lookup, c.arguments), c.present) << c.variables.size() << " " << c.arguments.size();
    }
}

TEST(DisplayPresence, TheMessageIsOneLineThatSaysHowToRunAnyway) {
    const std::string message = no_display_message("dustmarch");
    EXPECT_EQ(message.find("dustmarch: No display found"), 0u);
    EXPECT_NE(message.find("QT_QPA_PLATFORM=offscreen"), std::string::npos);
    // The first line break is also the last character, so there is exactly one.
    EXPECT_EQ(message.find('\n'), message.size() - 1);
}

}  // namespace
}  // namespace dd
