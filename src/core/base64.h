// Base64 in the standard alphabet with padding, for the save text a player carries between machines.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace dd::base64 {

// The standard alphabet with "=" padding (RFC 4648).
std::string encode(std::string_view bytes);
// Nothing for text that is not exactly such an encoding: a foreign character, a wrong length or stray padding.
std::optional<std::string> decode(std::string_view text);

}  // namespace dd::base64
