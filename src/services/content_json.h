// Reading a content file as bounded text and parsing it as JSON with the nesting limit.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/json.h"

namespace dd {

// Content files are small; anything larger is refused unread rather than held in memory.
inline constexpr std::uintmax_t MAX_CONTENT_FILE_BYTES = 16u * 1024u * 1024u;
// The JSON parser recurses once per nesting level, so deeper text is refused before parsing.
inline constexpr std::size_t MAX_CONTENT_NESTING = 512;

// The whole file as text; absent when it cannot be read or exceeds MAX_CONTENT_FILE_BYTES.
std::optional<std::string> read_content_file(const std::filesystem::path& path);
// The parsed value; absent for text that is not JSON, nests too deeply, or is the literal null.
std::optional<Json> parse_content_json(std::string_view text);

}  // namespace dd
