// What importing a carried save text would load, or why it cannot replace the current game.
#pragma once
#include <string>

#include "core/save_codec.h"

namespace dd {

// Why an exported save text cannot replace the current game.
enum class ImportRefusal {
    none,
    not_ready,     // the game has no usable state of its own (content that does not load)
    empty,
    foreign,
    damaged,
    check_failed,
    unreadable,    // the text is intact, but the save codec refuses the record inside
};

// What an import would load, read through the save codec with all its refusals and repairs.
struct ImportQuote {
    bool ok = false;
    ImportRefusal refusal = ImportRefusal::empty;
    std::string reason;     // the sentence for the player when not ok
    bool repaired = false;  // damaged pieces of the record were dropped or reset
    SaveRecord data;        // the record to load when ok
};

}  // namespace dd
