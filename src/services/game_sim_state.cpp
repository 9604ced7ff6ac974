// The game state as a whole: a new game, the save record in both directions, and the player's settings.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/formulas.h"
#include "services/achievement_rewards.h"
#include "services/game_sim.h"

namespace dd {

namespace {

void append_unique(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

GameSim::GameSim(const ConfigDatabase& config, SaveSystem& saves, SoundBoard& audio, const Clock& clock,
                 QuitSeam quit)
    : _config(config),
      _saves(saves),
      _audio(audio),
      _clock(clock),
      _quit(std::move(quit)),
      _effects(UpgradeEffects::gather(config, _state.purchased)),
      _writer(saves) {
    for (const BusinessRecord& business : config.businesses) {
        _chain_positions.insert(business.id, _ladders.size());
        _ladders.push_back(&config.milestones.for_venture(business.id));
    }
    _refresh_tables();
    // Every action ends in one of these, so counting them here counts every action's change.
    state_changed.connect([this] { ++_revision; });
    caps_changed.connect([this] { ++_revision; });
}

// A new game is the ledger's defaults with the starting caps: what those defaults say is what a new game clears.
void GameSim::start_new_game() {
    if (!_config.playable) {
        _state.ready_for_play = false;
        return;
    }
    SaveRecord fresh;
    fresh.caps = BigNum::from_float(_config.economy.starting_caps);
    load_record(fresh);
    state_changed.emit();
}

void GameSim::_build_runtimes(const RuntimeTable& saved) {
    RuntimeTable runtimes;
    for (const BusinessRecord& business : _config.businesses) {
        const BusinessRuntime* entry = saved.find(business.id);
        runtimes.add(entry != nullptr ? *entry : BusinessRuntime{{}, business.id});
    }
    _state.runtimes = std::move(runtimes);
}

SaveRecord GameSim::to_save_data() const {
    SaveRecord data;
    static_cast<Ledger&>(data) = _state;
    data.upgrades.assign(_state.purchased.begin(), _state.purchased.end());
    for (const std::string& id : _state.unknown_upgrades) append_unique(data.upgrades, id);
    data.managers.assign(_state.hired_managers.begin(), _state.hired_managers.end());
    data.manager_extras = _state.manager_extras;
    return data;
}

void GameSim::load_record(const SaveRecord& data) {
    static_cast<Ledger&>(_state) = data;
    if (!_state.unknown_fields.is_object()) _state.unknown_fields = Json::object();
    // A save from a game with a longer history, or edited by hand, keeps what play would have kept.
    _trim_history();
    // The decoder already kept unlisted ventures as extras; a listed one the record lacks starts empty.
    _build_runtimes(data.runtimes);

    _state.purchased.clear();
    _state.unknown_upgrades.clear();
    for (const std::string& id : data.upgrades) {
        if (_config.upgrade_by_id.contains(id)) {
            _state.purchased.insert(id);
        } else {
            append_unique(_state.unknown_upgrades, id);
        }
    }

    _state.hired_managers.clear();
    _state.manager_extras.clear();
    for (const std::string& id : data.managers) _restore_manager(id);
    // A manager the catalogue lists again (after a start with a missing managers file) is hired again.
    for (const std::string& id : data.manager_extras) _restore_manager(id);

    // An automated venture counts its foreman as hired even when the managers list lacked it.
    for (const BusinessRuntime& runtime : _state.runtimes) {
        if (!runtime.has_manager) continue;
        if (const ManagerRecord* foreman = _config.manager_for_business.get(runtime.id)) {
            _state.hired_managers.insert(foreman->id);
        }
    }

    _catch_up_achievements();
    _refresh_tables();
    _apply_audio();
    _state.ready_for_play = true;
    ++_revision;
}

void GameSim::_refresh_tables() {
    _effects = UpgradeEffects::gather(_config, _state.purchased);
    join_achievement_rewards(_effects, _config, _state.achievements);
    _prices.clear();
    for (std::size_t index = 0; index < _config.businesses.size(); ++index) _prices.push_back(_prices_at(index));
    _core_factor = Formulas::core_factor(_state.cores, _config.economy.core_bonus_per_core, _effects.core_potency);
    _answers.assign(_config.businesses.size(), VentureAnswers{});
}

void GameSim::_restore_manager(const std::string& manager_id) {
    const ManagerRecord* manager = _config.manager_by_id.get(manager_id);
    if (manager == nullptr) {
        append_unique(_state.manager_extras, manager_id);
        return;
    }
    _state.hired_managers.insert(manager_id);
    if (!manager->is_foreman()) return;  // a price clerk changes nothing else
    if (BusinessRuntime* runtime = _state.runtimes.find(manager->business_id)) runtime->has_manager = true;
}

std::optional<std::uint64_t> GameSim::_hand_over_save() {
    if (!_state.ready_for_play || !_config.playable) return std::nullopt;
    _state.last_active = _covered_stamp();
    return _writer.hand_over(SaveCodec::encode(to_save_data()));
}

void GameSim::_save_later() {
    _hand_over_save();
    _report_saves();
}

bool GameSim::save_now() {
    const std::optional<std::uint64_t> ticket = _hand_over_save();
    if (!ticket) return false;
    _writer.wait_for(*ticket);
    return _report_saves();
}

void GameSim::settle_saves() {
    _writer.settle();
    _report_saves();
}

void GameSim::acknowledge_startup_note() { _state.startup_note.clear(); }

void GameSim::dismiss_hints() {
    _state.hints_dismissed = true;
    _save_later();
    state_changed.emit();
}

void GameSim::set_buy_preset(std::int64_t preset) {
    _state.buy_preset = preset;
    _save_later();
    state_changed.emit();
}

void GameSim::set_notation(Notation value) {
    _state.notation = value;
    _save_later();
    state_changed.emit();
}

void GameSim::set_sfx_volume(double value, bool persist) {
    if (!std::isfinite(value)) return;  // a slider never sends one; a script might
    _state.sfx_volume = std::clamp(value, 0.0, 1.0);
    _apply_audio();
    if (persist) _save_later();
}

void GameSim::set_music_volume(double value, bool persist) {
    if (!std::isfinite(value)) return;
    _state.music_volume = std::clamp(value, 0.0, 1.0);
    _apply_audio();
    if (persist) _save_later();
}

void GameSim::_apply_audio() {
    _audio.set_sfx_linear(_state.sfx_volume);
    _audio.set_music_linear(_state.music_volume);
}

void GameSim::_play(const std::string& sample_name, double cooldown) const { _audio.play(sample_name, cooldown); }

void GameSim::_notify(const std::string& message, NoticeKind kind) const { notice.emit(message, kind); }

}  // namespace dd
