// Bringing the game to life, the frame handler with its autosave, and the window's and application's events.
#include <algorithm>
#include <cmath>

#include "core/paragraphs.h"
#include "services/game_sim.h"

namespace dd {

namespace {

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
}

void GameSim::frame(double delta) {
    if (!state_.simulation_enabled || !state_.ready_for_play) return;
    // A long frame (a stall, a debugger) credits one second; offline time covers real absences.
    const double step = std::min(delta, 1.0);
    if (step > 0.0) tick(step);
    // The autosave counts real time, the whole frame; a frame time that is not a time counts nothing.
    if (std::isfinite(delta) && delta > 0.0) _autosave_elapsed += delta;
    if (_autosave_elapsed >= config_.economy.autosave_seconds) {
        _autosave_elapsed = 0.0;
        save_now();
    }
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
    const OfflineReport report = apply_elapsed(clock_.unix_seconds() - state_.last_active);
    state_.last_offline_report = report;
    save_now();
    if (report.should_popup) offline_ready.emit(report);
}

}  // namespace dd
