// Trading a run for cores, and erasing the game on the player's request.
#include <algorithm>
#include <cstddef>
#include <limits>

#include <fmt/printf.h>

#include "core/formulas.h"
#include "services/game_sim.h"

namespace dd {

PrestigePreview GameSim::prestige_preview() const {
    const EconomySettings& economy = _config.economy;
    PrestigePreview quote;
    quote.gain = _raw_prestige_gain();
    if (quote.gain.gte(BigNum::from_float(economy.min_prestige_gain))) quote.refusal = Refusal::none;
    quote.current_factor = core_factor();
    // The reset clears the potency upgrades with all others, so the next run starts at potency 1.
    quote.future_factor = Formulas::core_factor(_state.cores.add(quote.gain), economy.core_bonus_per_core, 1.0);
    return quote;
}

BigNum GameSim::_raw_prestige_gain() const {
    const EconomySettings& economy = _config.economy;
    return Formulas::prestige_gain(_state.lifetime_run, economy.prestige_coefficient, economy.prestige_threshold,
                                   economy.prestige_exponent);
}

bool GameSim::commit_prestige() {
    const PrestigePreview quote = prestige_preview();
    if (!quote.can()) return _refuse(quote.refusal);

    // Cores are never granted without the cleared run on disk: keep the whole state to put back.
    const SaveRecord backup = to_save_data();
    const BigNum gain = quote.gain;
    _state.cores = _state.cores.add(gain);
    _state.cores_earned = _state.cores_earned.add(gain);
    // A count loaded at its bound stays there, so the save still reads back.
    if (_state.prestige_count < std::numeric_limits<std::int64_t>::max()) _state.prestige_count += 1;
    _state.prestige_history.push_back(SaveHistoryEntry{_clock.unix_seconds(), gain, _state.lifetime_run});
    _trim_history();
    _grant_starting_caps();
    _reset_run_progress();

    if (!save_now()) {
        load_record(backup);
        _notify("The reset was cancelled because the save could not be written.", NoticeKind::bad);
        state_changed.emit();
        return false;
    }
    _play("prestige", 0.0);
    _notify(fmt::sprintf("Reset complete. %s gained.", format_cores(gain)), NoticeKind::good);
    // Reached after the reset is safely written, so a rollback never has to take one back.
    const bool reset_reached = _reach(AchievementWatch::resets);
    const bool cores_reached = _reach(AchievementWatch::cores);
    if (reset_reached || cores_reached) _save_later();
    state_changed.emit();
    caps_changed.emit();
    return true;
}

void GameSim::_grant_starting_caps() {
    _state.caps = BigNum::from_float(_config.economy.starting_caps).mul_float(starting_caps_multiplier());
}

void GameSim::_reset_run_progress() {
    _state.lifetime_run = BigNum();
    _state.play_time.run_seconds = 0.0;
    for (BusinessRuntime& runtime : _state.runtimes) static_cast<SaveBusiness&>(runtime) = SaveBusiness{};
    _state.hired_managers.clear();
    _state.purchased.clear();
    _refresh_tables();
}

// The history keeps the most recent resets, as many as the economy allows; the oldest go first.
void GameSim::_trim_history() {
    const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(_config.economy.history_limit, 1));
    std::vector<SaveHistoryEntry>& history = _state.prestige_history;
    if (history.size() > limit) {
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(history.size() - limit));
    }
}

void GameSim::reset_progress() {
    if (!_config.playable) return;
    settle_saves();  // the files are moved away whole, not under a write
    const bool moved = _saves.quarantine_current("manual_reset");
    start_new_game();
    save_now();
    _notify(moved ? "Progress was reset. The previous save was quarantined." : "Progress was reset.", NoticeKind::info);
    state_changed.emit();
}

}  // namespace dd
