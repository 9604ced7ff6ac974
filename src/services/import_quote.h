// What importing a carried save text would load, or why it cannot replace the current game.
#pragma once
#include <string>

#include "core/save_codec.h"

namespace dd {

// Why an exported save text does not replace the current game; none when it would, or did.
enum class ImportRefusal {
    none,
    not_ready,     // the game has no usable state of its own (content that does not load)
    empty,
    foreign,
    damaged,
    check_failed,
    unreadable,    // the text is intact, but the save codec refuses the record inside
    // The disk refused a step of the import itself; the current game stays the live save.
    current_not_saved,  // the current game could not be saved before it is set aside
    not_written,        // the imported save could not be written and read back whole
    not_kept,           // no copy of the current save could be kept in quarantine
    not_put_in_place,   // the imported save could not take the live save's place
};

// What an import would load, read through the save codec with all its refusals and repairs.
struct ImportQuote {
    ImportRefusal refusal = ImportRefusal::empty;
    std::string codec_error;  // the save codec's sentence, when it refuses the record
    bool repaired = false;    // damaged pieces of the record were dropped or reset
    SaveRecord data;          // the record to load when it can be imported

    bool can() const { return refusal == ImportRefusal::none; }
};

// The sentence that tells the player why an import did not happen; empty for none. codec_error completes the
// sentence of an unreadable record.
std::string import_refusal_text(ImportRefusal refusal, const std::string& codec_error = "");
inline std::string import_refusal_text(const ImportQuote& quote) {
    return import_refusal_text(quote.refusal, quote.codec_error);
}

}  // namespace dd
