// Bringing the game to life, the frame handler with its autosave, and the window's and application's events.
#include <algorithm>
#include <cmath>

#include "services/game_sim.h"

namespace dd {

namespace {

constexpr const char* WHITE_SPACE = " \t\n\r\f\v";
// The wall clock ticks in whole seconds; a gap within this of the frames' own time is no gap.
constexpr double UNREPORTED_GAP_SECONDS = 5.0;

bool goes_to_background(LifecycleEvent event) {
    return event == LifecycleEvent::app_paused || event == LifecycleEvent::window_focus_lost ||
           event == LifecycleEvent::app_focus_lost;
}

}  // namespace

void GameSim::start() {
    test_mode = _saves().test_mode();
    if (test_mode) {
        // Isolated mode: a fresh game that never runs or saves by itself.
        _audio().muted = true;
        simulation_enabled = false;
        start_new_game();
        return;
    }
    boot_from_disk();
}

void GameSim::boot_from_disk() {
    startup_note.clear();
    last_offline_report.reset();
    if (!_config().playable) {
        // A broken content release must not touch the player's save.
        ready_for_play = false;
        simulation_enabled = false;
        startup_note = _config().error_banner();
        return;
    }

    const SaveLoadResult loaded = _saves().load_from_disk(_config().business_ids());
    if (!loaded.ok) {
        start_new_game();
        _append_note(loaded.message);
        _append_note(_config().error_banner());
        save_now();
        simulation_enabled = true;
        _mark_wall();
        return;
    }

    _apply_loaded(loaded.data);
    const std::int64_t elapsed = last_active == 0 ? 0 : _clock().unix_seconds() - last_active;
    last_offline_report = apply_elapsed(elapsed);
    _append_note(loaded.message);
    _append_note(_config().error_banner());
    if (last_offline_report->should_popup) _append_note(offline_summary(last_offline_report));
    save_now();
    simulation_enabled = true;
    ready_for_play = true;
    _mark_wall();
}

void GameSim::_append_note(const std::string& text) {
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string::npos) return;
    const std::size_t last = text.find_last_not_of(WHITE_SPACE);
    const std::string paragraph = text.substr(first, last - first + 1);
    if (startup_note.empty()) {
        startup_note = paragraph;
    } else {
        startup_note += "\n\n" + paragraph;
    }
}

void GameSim::frame(double delta) {
    if (!simulation_enabled || !ready_for_play) return;
    // A long frame (a stall, a debugger) produces for one second; the rest of its time is a gap below.
    const double step = std::min(delta, 1.0);
    _credit_unreported_gap(step);
    if (step > 0.0) tick(step);
    // The autosave counts real time, the whole frame; a frame time that is not a time counts nothing.
    if (std::isfinite(delta) && delta > 0.0) _autosave_elapsed += delta;
    if (_autosave_elapsed >= _config().economy.autosave_seconds) {
        _autosave_elapsed = 0.0;
        save_now();
        _mark_wall();
    }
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
    const double gap = static_cast<double>(_clock().unix_seconds() - *_wall_mark) - _frame_seconds_since_mark;
    if (gap < -UNREPORTED_GAP_SECONDS) _mark_wall();
    if (gap > UNREPORTED_GAP_SECONDS) _credit_absence(std::llround(gap));
}

// Credits an absence the way a return from the background does: report, save, and the summary when it asks.
void GameSim::_credit_absence(std::int64_t seconds) {
    const OfflineReport report = apply_elapsed(seconds);
    last_offline_report = report;
    save_now();
    _mark_wall();
    if (report.should_popup) offline_ready.emit(report);
}

void GameSim::_mark_wall() {
    _wall_mark = _clock().unix_seconds();
    _frame_seconds_since_mark = 0.0;
}

void GameSim::on_lifecycle(LifecycleEvent event) {
    if (event == LifecycleEvent::close_requested) {
        // The window must close in every mode; only a booted game has anything to save.
        if (!test_mode && ready_for_play) save_now();
        if (quit_) quit_();
        return;
    }
    if (test_mode || !ready_for_play) return;

    if (goes_to_background(event)) {
        if (_backgrounded) return;
        _backgrounded = true;
        save_now();
        return;
    }

    if (!_backgrounded) return;
    _backgrounded = false;
    _credit_absence(_clock().unix_seconds() - last_active);
}

}  // namespace dd
