// Wrapping a save into its carried text, and unwrapping a paste with white space ignored and every fault named.
#include "core/save_transfer.h"

#include <cctype>
#include <fmt/format.h>
#include <optional>

#include "core/base64.h"
#include "core/crc32.h"
#include "core/save_codec.h"

namespace dd {

namespace {

constexpr std::string_view PREFIX = "DMD1:";
constexpr std::size_t CHECK_DIGITS = 8;
// The largest text a save the codec would read can make, with room for the frame; a larger paste is refused
// before anything is decoded.
constexpr std::size_t MAX_TEXT = PREFIX.size() + (SaveCodec::MAX_TEXT_BYTES + 2) / 3 * 4 + 1 + CHECK_DIGITS;
// White space counts too, or a paste of nothing but blanks would be read however long it is; a wrapped text
// may carry a CR LF after every 64 characters, as text tools break a long line.
constexpr std::size_t MAX_PASTE = MAX_TEXT + (MAX_TEXT / 64 + 1) * 2;

bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::optional<std::uint32_t> hex_check(std::string_view digits) {
    if (digits.size() != CHECK_DIGITS) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

UnwrappedSave fault(TransferFault kind) { return UnwrappedSave{kind, {}}; }

}  // namespace

std::string wrap_save(std::string_view json) {
    return fmt::format("{}{}:{:08x}", PREFIX, base64::encode(json), crc32(json));
}

std::size_t transfer_text_limit() { return MAX_PASTE; }

UnwrappedSave unwrap_save(std::string_view text) {
    if (text.size() > MAX_PASTE) return fault(TransferFault::damaged);
    std::string compact;
    for (const char c : text) {
        if (is_space(c)) continue;
        if (compact.size() == MAX_TEXT) return fault(TransferFault::damaged);
        compact += c;
    }
    if (compact.empty()) return fault(TransferFault::empty);
    if (!std::string_view(compact).starts_with(PREFIX)) return fault(TransferFault::foreign);
    const std::string_view body = std::string_view(compact).substr(PREFIX.size());
    const std::size_t colon = body.rfind(':');
    if (colon == std::string_view::npos) return fault(TransferFault::damaged);
    const std::optional<std::uint32_t> check = hex_check(body.substr(colon + 1));
    std::optional<std::string> json = check ? base64::decode(body.substr(0, colon)) : std::nullopt;
    if (!json) return fault(TransferFault::damaged);
    if (crc32(*json) != *check) return fault(TransferFault::check_failed);
    return UnwrappedSave{TransferFault::none, std::move(*json)};
}

std::string_view transfer_fault_text(TransferFault fault) {
    switch (fault) {
        case TransferFault::none: return "";
        case TransferFault::empty: return "There is no save text to import.";
        case TransferFault::foreign: return "This text is not an exported save.";
        case TransferFault::damaged: return "The save text is damaged or incomplete.";
        case TransferFault::check_failed:
            return "The save text does not match its check. It may have been cut short or changed.";
    }
    return "";
}

}  // namespace dd
