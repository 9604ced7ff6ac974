// The import quote's refusal texts: why a pasted save cannot replace the game.
#include "services/import_quote.h"

#include "core/save_transfer.h"

namespace dd {

// Maps an import refusal to the sentence try_import shows. The four faults of the carried text
// reuse transfer_fault_text, and codec_error is used for an unreadable record alone.
std::string import_refusal_text(ImportRefusal refusal, const std::string& codec_error) {
    switch (refusal) {
        case ImportRefusal::none: return "";
        case ImportRefusal::not_ready: return "A save cannot be imported while the game content does not load.";
        case ImportRefusal::empty: return std::string(transfer_fault_text(TransferFault::empty));
        case ImportRefusal::foreign: return std::string(transfer_fault_text(TransferFault::foreign));
        case ImportRefusal::damaged: return std::string(transfer_fault_text(TransferFault::damaged));
        case ImportRefusal::check_failed: return std::string(transfer_fault_text(TransferFault::check_failed));
        case ImportRefusal::unreadable: return "The save in this text cannot be used. " + codec_error;
        case ImportRefusal::current_not_saved: return "The current game could not be saved, so nothing was imported.";
        // This and the next two come from replace_live; try_import returns on them before
        // load_record, so the game in play stays as it was.
        case ImportRefusal::not_written:
            return "The imported save could not be written, so nothing was imported and the current game was kept.";
        case ImportRefusal::not_kept:
            return "The current save could not be set aside, so nothing was imported.";
        case ImportRefusal::not_put_in_place:
            return "The imported save could not replace the current one, so nothing was imported and the current "
                   "game was kept.";
    }
    // Each enumerator returns above, so only a value cast from outside the enum gets here; without
    // a default label, compilers can warn about an enumerator that has no case.
    return "";
}

}  // namespace dd
