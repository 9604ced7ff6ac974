// The game state as a whole: a new game, the save record in both directions, and the player's settings.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/formulas.h"
#include "services/game_sim.h"

namespace dd {

namespace {

constexpr double DEFAULT_SFX_VOLUME = 0.7;
constexpr double DEFAULT_MUSIC_VOLUME = 0.25;

void append_unique(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// The members a save holds as they are, each named once for both directions: `map(game side, save side)`.
template <typename State, typename Record, typename Map>
void map_plain_members(State& state, Record& record, Map map) {
    map(state.caps, record.caps);
    map(state.lifetime_run, record.lifetime_run);
    map(state.lifetime_all, record.lifetime_all);
    map(state.best_run, record.best_run);
    map(state.cores, record.cores);
    map(state.cores_spent, record.cores_spent);
    map(state.cores_earned, record.cores_earned);
    map(state.prestige_count, record.prestige_count);
    map(state.prestige_history, record.prestige_history);
    map(state.business_extras, record.business_extras);
    map(state.last_active, record.last_active);
    map(state.sfx_volume, record.settings.sfx);
    map(state.music_volume, record.settings.music);
    map(state.buy_preset, record.settings.buy_preset);
    map(state.hints_dismissed, record.settings.hints_dismissed);
    map(state.notation, record.settings.notation);
    map(state.play_time, record.stats);
}

}  // namespace

GameSim::GameSim(const ConfigDatabase& config, SaveSystem& saves, SoundBoard& audio, const Clock& clock,
                 QuitSeam quit)
    : config_(config),
      saves_(saves),
      audio_(audio),
      clock_(clock),
      quit_(std::move(quit)),
      effects_(UpgradeEffects::gather(config, state_.purchased)) {
    for (const BusinessRecord& business : config.businesses) {
        chain_positions_.insert(business.id, ladders_.size());
        ladders_.push_back(&config.milestones.for_venture(business.id));
    }
    _refresh_tables();
}

void GameSim::start_new_game() {
    if (!config_.playable) {
        state_.ready_for_play = false;
        return;
    }
    state_.caps = BigNum::from_float(config_.economy.starting_caps);
    state_.lifetime_run = state_.lifetime_all = state_.best_run = BigNum();
    state_.cores = state_.cores_spent = state_.cores_earned = BigNum();
    state_.prestige_count = 0;
    state_.prestige_history.clear();
    state_.purchased.clear();
    state_.unknown_upgrades.clear();
    state_.hired_managers.clear();
    state_.manager_extras.clear();
    state_.business_extras.clear();
    state_.unknown_fields = Json::object();
    state_.last_active = 0;

    state_.sfx_volume = DEFAULT_SFX_VOLUME;
    state_.music_volume = DEFAULT_MUSIC_VOLUME;
    state_.buy_preset = 1;
    state_.hints_dismissed = false;
    state_.notation = Notation::named;
    state_.play_time = SaveStats{};

    _build_runtimes();
    _refresh_tables();
    _apply_audio();
    state_.ready_for_play = true;
    state_changed.emit();
}

void GameSim::_build_runtimes() {
    state_.runtimes.clear();
    for (const BusinessRecord& business : config_.businesses) {
        BusinessRuntime runtime;
        runtime.id = business.id;
        state_.runtimes.add(std::move(runtime));
    }
}

SaveRecord GameSim::to_save_data() const {
    SaveRecord data;
    map_plain_members(state_, data, [](const auto& from, auto& to) { to = from; });
    for (const BusinessRuntime& runtime : state_.runtimes) {
        data.businesses.insert_or_assign(
            runtime.id, SaveBusiness{runtime.owned, runtime.bought, runtime.progress, runtime.running,
                                     runtime.has_manager});
    }
    data.upgrades.assign(state_.purchased.begin(), state_.purchased.end());
    for (const std::string& id : state_.unknown_upgrades) append_unique(data.upgrades, id);
    data.managers.assign(state_.hired_managers.begin(), state_.hired_managers.end());
    data.manager_extras = state_.manager_extras;
    data.unknown = state_.unknown_fields;
    return data;
}

void GameSim::load_record(const SaveRecord& data) {
    map_plain_members(state_, data, [](auto& to, const auto& from) { to = from; });
    state_.unknown_fields = data.unknown.is_object() ? data.unknown : Json::object();

    _build_runtimes();
    for (const auto& [business_id, entry] : data.businesses) {
        BusinessRuntime* runtime = state_.runtimes.find(business_id);
        if (runtime == nullptr) continue;  // the decoder already kept unlisted ventures as extras
        runtime->owned = entry.owned;
        runtime->bought = entry.bought;
        runtime->progress = entry.progress;
        runtime->running = entry.running;
        runtime->has_manager = entry.has_manager;
    }

    state_.purchased.clear();
    state_.unknown_upgrades.clear();
    for (const std::string& id : data.upgrades) {
        if (config_.upgrade_by_id.contains(id)) {
            state_.purchased.insert(id);
        } else {
            append_unique(state_.unknown_upgrades, id);
        }
    }

    state_.hired_managers.clear();
    state_.manager_extras.clear();
    for (const std::string& id : data.managers) _restore_manager(id);
    // A manager the catalogue lists again (after a start with a missing managers file) is hired again.
    for (const std::string& id : data.manager_extras) _restore_manager(id);

    // An automated venture counts its foreman as hired even when the managers list lacked it.
    for (const BusinessRuntime& runtime : state_.runtimes) {
        if (!runtime.has_manager) continue;
        if (const ManagerRecord* foreman = config_.manager_for_business.get(runtime.id)) {
            state_.hired_managers.insert(foreman->id);
        }
    }

    _refresh_tables();
    _apply_audio();
    state_.ready_for_play = true;
}

void GameSim::_refresh_tables() {
    effects_ = UpgradeEffects::gather(config_, state_.purchased);
    prices_.clear();
    for (std::size_t index = 0; index < config_.businesses.size(); ++index) prices_.push_back(_prices_at(index));
    core_factor_ = Formulas::core_factor(state_.cores, config_.economy.core_bonus_per_core, effects_.core_potency);
    answers_.assign(config_.businesses.size(), VentureAnswers{});
}

void GameSim::_restore_manager(const std::string& manager_id) {
    const ManagerRecord* manager = config_.manager_by_id.get(manager_id);
    if (manager == nullptr) {
        append_unique(state_.manager_extras, manager_id);
        return;
    }
    state_.hired_managers.insert(manager_id);
    if (!manager->is_foreman()) return;  // a price clerk changes nothing else
    if (BusinessRuntime* runtime = state_.runtimes.find(manager->business_id)) runtime->has_manager = true;
}

bool GameSim::save_now() {
    if (!state_.ready_for_play || !config_.playable) return false;
    state_.last_active = clock_.unix_seconds();
    return _report_save(saves_.save_text(SaveCodec::encode(to_save_data())));
}

void GameSim::acknowledge_startup_note() { state_.startup_note.clear(); }

void GameSim::dismiss_hints() {
    state_.hints_dismissed = true;
    save_now();
    state_changed.emit();
}

void GameSim::set_buy_preset(std::int64_t preset) {
    state_.buy_preset = preset;
    save_now();
    state_changed.emit();
}

void GameSim::set_notation(Notation value) {
    state_.notation = value;
    save_now();
    state_changed.emit();
}

void GameSim::set_sfx_volume(double value, bool persist) {
    if (!std::isfinite(value)) return;  // a slider never sends one; a script might
    state_.sfx_volume = std::clamp(value, 0.0, 1.0);
    _apply_audio();
    if (persist) save_now();
}

void GameSim::set_music_volume(double value, bool persist) {
    if (!std::isfinite(value)) return;
    state_.music_volume = std::clamp(value, 0.0, 1.0);
    _apply_audio();
    if (persist) save_now();
}

void GameSim::_apply_audio() {
    audio_.set_sfx_linear(state_.sfx_volume);
    audio_.set_music_linear(state_.music_volume);
}

void GameSim::_play(const std::string& sample_name, double cooldown) const { audio_.play(sample_name, cooldown); }

void GameSim::_notify(const std::string& message, NoticeKind kind) const { notice.emit(message, kind); }

}  // namespace dd
