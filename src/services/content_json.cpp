#include "services/content_json.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace dd {
namespace {

// Deepest nesting of lists and objects outside of strings.
std::size_t nesting_depth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<std::string> read_content_file(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > MAX_CONTENT_FILE_BYTES) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || text.size() > MAX_CONTENT_FILE_BYTES) {
        return std::nullopt;
    }
    return text;
}

std::optional<Json> parse_content_json(std::string_view text) {
    if (nesting_depth(text) > MAX_CONTENT_NESTING) {
        return std::nullopt;
    }
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded() || value.is_null()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace dd
