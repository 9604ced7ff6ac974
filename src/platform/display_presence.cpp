// The platform named on the command line or in QT_QPA_PLATFORM checked against the X11 and Wayland variables.
#include "platform/display_presence.h"

#include <algorithm>
#include <string_view>

#include "platform/program_messages.h"

namespace dd {
namespace {

bool is_set(const VariableLookup& variable, const char* name) {
    const char* value = variable(name);
    return value && *value;
}

// X11 and Wayland need their display; the others (offscreen, minimal, eglfs, linuxfb, vnc) draw without one.
bool platform_starts(const VariableLookup& variable, std::string_view name) {
    if (name == "xcb") return is_set(variable, "DISPLAY");
    if (name.starts_with("wayland")) return is_set(variable, "WAYLAND_DISPLAY");
    return !name.empty();
}

// Whether one of the platforms Qt would try in turn ("wayland;xcb", "offscreen:fontengine=freetype") can start.
bool any_platform_starts(const VariableLookup& variable, std::string_view platforms) {
    while (!platforms.empty()) {
        const std::size_t end = std::min(platforms.find(';'), platforms.size());
        if (platform_starts(variable, platforms.substr(0, std::min(platforms.find(':'), end)))) return true;
        platforms.remove_prefix(std::min(end + 1, platforms.size()));
    }
    return false;
}

}  // namespace

bool display_present(const VariableLookup& variable, const std::vector<std::string>& arguments) {
    // "-platform NAME" wins over the variable, as it does in Qt.
    const auto option = std::find(arguments.begin(), arguments.end(), "-platform");
    if (option != arguments.end() && std::next(option) != arguments.end())
        return any_platform_starts(variable, *std::next(option));
    if (is_set(variable, "QT_QPA_PLATFORM")) return any_platform_starts(variable, variable("QT_QPA_PLATFORM"));
    return is_set(variable, "DISPLAY") || is_set(variable, "WAYLAND_DISPLAY");
}

std::string no_display_message(const std::string& program) {
    return error_line(program,
                      "No display found for the window. Run it in a desktop session, or with "
                      "QT_QPA_PLATFORM=offscreen for a check without a window.");
}

}  // namespace dd
