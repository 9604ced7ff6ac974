// GameSim: the one door to the game state, with its signals, its questions and the player's actions.
#pragma once
#include <cstdint>
#include <filesystem>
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
#include "services/achievement_tracker.h"
#include "services/config_db.h"
#include "services/content_records.h"
#include "services/game_records.h"
#include "services/import_quote.h"
#include "services/game_state.h"
#include "services/save_system.h"
#include "services/save_writer.h"
#include "services/sound_board.h"
#include "services/upgrade_effects.h"
#include "services/venture_answers.h"

namespace dd {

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

// The one door to the game state: it owns the state, shows it read-only and changes it only through the
// named actions below. Screens, tools and tests read state() and call the actions.
class GameSim {
public:
    GameSim(const ConfigDatabase& config, SaveSystem& saves, SoundBoard& audio, const Clock& clock,
            QuitSeam quit = {});

    const GameState& state() const { return _state; }
    const ConfigDatabase& config() const { return _config; }
    const Clock& clock() const { return _clock; }

    // ---- signals ----
    Signal<const std::string&, NoticeKind> notice;  // message, kind
    Signal<> state_changed;
    Signal<> caps_changed;
    Signal<const OfflineReport&> offline_ready;

    // ---- state and saving ----
    void start_new_game();
    SaveRecord to_save_data() const;  // the save record, a snapshot later changes do not reach
    // Takes a save record as the whole state, as a boot from disk does; the run flags stay as they are.
    void load_record(const SaveRecord& data);
    // Writes the state and waits for the disk: true when it is the live save. Actions that need no answer hand
    // their save over and go on; these callers wait, as do a boot, a prestige, a reset, an import and the lifecycle.
    bool save_now();
    // Waits until every save handed over is on the disk, or has failed, before anyone else reads the files.
    void settle_saves();
    void dismiss_hints();
    void acknowledge_startup_note();
    void set_buy_preset(std::int64_t preset);
    void set_sfx_volume(double value, bool persist);
    void set_music_volume(double value, bool persist);
    void set_notation(Notation value);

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
    const MilestoneLadder& milestone_ladder(const std::string& business_id) const;
    double core_potency() const;
    double starting_caps_multiplier() const;
    BigNum core_factor() const;  // the core factor of the cores held now
    BigNum unit_cost(const std::string& business_id) const;  // caps for one copy, after the clerk's discount
    BigNum copy_unit_cost(const std::string& business_id) const;  // previous copies for one copy, discounted
    int discount_percent(const std::string& business_id) const;
    BigNum discounted(const std::optional<BigNum>& amount, const std::string& business_id) const;
    static std::int64_t copy_cost(const std::optional<BigNum>& amount);
    std::int64_t return_per_copy(const std::string& business_id) const;
    BigNum cycle_return(const std::string& business_id, std::int64_t cycles) const;
    // One cycle of the venture as it would be with `owned` copies, all else as it is: for planning purchases.
    CycleYield yield_with(const std::string& business_id, const BigNum& owned) const;
    BigNum caps_per_second() const;

    // ---- production and offline time ----
    void frame(double delta);  // production (cut to one second), then the autosave timer
    // Seconds of frames until the rules next act by themselves: a running cycle completes or the autosave is
    // due. Infinite while the game does not run.
    double seconds_to_next_event() const;
    // Grows with every change of the state besides a running cycle's progress: an action, a completed cycle, a
    // loaded record. What shows the state reads it again only when this has moved.
    std::uint64_t revision() const { return _revision; }
    void tick(double delta);
    // Production over a whole stretch of play, counted as time played as frames count it; for a caller that jumps
    // from one cycle's end to the next instead of running frames (the balance bots).
    void play_stretch(double seconds);
    StartQuote quote_start(const std::string& business_id) const;
    bool try_start(const std::string& business_id);
    OfflineReport apply_elapsed(std::int64_t raw_seconds);
    std::string offline_summary(const std::optional<OfflineReport>& report) const;

    // ---- boot and lifecycle ----
    void start();  // the start hook: isolated mode, or a boot from disk
    void boot_from_disk();
    void on_lifecycle(LifecycleEvent event);

