// The carried save text: "DMD1:", base64 of the save's JSON and its CRC-32, with the faults a paste can have.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace dd {

// A save as one line of text a player can carry to another machine: "DMD1:", the base64 of the save's JSON,
// ":" and the 8-digit hex CRC-32 of that JSON, so that a cut or changed paste is caught before it is read.
enum class TransferFault {
    none,
    empty,         // nothing but white space
    foreign,       // not such a text at all
    damaged,       // the frame is broken: no check, a wrong check length, characters base64 does not have
    check_failed,  // well formed, but the JSON does not match its check
};

struct UnwrappedSave {
    TransferFault fault = TransferFault::none;
    std::string json;  // the save's JSON text when there is no fault
};

std::string wrap_save(std::string_view json);
// The most bytes a pasted text may have, white space included: the largest save's text with a line break
// after every 64 characters. A longer text is damaged, and refused before any of it is read.
std::size_t transfer_text_limit();
// White space anywhere (a pasted line break, a wrapped line) is ignored; any other difference is a fault.
UnwrappedSave unwrap_save(std::string_view text);
// The sentence that tells the player why a text was refused; empty for no fault.
std::string_view transfer_fault_text(TransferFault fault);

}  // namespace dd
