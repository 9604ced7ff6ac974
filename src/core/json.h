// The JSON type of content and saves, ordered so that a file round-trips as written.
#pragma once
// One JSON type for content and saves alike: member order is kept, so files round-trip as written.
#include <nlohmann/json.hpp>

namespace dd {
using Json = nlohmann::ordered_json;
}
