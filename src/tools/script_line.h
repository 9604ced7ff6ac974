// One line of a driver script read as blank, a JSON object, or the reason it is neither.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"

namespace dd::sim {

// One line of a script: blank, a JSON object, or the sentence that says why it is neither.
struct ScriptLine {
    bool blank = false;
    Json command;
    std::optional<std::string> error;
};

ScriptLine read_script_line(std::string_view line);

}  // namespace dd::sim
