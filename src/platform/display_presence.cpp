#include "platform/display_presence.h"

#include <algorithm>

#include "platform/program_messages.h"

namespace dd {

bool display_present(const VariableLookup& variable, const std::vector<std::string>& arguments) {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = variable(name);
        if (value && *value) return true;
    }
    const auto platform = std::find(arguments.begin(), arguments.end(), "-platform");
    return platform != arguments.end() && std::next(platform) != arguments.end();
}

std::string no_display_message(const std::string& program) {
    return error_line(program,
                      "No display found (DISPLAY and WAYLAND_DISPLAY are not set). Run it in a desktop session, or "
                      "with QT_QPA_PLATFORM=offscreen for a check without a window.");
}

}  // namespace dd
