#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/big_num.h"
#include "core/business_runtime.h"
#include "core/json.h"
#include "core/ordered_map.h"
#include "core/save_codec.h"
#include "core/signal.h"
#include "platform/clock.h"
#include "services/config_db.h"
#include "services/content_records.h"
#include "services/game_records.h"
#include "services/save_system.h"
#include "services/sound_board.h"

namespace dd {

// Sets of ids; their order carries no meaning. Lookups take any string view.
using IdSet = std::set<std::string, std::less<>>;

// What the runtime tells the game about the window and the application.
enum class LifecycleEvent {
    close_requested,
    app_paused,
    app_resumed,
    window_focus_lost,
    window_focus_gained,
    app_focus_lost,
    app_focus_gained,
};

// How the game asks the runtime to quit: the window closes, the headless driver ends, a test records it.
using QuitSeam = std::function<void()>;

// The one game state and the only code that changes it. Screens read the public fields and call the actions.
class GameSim {
public:
    GameSim(const ConfigDatabase& config, SaveSystem& saves, SoundBoard& audio, const Clock& clock,
            QuitSeam quit = {});

    // ---- state ----
    BigNum caps;
    BigNum lifetime_run;
    BigNum lifetime_all;
    BigNum best_run;
    BigNum cores;
    BigNum cores_spent;
    BigNum cores_earned;
    std::int64_t prestige_count = 0;
    std::vector<SaveHistoryEntry> prestige_history;  // the most recent resets, oldest first
    RuntimeTable runtimes;  // one per venture of the catalogue, in chain order
    IdSet purchased;
    std::vector<std::string> unknown_upgrades;
    IdSet hired_managers;
    std::vector<std::string> manager_extras;
    OrderedMap<SaveBusinessExtra> business_extras;  // ventures the catalogue does not list
    Json unknown_fields = Json::object();  // the save's "unknown" member, carried through
    std::int64_t last_active = 0;  // Unix seconds of the last save; 0 means never saved

    // ---- settings ----
    double sfx_volume = 0.7;
    double music_volume = 0.25;
    std::int64_t buy_preset = 1;  // 1, 10, 100, or negative for as many as can be paid
    bool hints_dismissed = false;

    // ---- run flags, never saved ----
    bool simulation_enabled = false;
    bool ready_for_play = false;
    bool test_mode = false;
    std::string startup_note;  // the screen empties it once the player confirmed it
    std::optional<OfflineReport> last_offline_report;

    // ---- signals ----
    Signal<const std::string&, const std::string&> notice;  // message, kind ("good", "bad", "info")
    Signal<> state_changed;
    Signal<> caps_changed;
    Signal<const OfflineReport&> offline_ready;

    // ---- state and saving ----
    void start_new_game();
    SaveRecord to_save_data() const;  // the save record, a snapshot later changes do not reach
    void _apply_loaded(const SaveRecord& data);
    bool save_now();
    void dismiss_hints();
    void set_buy_preset(std::int64_t preset);
    void set_sfx_volume(double value, bool persist);
    void set_music_volume(double value, bool persist);
    void _build_runtimes();
    void _restore_manager(const std::string& manager_id);
    void _apply_audio();

    // ---- the venture chain: queries only ----
    bool is_unlocked(const std::string& business_id) const;
    std::string unlock_reason(const std::string& business_id) const;
    std::string previous_id(const std::string& business_id) const;
    bool pays_caps(const std::string& business_id) const;
    double cycle_duration(const std::string& business_id) const;
    BigNum cycle_payout(const std::string& business_id) const;
    double flat_revenue_multiplier(const std::string& business_id) const;
    double flat_speed_multiplier(const std::string& business_id) const;
    double milestone_multiplier(const std::string& business_id) const;
    std::int64_t next_milestone(const std::string& business_id) const;
    const Json& _thresholds_for(const std::string& business_id) const;
    double _effect_product(const std::string& effect_type) const;
    double core_potency() const;
    double starting_caps_multiplier() const;
    BigNum core_factor() const;  // the core factor of the cores held now
    BigNum _unit_cost(const std::string& business_id) const;
    BigNum _copy_unit_cost(const std::string& business_id) const;
    int _discount_percent(const std::string& business_id) const;
    BigNum _discounted(const std::optional<BigNum>& amount, const std::string& business_id) const;
    static std::int64_t copy_cost(const std::optional<BigNum>& amount);
    std::int64_t return_per_copy(const std::string& business_id) const;
    BigNum cycle_return(const std::string& business_id, std::int64_t cycles) const;
    BigNum caps_per_second() const;

    // ---- production and offline time ----
    void frame(double delta);  // production (cut to one second), then the autosave timer
    void tick(double delta);
    bool try_start(const std::string& business_id);
    OfflineReport apply_elapsed(std::int64_t raw_seconds);
    std::string offline_summary(const std::optional<OfflineReport>& report) const;
    BigNum _grant_cycle(const std::string& business_id, std::int64_t cycles);
    void _add_owned(const std::string& business_id, const std::optional<BigNum>& copies);
    void _add_earnings(const std::optional<BigNum>& amount);

