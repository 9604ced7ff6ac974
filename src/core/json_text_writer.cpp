// Writing JSON text directly: structure, numbers, flags and texts in the library's exact forms.
#include "core/json_text_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace dd {

namespace {

constexpr auto DUMP_ERRORS = Json::error_handler_t::replace;

// Printable ASCII other than the quote and the backslash is written as it is; everything else takes the library's
// own escaping and replacement, which is rare in a save.
bool is_plain(std::string_view value) {
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\'; });
}

}  // namespace

void JsonTextWriter::begin_object() { _open('{'); }
void JsonTextWriter::end_object() { _close('}'); }
void JsonTextWriter::begin_array() { _open('['); }
void JsonTextWriter::end_array() { _close(']'); }

void JsonTextWriter::key(std::string_view name) {
    _separate();
    _quoted(name);
    out_ += ':';
    after_item_ = false;
}

void JsonTextWriter::integer(std::int64_t number) {
    _separate();
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    out_.append(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
    after_item_ = true;
}

void JsonTextWriter::number(double number) {
    _separate();
    if (!std::isfinite(number)) {
        out_ += "null";
    } else {
        // The library's own shortest round-trip form, so every digit and exponent comes out as its dump writes them.
        std::array<char, 64> digits{};
        char* end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), number);
        out_.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }
    after_item_ = true;
}

void JsonTextWriter::flag(bool value) {
    _separate();
    out_ += value ? "true" : "false";
    after_item_ = true;
}

void JsonTextWriter::text(std::string_view value) {
    _separate();
    _quoted(value);
    after_item_ = true;
}

void JsonTextWriter::json(const Json& value) {
    _separate();
    out_ += value.dump(-1, ' ', false, DUMP_ERRORS);
    after_item_ = true;
}

void JsonTextWriter::integer_member(std::string_view name, std::int64_t value) {
    key(name);
    integer(value);
}

void JsonTextWriter::number_member(std::string_view name, double value) {
    key(name);
    number(value);
}

void JsonTextWriter::flag_member(std::string_view name, bool value) {
    key(name);
    flag(value);
}

void JsonTextWriter::text_member(std::string_view name, std::string_view value) {
    key(name);
    text(value);
}

void JsonTextWriter::_open(char bracket) {
    _separate();
    out_ += bracket;
    after_item_ = false;
}

void JsonTextWriter::_close(char bracket) {
    out_ += bracket;
    after_item_ = true;
}

void JsonTextWriter::_separate() {
    if (after_item_) out_ += ',';
}

void JsonTextWriter::_quoted(std::string_view value) {
    if (!is_plain(value)) {
        out_ += Json(value).dump(-1, ' ', false, DUMP_ERRORS);
        return;
    }
    out_ += '"';
    out_ += value;
    out_ += '"';
}

}  // namespace dd
