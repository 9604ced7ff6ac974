#pragma once
// One JSON type for content and saves alike: member order is kept, so files round-trip as written.
#include <nlohmann/json.hpp>

namespace dd {
using Json = nlohmann::ordered_json;
}
