// Bringing the game to life, the frame handler with its autosave, and the window's and application's events.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/paragraphs.h"
#include "services/game_sim.h"

namespace dd {

namespace {

// The wall clock reads whole seconds, so it may show up to a second less than the frames have covered; a
// clock behind what is covered by more than this was set back.
constexpr double SET_BACK_SLACK_SECONDS = 2.0;
// Beyond any clock a player could set: keeps a gap within what a whole number of seconds holds.
constexpr double MAX_GAP_SECONDS = 1e15;

bool goes_to_background(LifecycleEvent event) {
    return event == LifecycleEvent::app_paused || event == LifecycleEvent::window_focus_lost ||
           event == LifecycleEvent::app_focus_lost;
}

}  // namespace

void GameSim::start() {
    _state.test_mode = _saves.test_mode();
    if (_state.test_mode) {
        // Isolated mode: a fresh game that never runs or saves by itself.
        _audio.muted = true;
        _state.simulation_enabled = false;
        start_new_game();
        return;
    }
    boot_from_disk();
}

void GameSim::boot_from_disk() {
    _state.startup_note.clear();
    _state.last_offline_report.reset();
    if (!_config.playable) {
        // A broken content release must not touch the player's save.
        _state.ready_for_play = false;
        _state.simulation_enabled = false;
        _state.startup_note = _config.error_banner();
        return;
    }

    settle_saves();
    const SaveLoadResult loaded = _saves.load_from_disk(_config.business_ids());
    if (!loaded.ok) {
        start_new_game();
        append_paragraph(_state.startup_note, loaded.message);
        append_paragraph(_state.startup_note, _config.error_banner());
        _covered_until = static_cast<double>(_clock.unix_seconds());
        save_now();
        _state.simulation_enabled = true;
        return;
    }

    load_record(loaded.data);
    _state.last_offline_report = _credit_since_saved();
    append_paragraph(_state.startup_note, loaded.message);
    append_paragraph(_state.startup_note, _config.error_banner());
    if (_state.last_offline_report->should_popup) {
        append_paragraph(_state.startup_note, offline_summary(_state.last_offline_report));
    }
    save_now();
    _state.simulation_enabled = true;
    _state.ready_for_play = true;
}

OfflineReport GameSim::_credit_since_saved() {
    const std::int64_t now = _clock.unix_seconds();
    const std::int64_t saved_at = _state.last_active;
    const OfflineReport report = apply_elapsed(saved_at == 0 ? 0 : now - saved_at);
    _covered_until = static_cast<double>(std::max(saved_at, now));
    return report;
}

void GameSim::frame(double delta) {
    _report_saves();
    if (!_state.simulation_enabled || !_state.ready_for_play) return;
    // A long frame (a stall, a debugger) produces for one second; the rest of its time is a gap below.
    const double step = std::min(delta, 1.0);
    if (step > 0.0) _covered_until += step;
    // Wall time beyond what is covered that no event reported (a stopped process, a frame held back, a machine
    // asleep while the monotonic clock stood still) went by before this frame's step: it is credited first, as
    // an absence, as if focus had been lost and regained then.
    if (const std::int64_t gap = _uncovered_seconds(); gap > 0) _credit_absence(gap);
    if (step > 0.0) {
        tick(step);
        _count_play_time(step);
    }
    // The autosave counts real time, the whole frame; a frame time that is not a time counts nothing.
    if (std::isfinite(delta) && delta > 0.0) _autosave_elapsed += delta;
    if (_autosave_elapsed >= _config.economy.autosave_seconds) {
        _autosave_elapsed = 0.0;
        _save_later();
    }
}

// Covered as a frame's step is, so a later return from the background credits only the time after it.
void GameSim::play_stretch(double seconds) {
    if (!_state.simulation_enabled || !_state.ready_for_play || !(seconds > 0.0)) return;
    _covered_until += seconds;
    tick(seconds);
    _count_play_time(seconds);
}

double GameSim::seconds_to_next_event() const {
    if (!_state.simulation_enabled || !_state.ready_for_play) return std::numeric_limits<double>::infinity();
    double next = _config.economy.autosave_seconds - _autosave_elapsed;
    for (std::size_t index = 0; index < _state.runtimes.size() && index < _config.businesses.size(); ++index) {
        const BusinessRuntime& runtime = _state.runtimes[index];
        if (!runtime.has_copies() || !runtime.running) continue;
        next = std::min(next, _answers_at(index).duration - runtime.progress);
    }
    return std::max(0.0, next);
}

// Credits an absence the way a return from the background does: report, save, and the summary when it asks.
// The seconds credited are covered, those cut by the offline cap too; a negative absence covers nothing.
void GameSim::_credit_absence(std::int64_t seconds) {
    const OfflineReport report = apply_elapsed(seconds);
    if (seconds > 0) _covered_until += static_cast<double>(seconds);
    _state.last_offline_report = report;
    _save_later();
    if (report.should_popup) offline_ready.emit(report);
}

// The wall time beyond what is covered, to the nearest whole second; negative only for a clock set back by more
// than the wall clock's own rounding. What a credit leaves over stays uncovered for the next one.
std::int64_t GameSim::_uncovered_seconds() const {
    const double gap = std::clamp(static_cast<double>(_clock.unix_seconds()) - _covered_until, -MAX_GAP_SECONDS,
                                  MAX_GAP_SECONDS);
    if (gap > -SET_BACK_SLACK_SECONDS) return std::llround(std::max(gap, 0.0));
    return std::llround(gap);
}

void GameSim::on_lifecycle(LifecycleEvent event) {
    if (event == LifecycleEvent::close_requested) {
        // The window must close in every mode; only a booted game has anything to save.
        if (!_state.test_mode && _state.ready_for_play) save_now();
        if (_quit) _quit();
        return;
    }
    if (_state.test_mode || !_state.ready_for_play) return;

    if (goes_to_background(event)) {
        if (_backgrounded) return;
        _backgrounded = true;
        save_now();
        return;
    }

    if (!_backgrounded) return;
    _backgrounded = false;
    _credit_absence(_uncovered_seconds());
}

// A clock set back while the game runs covers nothing new, so the save keeps the time already covered: a boot
// after the clock is corrected then credits only what lies beyond it.
std::int64_t GameSim::_covered_stamp() const {
    constexpr double LATEST = 9.2e18;  // below the largest 64-bit second, whatever a damaged save claimed
    return std::max(_clock.unix_seconds(), static_cast<std::int64_t>(std::min(std::floor(_covered_until), LATEST)));
}

}  // namespace dd