    // ---- buying ventures ----
    // Each action quotes first: a refused quote gives the action's notice and sound, and the screen reads the
    // same quotes for its buttons.
    BuyQuote quote_buy(const std::string& business_id) const;
    bool try_buy(const std::string& business_id);
    bool can_pay(const Currency& currency, const std::optional<BigNum>& cost) const;

    // ---- managers and upgrades ----
    HireQuote quote_hire(const std::string& manager_id) const;
    bool try_hire(const std::string& manager_id);
    bool first_managers_complete() const;
    UpgradeQuote quote_upgrade(const std::string& upgrade_id) const;
    bool try_buy_upgrade(const std::string& upgrade_id);
    bool requirements_met(const UpgradeRecord& upgrade) const;
    std::string requirement_text(const UpgradeRecord& upgrade) const;

    // ---- prestige and reset ----
    PrestigePreview prestige_preview() const;
    bool commit_prestige();
    void reset_progress();

    // ---- achievements ----
    // Reached since the player last opened the achievements page.
    std::int64_t new_achievements() const;
    void mark_achievements_seen();

    // ---- carrying a save to another machine ----
    std::string export_text() const;  // the save as it would be written now, framed for the clipboard
    // Writes the export text to a file, never over a good one with a bad one; its notice says which.
    bool export_to_file(const std::filesystem::path& path);
    ImportQuote quote_import(std::string_view text) const;
    // Makes the import the live save, a copy of the current one kept in quarantine, then loads and credits it.
    bool try_import(std::string_view text);

    // ---- currency and price texts ----
    std::string display_text(const BigNum& value) const { return display_in(value, _state.notation); }
    std::string currency_label(const Currency& currency) const;
    std::string format_caps(const std::optional<BigNum>& amount) const;
    std::string format_cores(const std::optional<BigNum>& amount) const;
    std::string format_price(const Currency& currency, const std::optional<BigNum>& amount) const;
    std::string format_buy_price(const BuyQuote& quote) const;
    // The notice of a refusal; venture_id names the venture whose copies are short. "" for a silent refusal.
    std::string refusal_text(Refusal refusal, const std::string& venture_id = "") const;
    std::string reward_text(const std::string& business_id, const std::optional<BigNum>& amount,
                            const BigNum& copies = BigNum()) const;
    std::string reward_text(const std::string& business_id, const std::optional<BigNum>& amount,
                            std::int64_t copies) const;

private:
    // One venture's prices, which only the hired price clerks change.
    struct VenturePrices {
        BigNum unit;       // caps for one copy, after the clerk's discount
        BigNum copy_unit;  // copies of the previous venture for one copy, after the discount
        std::int64_t return_per_copy = 0;
    };

    // ---- state ----
    void _build_runtimes(const RuntimeTable& saved);
    void _restore_manager(const std::string& manager_id);
    void _apply_audio();
    void _refresh_tables();

    // ---- lifecycle ----
    // Credits the time since the stamp of a save just taken as the whole state (a boot, an import) and covers
    // the wall clock up to that stamp or now, whichever is later.
    OfflineReport _credit_since_saved();
    void _credit_absence(std::int64_t seconds);
    // What a save is stamped with: now, or the time already covered while the clock stands behind it.
    std::int64_t _covered_stamp() const;
    std::int64_t _uncovered_seconds() const;

    // ---- production ----
    void _add_owned(const std::string& business_id, const std::optional<BigNum>& copies);
    void _add_earnings(const std::optional<BigNum>& amount);
    void _count_play_time(double seconds);

    // ---- paying ----
    Refusal _price_gap(const std::optional<BigNum>& cost, const std::string& venture_id,
                       const std::optional<BigNum>& venture_cost) const;
    Refusal _shortage_of(const Currency& currency) const;
    // Sends a refusal's notice and sound, if it has them; always false, the answer of a refused action.
    bool _refuse(Refusal refusal, const std::string& venture_id = "");
    BigNum _balance(const Currency& currency) const;
    void _pay(const Currency& currency, const BigNum& cost);
    void _spend_caps(const BigNum& cost);
    void _spend_cores(const BigNum& cost);
    // The end of every paid purchase: its sound and notice, the achievements it reached, then the save and
    // both signals.
    bool _settle_purchase(const std::string& sound, const std::string& message, AchievementWatch watch);

