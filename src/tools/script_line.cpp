// Reading one script line as content is read: no exceptions, no overly deep nesting.
#include "tools/script_line.h"

#include "services/content_json.h"

namespace dd::sim {

// Parsed as content is: without exceptions, and refusing text nested deep enough to exhaust the parser's stack.
ScriptLine read_script_line(std::string_view line) {
    ScriptLine read;
    if (line.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) {
        read.blank = true;
        return read;
    }
    const std::optional<Json> parsed = parse_content_json(line);
    if (!parsed) {
        read.error = "The line is not JSON (or nests too deeply); each line holds one command object such as "
                     "{\"cmd\":\"state\"}.";
    } else if (!parsed->is_object()) {
        read.error = "The line is JSON but not an object; each line holds one command object such as "
                     "{\"cmd\":\"state\"}.";
    } else {
        read.command = *parsed;
    }
    return read;
}

}  // namespace dd::sim
