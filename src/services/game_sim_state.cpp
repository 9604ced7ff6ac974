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
    : config_(config),
      saves_(saves),
      audio_(audio),
      clock_(clock),
      quit_(std::move(quit)),
      effects_(UpgradeEffects::gather(config, state_.purchased)),
      writer_(saves) {
    for (const BusinessRecord& business : config.businesses) {
        chain_positions_.insert(business.id, ladders_.size());
        ladders_.push_back(&config.milestones.for_venture(business.id));
    }
    _refresh_tables();
    // Every action ends in one of these, so counting them here counts every action's change.
    state_changed.connect([this] { ++revision_; });
    caps_changed.connect([this] { ++revision_; });
}

// A new game is the ledger's defaults with the starting caps: what those defaults say is what a new game clears.
void GameSim::start_new_game() {
    if (!config_.playable) {
        state_.ready_for_play = false;
        return;
    }
    SaveRecord fresh;
    fresh.caps = BigNum::from_float(config_.economy.starting_caps);
    load_record(fresh);
    state_changed.emit();
}

void GameSim::_build_runtimes(const RuntimeTable& saved) {
    RuntimeTable runtimes;
    for (const BusinessRecord& business : config_.businesses) {
        const BusinessRuntime* entry = saved.find(business.id);
        runtimes.add(entry != nullptr ? *entry : BusinessRuntime{{}, business.id});
    }
    state_.runtimes = std::move(runtimes);
}

SaveRecord GameSim::to_save_data() const {
    SaveRecord data;
    static_cast<Ledger&>(data) = state_;
    data.upgrades.assign(state_.purchased.begin(), state_.purchased.end());
    for (const std::string& id : state_.unknown_upgrades) append_unique(data.upgrades, id);
    data.managers.assign(state_.hired_managers.begin(), state_.hired_managers.end());
    data.manager_extras = state_.manager_extras;
    return data;
}

void GameSim::load_record(const SaveRecord& data) {
    static_cast<Ledger&>(state_) = data;
    if (!state_.unknown_fields.is_object()) state_.unknown_fields = Json::object();
    // A save from a game with a longer history, or edited by hand, keeps what play would have kept.
    _trim_history();
    // The decoder already kept unlisted ventures as extras; a listed one the record lacks starts empty.
    _build_runtimes(data.runtimes);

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

    _catch_up_achievements();
    _refresh_tables();
    _apply_audio();
    state_.ready_for_play = true;
    ++revision_;
}

void GameSim::_refresh_tables() {
    effects_ = UpgradeEffects::gather(config_, state_.purchased);
    join_achievement_rewards(effects_, config_, state_.achievements);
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

std::optional<std::uint64_t> GameSim::_hand_over_save() {
    if (!state_.ready_for_play || !config_.playable) return std::nullopt;
    state_.last_active = clock_.unix_seconds();
    return writer_.hand_over(SaveCodec::encode(to_save_data()));
}

void GameSim::_save_later() {
    _hand_over_save();
    _report_saves();
}

bool GameSim::save_now() {
    const std::optional<std::uint64_t> ticket = _hand_over_save();
    if (!ticket) return false;
    writer_.wait_for(*ticket);
    return _report_saves();
}

void GameSim::settle_saves() {
    writer_.settle();
    _report_saves();
}

void GameSim::acknowledge_startup_note() { state_.startup_note.clear(); }

void GameSim::dismiss_hints() {
    state_.hints_dismissed = true;
    _save_later();
    state_changed.emit();
}

void GameSim::set_buy_preset(std::int64_t preset) {
    state_.buy_preset = preset;
    _save_later();
    state_changed.emit();
}

void GameSim::set_notation(Notation value) {
    state_.notation = value;
    _save_later();
    state_changed.emit();
}

void GameSim::set_sfx_volume(double value, bool persist) {
    if (!std::isfinite(value)) return;  // a slider never sends one; a script might
    state_.sfx_volume = std::clamp(value, 0.0, 1.0);
    _apply_audio();
    if (persist) _save_later();
}

void GameSim::set_music_volume(double value, bool persist) {
    if (!std::isfinite(value)) return;
    state_.music_volume = std::clamp(value, 0.0, 1.0);
    _apply_audio();
    if (persist) _save_later();
}

void GameSim::_apply_audio() {
    audio_.set_sfx_linear(state_.sfx_volume);
    audio_.set_music_linear(state_.music_volume);
}

void GameSim::_play(const std::string& sample_name, double cooldown) const { audio_.play(sample_name, cooldown); }

void GameSim::_notify(const std::string& message, NoticeKind kind) const { notice.emit(message, kind); }

}  // namespace dd
