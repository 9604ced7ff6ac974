// Whether Qt would find a display to open a window on, judged before it starts, and the line that says it would not.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace dd {

// Reads one environment variable; null or empty when it is not set.
using VariableLookup = std::function<const char*(const char*)>;

// Whether the window toolkit would find somewhere to show a window: the platform named by "-platform NAME" among
// `arguments` or by QT_QPA_PLATFORM, else an X11 display or a Wayland socket; xcb and wayland count only with
// their display. Judged before the toolkit starts, since the toolkit aborts the process when it finds none.
bool display_present(const VariableLookup& variable, const std::vector<std::string>& arguments);

// The one line that says so, and how to run the game anyway.
std::string no_display_message(const std::string& program);

}  // namespace dd
