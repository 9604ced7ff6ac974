// Carrying a save to another machine: the export text, what an import would load, and loading it, plus the
// play time that travels with it.
#include "core/save_transfer.h"
#include "services/game_sim.h"

namespace dd {

namespace {

ImportRefusal refusal_for(TransferFault fault) {
    switch (fault) {
        case TransferFault::none: return ImportRefusal::none;
        case TransferFault::empty: return ImportRefusal::empty;
        case TransferFault::foreign: return ImportRefusal::foreign;
        case TransferFault::damaged: return ImportRefusal::damaged;
        case TransferFault::check_failed: return ImportRefusal::check_failed;
    }
    return ImportRefusal::damaged;
}

ImportQuote refused(ImportRefusal refusal, std::string reason) {
    ImportQuote quote;
    quote.refusal = refusal;
    quote.reason = std::move(reason);
    return quote;
}

}  // namespace

// The record the store would write at this moment, stamped with this moment, so the machine that imports it
// credits the time in between as an absence.
std::string GameSim::export_text() const {
    if (!state_.ready_for_play) return "";
    SaveRecord data = to_save_data();
    data.last_active = clock_.unix_seconds();
    return wrap_save(SaveCodec::encode(data));
}

ImportQuote GameSim::quote_import(std::string_view text) const {
    if (!state_.ready_for_play || !config_.playable)
        return refused(ImportRefusal::not_ready, "A save cannot be imported while the game content does not load.");
    const UnwrappedSave unwrapped = unwrap_save(text);
    if (unwrapped.fault != TransferFault::none)
        return refused(refusal_for(unwrapped.fault), std::string(transfer_fault_text(unwrapped.fault)));
    SaveDecodeResult decoded = SaveCodec::decode(unwrapped.json, config_.business_ids());
    if (!decoded.ok)
        return refused(ImportRefusal::unreadable, "The save in this text cannot be used. " + decoded.error);
    ImportQuote quote;
    quote.ok = true;
    quote.refusal = ImportRefusal::none;
    quote.repaired = decoded.repaired;
    quote.data = std::move(decoded.data);
    return quote;
}

bool GameSim::try_import(std::string_view text) {
    const ImportQuote quote = quote_import(text);
    std::string refusal = quote.reason;
    // The game being replaced goes to quarantine as it stands now, so an import can be undone by hand.
    if (quote.ok && !save_now()) refusal = "The current game could not be saved, so nothing was imported.";
    else if (quote.ok && !saves_.quarantine_current("replaced"))
        refusal = "The current save could not be set aside, so nothing was imported.";
    if (!refusal.empty()) {
        _play("deny");
        _notify(refusal, NoticeKind::bad);
        return false;
    }

    load_record(quote.data);
    const OfflineReport report = _credit_since_saved();
    state_.last_offline_report = report;
    save_now();
    _play("prestige", 0.0);
    _notify("Save imported. The replaced save was moved to quarantine.", NoticeKind::good);
    state_changed.emit();
    caps_changed.emit();
    if (report.should_popup) offline_ready.emit(report);
    return true;
}

void GameSim::_count_play_time(double seconds) {
    if (!(seconds > 0.0)) return;
    state_.play_time.add(seconds);
}

}  // namespace dd
