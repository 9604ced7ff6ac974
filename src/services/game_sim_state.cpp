// The game state as a whole: a new game, the save record in both directions, and the player's settings.
#include <algorithm>
#include <cmath>
#include <utility>

#include "services/game_sim.h"

namespace dd {

namespace {

constexpr double DEFAULT_SFX_VOLUME = 0.7;
constexpr double DEFAULT_MUSIC_VOLUME = 0.25;

void append_unique(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

GameSim::GameSim(const ConfigDatabase& config, SaveSystem& saves, SoundBoard& audio, const Clock& clock,
                 QuitSeam quit)
    : config_(config), saves_(saves), audio_(audio), clock_(clock), quit_(std::move(quit)) {}

void GameSim::start_new_game() {
    if (!_config().playable) {
        ready_for_play = false;
        return;
    }
    caps = BigNum::from_float(_config().economy.starting_caps);
    lifetime_run = lifetime_all = best_run = BigNum();
    cores = cores_spent = cores_earned = BigNum();
    prestige_count = 0;
    prestige_history.clear();
    purchased.clear();
    unknown_upgrades.clear();
    hired_managers.clear();
    manager_extras.clear();
    business_extras.clear();
    unknown_fields = Json::object();
    last_active = 0;

    sfx_volume = DEFAULT_SFX_VOLUME;
    music_volume = DEFAULT_MUSIC_VOLUME;
    buy_preset = 1;
    hints_dismissed = false;

    _build_runtimes();
    _apply_audio();
    ready_for_play = true;
    state_changed.emit();
}

void GameSim::_build_runtimes() {
    runtimes.clear();
    for (const BusinessRecord& business : _config().businesses) {
        BusinessRuntime runtime;
        runtime.id = business.id;
        runtimes.add(std::move(runtime));
    }
}

SaveRecord GameSim::to_save_data() const {
    SaveRecord data;
    data.caps = caps;
    data.lifetime_run = lifetime_run;
    data.lifetime_all = lifetime_all;
    data.best_run = best_run;
    data.cores = cores;
    data.cores_spent = cores_spent;
    data.cores_earned = cores_earned;
    data.prestige_count = prestige_count;
    data.prestige_history = prestige_history;
    for (const BusinessRuntime& runtime : runtimes) {
        data.businesses.insert_or_assign(
            runtime.id, SaveBusiness{runtime.owned, runtime.bought, runtime.progress, runtime.running,
                                     runtime.has_manager});
    }
    data.business_extras = business_extras;
    data.upgrades.assign(purchased.begin(), purchased.end());
    for (const std::string& id : unknown_upgrades) append_unique(data.upgrades, id);
    data.managers.assign(hired_managers.begin(), hired_managers.end());
    data.manager_extras = manager_extras;
    data.last_active = last_active;
    data.settings = SaveSettings{sfx_volume, music_volume, buy_preset, hints_dismissed};
    data.unknown = unknown_fields;
    return data;
}

void GameSim::_apply_loaded(const SaveRecord& data) {
    caps = data.caps;
    lifetime_run = data.lifetime_run;
    lifetime_all = data.lifetime_all;
    best_run = data.best_run;
    cores = data.cores;
    cores_spent = data.cores_spent;
    cores_earned = data.cores_earned;
    prestige_count = data.prestige_count;
    last_active = data.last_active;

    prestige_history = data.prestige_history;
    business_extras = data.business_extras;
    unknown_fields = data.unknown.is_object() ? data.unknown : Json::object();

    sfx_volume = data.settings.sfx;
    music_volume = data.settings.music;
    buy_preset = data.settings.buy_preset;
    hints_dismissed = data.settings.hints_dismissed;

    _build_runtimes();
    for (const auto& [business_id, entry] : data.businesses) {
        BusinessRuntime* runtime = runtimes.find(business_id);
        if (runtime == nullptr) continue;  // the decoder already kept unlisted ventures as extras
        runtime->owned = entry.owned;
        runtime->bought = entry.bought;
        runtime->progress = entry.progress;
        runtime->running = entry.running;
        runtime->has_manager = entry.has_manager;
    }

    purchased.clear();
    unknown_upgrades.clear();
    for (const std::string& id : data.upgrades) {
        if (_config().upgrade_by_id.contains(id)) {
            purchased.insert(id);
        } else {
            append_unique(unknown_upgrades, id);
        }
    }

    hired_managers.clear();
    manager_extras.clear();
    for (const std::string& id : data.managers) _restore_manager(id);
    // A manager the catalogue lists again (after a start with a missing managers file) is hired again.
    for (const std::string& id : data.manager_extras) _restore_manager(id);

    // An automated venture counts its foreman as hired even when the managers list lacked it.
    for (const BusinessRuntime& runtime : runtimes) {
        if (!runtime.has_manager) continue;
        if (const ManagerRecord* foreman = _config().manager_for_business.get(runtime.id)) {
            hired_managers.insert(foreman->id);
        }
    }

    _apply_audio();
    ready_for_play = true;
}

void GameSim::_restore_manager(const std::string& manager_id) {
    const ManagerRecord* manager = _config().manager_by_id.get(manager_id);
    if (manager == nullptr) {
        append_unique(manager_extras, manager_id);
        return;
    }
    hired_managers.insert(manager_id);
    if (!manager->is_foreman()) return;  // a price clerk changes nothing else
    if (BusinessRuntime* runtime = runtimes.find(manager->business_id)) runtime->has_manager = true;
}

bool GameSim::save_now() {
    if (!ready_for_play || !_config().playable) return false;
    last_active = _clock().unix_seconds();
    return _saves().save_text(SaveCodec::encode(to_save_data()));
}

void GameSim::dismiss_hints() {
    hints_dismissed = true;
    save_now();
    state_changed.emit();
}

void GameSim::set_buy_preset(std::int64_t preset) {
    buy_preset = preset;
    save_now();
    state_changed.emit();
}

void GameSim::set_sfx_volume(double value, bool persist) {
    if (!std::isfinite(value)) return;  // a slider never sends one; a script might
    sfx_volume = std::clamp(value, 0.0, 1.0);
    _apply_audio();
    if (persist) save_now();
}

void GameSim::set_music_volume(double value, bool persist) {
    if (!std::isfinite(value)) return;
    music_volume = std::clamp(value, 0.0, 1.0);
    _apply_audio();
    if (persist) save_now();
}

void GameSim::_apply_audio() {
    _audio().set_sfx_linear(sfx_volume);
    _audio().set_music_linear(music_volume);
}

void GameSim::_play(const std::string& sample_name, double cooldown) const { _audio().play(sample_name, cooldown); }

void GameSim::_notify(const std::string& message, const std::string& kind) const { notice.emit(message, kind); }

}  // namespace dd
