// BalanceBot: the simulated player of a balance run, calling only the game's own actions.
#pragma once
// The player that the balance simulator puts in front of the game: it only calls the game's own actions.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/game_sim.h"
#include "tools/balance/balance_worth.h"

namespace dd::sim {

struct BotSettings {
    double horizon_seconds = 24 * 3600.0;  // how far ahead the player weighs what returned copies will earn
};

class BalanceBot {
public:
    BalanceBot(GameSim& game, BotSettings settings);

    // The moves of one look at the game: a reset when the cores page says it pays (and `may_reset`), taps on stopped
    // ventures, every affordable foreman and upgrade, the price clerks that pay for themselves within a day, then
    // venture copies while they pay before the best purchase it cannot pay yet. While
    // saving for that purchase the player only taps until the caps for it are there.
    // A player about to go to sleep does not reset: the new run would wait all night untended.
    void play(bool may_reset = true);

private:
    // A purchase the player weighs: a foreman or copies of a venture.
    struct Choice {
        std::string venture_id;
        std::string manager_id;  // empty for copies
        std::size_t index = 0;   // the venture's place in the chain (unused for a foreman)
        double seconds = 0.0;    // the wait for the caps plus the time one copy takes to pay for itself
        BigNum price;            // in caps, of one copy or the foreman
        bool affordable = false;
    };
    // What to buy now, in copies bought through one of the game's buy presets.
    struct Purchase {
        Choice choice;
        std::int64_t preset = 1;
    };

    // The purchase to make now, or else the caps to save for.
    struct Decision {
        std::optional<Purchase> purchase;
        std::optional<BigNum> save_for;
    };

    void prestige_when_worth_it();
    void tap_stopped_ventures();
    void hire_affordable_foremen();
    void hire_paying_clerks();
    void buy_affordable_upgrades();
    void buy_best_purchases();
    bool make(const Purchase& purchase);
    Decision next_purchase(const std::vector<Choice>& ranked, const Choice* target, double income,
                           const std::vector<MarginalRates>& marginal, const std::set<std::string>& bought) const;
    std::optional<std::int64_t> preset_before(const Choice& choice, const Choice& target, double income,
                                              const std::vector<double>& soon_worth, std::int64_t least) const;
    std::vector<Choice> choices(double income, const std::vector<MarginalRates>& marginal) const;
    std::int64_t least_copies(const std::string& venture_id) const;
    std::int64_t most_copies(const std::string& venture_id) const;
    std::optional<std::int64_t> largest_preset_in_horizon(const Choice& choice) const;
    double cycle_after(const std::string& venture_id, std::int64_t copies) const;
    double wait_seconds(const BigNum& price, double caps_per_second) const;
    bool is_foreman(const ManagerRecord& manager) const;
    double seconds_now() const;
    double run_seconds() const;

    GameSim& game_;
    BotSettings settings_;
    std::optional<BigNum> saving_for_;  // the price of the purchase the caps are being saved for
    double run_started_at_;             // seconds on the game's clock when this run began
    double planned_at_;                 // seconds on the game's clock of the last weighing of purchases
    std::map<std::string, BigNum> spent_;  // caps spent on each venture's copies in this run
};

}  // namespace dd::sim
