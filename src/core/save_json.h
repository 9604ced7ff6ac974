#pragma once
#include <cstdint>
#include <optional>

#include "core/json.h"
#include "core/save_codec.h"

namespace dd::save_json {

// Readers of single JSON values inside a save; none of them fails on a value of the wrong type.
std::optional<double> number(const Json& value);
// The whole part of a number, truncated and held within the 64-bit range; 0 for anything else.
std::int64_t whole(const Json& value);
// True only for JSON true; a missing member or any other value reads as false.
bool flag(const Json* value);

// Writers of the pieces of a save file.
Json business_entry(const SaveBusiness& entry);
Json business_extra(const SaveBusinessExtra& extra);
Json history_entry(const SaveHistoryEntry& entry);
Json settings(const SaveSettings& settings);
Json stats(const SaveStats& stats);

}  // namespace dd::save_json