    // ---- boot and lifecycle ----
    void start();  // the start hook: isolated mode, or a boot from disk
    void boot_from_disk();
    void on_lifecycle(LifecycleEvent event);
    void _append_note(const std::string& text);
    void _credit_unreported_gap(double step);
    void _credit_absence(std::int64_t seconds);
    void _mark_wall();

    // ---- buying ventures ----
    BuyQuote quote_buy(const std::string& business_id) const;
    bool try_buy(const std::string& business_id);
    std::string _price_gap(const std::optional<BigNum>& cost, const std::string& venture_id,
                           const std::optional<BigNum>& venture_cost) const;
    std::string _short_price_notice(const BuyQuote& quote) const;
    bool can_pay(const std::string& currency, const std::optional<BigNum>& cost) const;
    BigNum _balance(const std::string& currency) const;
    void _pay(const std::string& currency, const BigNum& cost);
    void _spend_caps(const BigNum& cost);
    void _spend_cores(const BigNum& cost);
    static BigNum _scrub(const std::optional<BigNum>& value);

    // ---- managers and upgrades ----
    bool try_hire(const std::string& manager_id);
    bool first_managers_complete() const;
    bool try_buy_upgrade(const std::string& upgrade_id);
    bool requirements_met(const UpgradeRecord& upgrade) const;
    std::string requirement_text(const UpgradeRecord& upgrade) const;

    // ---- prestige and reset ----
    PrestigePreview prestige_preview() const;
    BigNum _raw_prestige_gain() const;
    bool commit_prestige();
    void _grant_starting_caps();
    void _reset_run_progress();
    void reset_progress();

    // ---- currency and price texts ----
    std::string _currency_label(const std::string& currency) const;
    std::string format_caps(const std::optional<BigNum>& amount) const;
    std::string format_cores(const std::optional<BigNum>& amount) const;
    std::string format_price(const std::string& currency, const std::optional<BigNum>& amount) const;
    std::string format_buy_price(const BuyQuote& quote) const;
    std::string reward_text(const std::string& business_id, const std::optional<BigNum>& amount,
                            const BigNum& copies = BigNum()) const;
    std::string reward_text(const std::string& business_id, const std::optional<BigNum>& amount,
                            std::int64_t copies) const;

    // ---- the services, reached through these lookups ----
    const ConfigDatabase& _config() const { return config_; }
    SaveSystem& _saves() const { return saves_; }
    SoundBoard& _audio() const { return audio_; }
    const Clock& _clock() const { return clock_; }
    // Plays one sound and sends one notice: the shape of every refusal and success.
    void _play(const std::string& sample_name, double cooldown = 0.05) const;
    void _notify(const std::string& message, const std::string& kind) const;

private:
    // The products of the bought upgrades' effects, gathered in one walk so that a whole frame asks once.
    struct UpgradeEffects {
        struct Own {
            double revenue = 1.0;
            double speed = 1.0;
        };
        double global_revenue = 1.0;
        double global_speed = 1.0;
        double core_potency = 1.0;
        std::vector<Own> own;  // per chain position: the venture's own effects
    };
    // With a focus only that venture's own effects are gathered, which a single question needs.
    UpgradeEffects _upgrade_effects(std::optional<std::size_t> focus = std::nullopt) const;
    template <typename Counts, typename Visit>
    void _for_each_bought_effect(Counts&& counts, Visit&& visit) const;
    BigNum _core_factor_with(double potency) const;

    std::ptrdiff_t _chain_index(const std::string& business_id) const;
    const BusinessRuntime* _runtime_at(std::size_t index) const;
    double _milestone_multiplier_at(std::size_t index) const;
    double _revenue_multiplier_at(std::size_t index, const UpgradeEffects& effects) const;
    double _speed_multiplier_at(std::size_t index, const UpgradeEffects& effects) const;
    double _cycle_duration_at(std::size_t index, const UpgradeEffects& effects) const;
    BigNum _cycle_payout_at(std::size_t index, const UpgradeEffects& effects, const BigNum& factor) const;
    BigNum _cycle_return_at(std::size_t index, std::int64_t cycles, const UpgradeEffects& effects,
                            const BigNum& factor) const;
    std::int64_t _return_per_copy_at(std::size_t index) const;
    // Hands out the copies that completed cycles return and gives back the caps they earned.
    BigNum _grant_cycle_at(std::size_t index, std::int64_t cycles, const UpgradeEffects& effects,
                           const BigNum& factor, bool& returned);
    bool _pays_caps_at(std::size_t index) const;

    const ConfigDatabase& config_;
    SaveSystem& saves_;
    SoundBoard& audio_;
    const Clock& clock_;
    QuitSeam quit_;

    double _autosave_elapsed = 0.0;  // real seconds towards the next autosave
    bool _backgrounded = false;      // between a going-to-background event and the next return
    // The wall clock when time was last accounted for, and the frame time production has credited since.
    std::optional<std::int64_t> _wall_mark;
    double _frame_seconds_since_mark = 0.0;
};

}  // namespace dd
