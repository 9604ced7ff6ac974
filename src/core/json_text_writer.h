// JsonTextWriter: compact JSON text appended piece by piece, byte for byte as the library dumps it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/json.h"

namespace dd {

// Appends compact JSON text to a string, piece by piece, in exactly the form the JSON library's dump gives (invalid
// UTF-8 replaced), so that text can be written without building a tree first. Commas come by themselves.
class JsonTextWriter {
public:
    explicit JsonTextWriter(std::string& out) : out_(out) {}

    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    void key(std::string_view name);
    void integer(std::int64_t number);
    void number(double number);  // null when not finite, as the library writes it
    void flag(bool value);
    void text(std::string_view value);
    void json(const Json& value);
    // A member with its value, in one call.
    void integer_member(std::string_view name, std::int64_t value);
    void number_member(std::string_view name, double value);
    void flag_member(std::string_view name, bool value);
    void text_member(std::string_view name, std::string_view value);

private:
    void _open(char bracket);
    void _close(char bracket);
    void _separate();
    void _quoted(std::string_view value);

    std::string& out_;
    bool after_item_ = false;  // a comma goes before the next key or element
};

}  // namespace dd