    // ---- achievements ----
    // Records, announces and rewards what a change of `watch` reached; true when anything was.
    bool _reach(AchievementWatch watch, std::optional<std::size_t> venture = std::nullopt);
    // A loaded state may meet achievements it never saw (new content): they are recorded quietly.
    void _catch_up_achievements();

    // ---- saving and carrying saves ----
    // Encodes the state and hands it to the writer; absent when there is nothing to save.
    std::optional<std::uint64_t> _hand_over_save();
    // A save whose result nobody waits for: handed over, and its failure told when the writer has finished it.
    void _save_later();
    // Tells of the writes finished since the last look; the outcome of the newest, true when there was none.
    bool _report_saves();
    // Tells the player once when saves begin to fail, and again after one has succeeded; passes the result on.
    bool _report_save(bool saved);
    bool _refuse_import(ImportRefusal refusal, const std::string& codec_error = "");

    // ---- prestige ----
    BigNum _raw_prestige_gain() const;
    void _grant_starting_caps();
    void _reset_run_progress();
    void _trim_history();

    // Plays one sound and sends one notice: the shape of every refusal and success.
    void _play(const std::string& sample_name, double cooldown = 0.05) const;
    void _notify(const std::string& message, NoticeKind kind) const;

    std::ptrdiff_t _chain_index(const std::string& business_id) const;
    const BusinessRuntime* _runtime_at(std::size_t index) const;
    BigNum _owned_at(std::size_t index) const;  // zero before the game has runtimes
    // The rules at one chain position for a given number of copies, with the gathered upgrade effects.
    double _milestone_multiplier_at(std::size_t index, const BigNum& owned) const;
    double _revenue_multiplier_at(std::size_t index, const BigNum& owned) const;
    double _speed_multiplier_at(std::size_t index) const;
    double _cycle_duration_at(std::size_t index, const BigNum& owned) const;
    BigNum _cycle_payout_at(std::size_t index, const BigNum& owned, const BigNum& factor) const;
    BigNum _cycle_return_at(std::size_t index, const BigNum& owned, std::int64_t cycles, const BigNum& factor) const;
    VenturePrices _prices_at(std::size_t index) const;
    // The card's answers for the venture at index as it stands now, worked out again only when its owned
    // count differs from the one they were remembered for.
    const VentureAnswers& _answers_at(std::size_t index) const;
    std::string _write_reward(const std::string& business_id, const std::optional<BigNum>& amount,
                              const BigNum& copies) const;
    // Hands out the copies that completed cycles return and gives back the caps they earned.
    BigNum _grant_cycle_at(std::size_t index, std::int64_t cycles, const BigNum& factor, bool& returned);
    bool _pays_caps_at(std::size_t index) const;

    const ConfigDatabase& _config;
    SaveSystem& _saves;
    SoundBoard& _audio;
    const Clock& _clock;
    QuitSeam _quit;

    GameState _state;
    // What the rules ask on every query, gathered by _refresh_tables after every change of what they depend on:
    // the bought upgrades, the hired managers and the cores.
    UpgradeEffects _effects;
    AchievementTracker _achievements;
    std::vector<VenturePrices> _prices;  // per chain position
    BigNum _core_factor = BigNum::one();
    std::vector<const MilestoneLadder*> _ladders;  // per chain position, looked up once
    OrderedMap<std::size_t> _chain_positions;        // venture id -> chain position
    mutable std::size_t _last_position = 0;          // the chain position _chain_index found last
    // Per chain position; the screen asks the same questions every frame. Emptied by _refresh_tables.
    mutable std::vector<VentureAnswers> _answers;

    std::uint64_t _revision = 0;
    double _autosave_elapsed = 0.0;  // real seconds towards the next autosave
    bool _backgrounded = false;      // between a going-to-background event and the next return
    bool _save_failure_told = false;  // the player has heard that saves fail, and none has succeeded since
    // The latest wall time (Unix seconds) already accounted for: by a save's stamp at boot or import, by the frames'
    // production, by credited absences. Only wall time beyond it is credited; a clock set back never lowers it.
    double _covered_until = 0.0;

    // Last, so that it is stopped first: the saves still pending are written before anything else goes.
    SaveWriter _writer;
};

}  // namespace dd
