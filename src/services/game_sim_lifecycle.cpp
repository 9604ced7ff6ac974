// Bringing the game to life, the frame handler with its autosave, and the window's and application's events.
#include <algorithm>
#include <cmath>

#include "core/paragraphs.h"
#include "services/game_sim.h"

namespace dd {

namespace {

// The wall clock ticks in whole seconds; a gap within this of the frames' own time is no gap.
constexpr double UNREPORTED_GAP_SECONDS = 5.0;

bool goes_to_background(LifecycleEvent event) {
    return event == LifecycleEvent::app_paused || event == LifecycleEvent::window_focus_lost ||
           event == LifecycleEvent::app_focus_lost;
}

}  // namespace

void GameSim::start() {
    state_.test_mode = saves_.test_mode();
    if (state_.test_mode) {
        // Isolated mode: a fresh game that never runs or saves by itself.
        audio_.muted = true;
        state_.simulation_enabled = false;
        start_new_game();
        return;
    }
    boot_from_disk();
}

void GameSim::boot_from_disk() {
    state_.startup_note.clear();
    state_.last_offline_report.reset();
    if (!config_.playable) {
        // A broken content release must not touch the player's save.
        state_.ready_for_play = false;
        state_.simulation_enabled = false;
        state_.startup_note = config_.error_banner();
        return;
    }

    const SaveLoadResult loaded = saves_.load_from_disk(config_.business_ids());
    if (!loaded.ok) {
        start_new_game();
        append_paragraph(state_.startup_note, loaded.message);
        append_paragraph(state_.startup_note, config_.error_banner());
        save_now();
        state_.simulation_enabled = true;
        _mark_wall();
        return;
    }

    load_record(loaded.data);
    const std::int64_t elapsed = state_.last_active == 0 ? 0 : clock_.unix_seconds() - state_.last_active;
    state_.last_offline_report = apply_elapsed(elapsed);
    append_paragraph(state_.startup_note, loaded.message);
    append_paragraph(state_.startup_note, config_.error_banner());
    if (state_.last_offline_report->should_popup) {
        append_paragraph(state_.startup_note, offline_summary(state_.last_offline_report));
    }
    save_now();
    state_.simulation_enabled = true;
    state_.ready_for_play = true;
    _mark_wall();
}

void GameSim::frame(double delta) {
    if (!state_.simulation_enabled || !state_.ready_for_play) return;
    // A long frame (a stall, a debugger) produces for one second; the rest of its time is a gap below.
    const double step = std::min(delta, 1.0);
    _credit_unreported_gap(step);
    if (step > 0.0) {
        tick(step);
        _count_play_time(step);
    }
    // The autosave counts real time, the whole frame; a frame time that is not a time counts nothing.
    if (std::isfinite(delta) && delta > 0.0) _autosave_elapsed += delta;
    if (_autosave_elapsed >= config_.economy.autosave_seconds) {
        _autosave_elapsed = 0.0;
        save_now();
        _mark_wall();
    }
}

void GameSim::play_stretch(double seconds) {
    if (!state_.simulation_enabled || !state_.ready_for_play || !(seconds > 0.0)) return;
    tick(seconds);
    _count_play_time(seconds);
}

// Wall time beyond the frames' own that no event reported (a stopped process, a frame held back, a machine
// asleep while the monotonic clock stood still) is credited as an absence, as if focus had been lost and
// regained then. A clock set back credits nothing; every credit moves the mark, so no time counts twice.
void GameSim::_credit_unreported_gap(double step) {
    if (!_wall_mark) {
        _mark_wall();
        return;
    }
    if (std::isfinite(step) && step > 0.0) _frame_seconds_since_mark += step;
    const double gap = static_cast<double>(clock_.unix_seconds() - *_wall_mark) - _frame_seconds_since_mark;
    if (gap < -UNREPORTED_GAP_SECONDS) _mark_wall();
    if (gap > UNREPORTED_GAP_SECONDS) _credit_absence(std::llround(gap));
}

// Credits an absence the way a return from the background does: report, save, and the summary when it asks.
void GameSim::_credit_absence(std::int64_t seconds) {
    const OfflineReport report = apply_elapsed(seconds);
    state_.last_offline_report = report;
    save_now();
    _mark_wall();
    if (report.should_popup) offline_ready.emit(report);
}

void GameSim::_mark_wall() {
    _wall_mark = clock_.unix_seconds();
    _frame_seconds_since_mark = 0.0;
}

void GameSim::on_lifecycle(LifecycleEvent event) {
    if (event == LifecycleEvent::close_requested) {
        // The window must close in every mode; only a booted game has anything to save.
        if (!state_.test_mode && state_.ready_for_play) save_now();
        if (quit_) quit_();
        return;
    }
    if (state_.test_mode || !state_.ready_for_play) return;

    if (goes_to_background(event)) {
        if (_backgrounded) return;
        _backgrounded = true;
        save_now();
        return;
    }

    if (!_backgrounded) return;
    _backgrounded = false;
    _credit_absence(clock_.unix_seconds() - state_.last_active);
}

}  // namespace dd
