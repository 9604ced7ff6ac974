// Carrying a save to another machine: the export text and file, what an import would load, and loading it, plus
// the play time that travels with it.
#include <fmt/format.h>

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

ImportRefusal refusal_for(ReplaceOutcome outcome) {
    switch (outcome) {
        case ReplaceOutcome::applied: return ImportRefusal::none;
        case ReplaceOutcome::not_written: return ImportRefusal::not_written;
        case ReplaceOutcome::not_kept: return ImportRefusal::not_kept;
        case ReplaceOutcome::not_put_in_place: return ImportRefusal::not_put_in_place;
    }
    return ImportRefusal::not_put_in_place;
}

ImportQuote refused(ImportRefusal refusal, std::string codec_error = "") {
    ImportQuote quote;
    quote.refusal = refusal;
    quote.codec_error = std::move(codec_error);
    return quote;
}

}  // namespace

// The record the store would write at this moment, stamped with this moment, so the machine that imports it
// credits the time in between as an absence.
std::string GameSim::export_text() const {
    if (!_state.ready_for_play) return "";
    SaveRecord data = to_save_data();
    data.last_active = _covered_stamp();
    return wrap_save(SaveCodec::encode(data));
}

bool GameSim::export_to_file(const std::filesystem::path& path) {
    const std::string text = export_text();
    if (text.empty()) {
        _notify("There is no game to export.", NoticeKind::bad);
        return false;
    }
    settle_saves();  // the store's files are the writer's until it has finished
    if (!_saves.write_copy(path, text + "\n")) {
        _notify(fmt::format("The save could not be written to {}.", path.string()), NoticeKind::bad);
        return false;
    }
    _notify(fmt::format("The save was written to {}.", path.string()), NoticeKind::good);
    return true;
}

ImportQuote GameSim::quote_import(std::string_view text) const {
    if (!_state.ready_for_play || !_config.playable) return refused(ImportRefusal::not_ready);
    const UnwrappedSave unwrapped = unwrap_save(text);
    if (unwrapped.fault != TransferFault::none) return refused(refusal_for(unwrapped.fault));
    SaveDecodeResult decoded = SaveCodec::decode(unwrapped.json, _config.business_ids());
    if (!decoded.ok) return refused(ImportRefusal::unreadable, decoded.error);
    ImportQuote quote;
    quote.refusal = ImportRefusal::none;
    quote.repaired = decoded.repaired;
    quote.data = std::move(decoded.data);
    return quote;
}

// The imported game becomes the live save before it becomes the game in play, so until the store says it is in
// place the current game is the one a boot would load.
bool GameSim::try_import(std::string_view text) {
    const ImportQuote quote = quote_import(text);
    if (!quote.can()) return _refuse_import(quote.refusal, quote.codec_error);
    // The game kept in quarantine is the current one as it stands now, so an import can be undone by hand.
    if (!save_now()) return _refuse_import(ImportRefusal::current_not_saved);
    const ReplaceOutcome placed =
        _saves.replace_live(SaveCodec::encode(quote.data), _config.business_ids(), "replaced");
    if (placed != ReplaceOutcome::applied) return _refuse_import(refusal_for(placed));

    load_record(quote.data);
    const OfflineReport report = _credit_since_saved();
    _state.last_offline_report = report;
    save_now();
    _play("prestige", 0.0);
    _notify("Save imported. The replaced save was moved to quarantine.", NoticeKind::good);
    state_changed.emit();
    caps_changed.emit();
    if (report.should_popup) offline_ready.emit(report);
    return true;
}

bool GameSim::_refuse_import(ImportRefusal refusal, const std::string& codec_error) {
    _play("deny");
    _notify(import_refusal_text(refusal, codec_error), NoticeKind::bad);
    return false;
}

void GameSim::_count_play_time(double seconds) {
    if (!(seconds > 0.0)) return;
    _state.play_time.add(seconds);
    _reach(AchievementWatch::play_time);
}

}  // namespace dd
