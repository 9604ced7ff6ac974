// A content file read whole unless too large, and its text parsed unless too deep or null.
#include "services/content_json.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/json_text.h"

namespace dd {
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
    std::optional<Json> value = parse_json_text(text, MAX_CONTENT_NESTING);
    if (value && value->is_null()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace dd
