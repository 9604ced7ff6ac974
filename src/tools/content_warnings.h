// The check's warnings beyond the catalogue's own: rows that load but would not play as written.
#pragma once
// What the check warns a content designer of beyond the catalogue's own messages.
#include <string>
#include <vector>

#include "services/config_db.h"

namespace dd::sim {

// Rows that load but would not play as written, one message a line in the catalogue's form.
std::vector<std::string> content_warnings(const ConfigDatabase& config);

}  // namespace dd::sim
