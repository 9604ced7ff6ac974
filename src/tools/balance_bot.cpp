/*
 * Plays the game one look at a time, ranking purchases by the seconds until they have paid for
 * themselves. A look resets if that pays, taps, hires and buys upgrades, then lets best_choice
 * pick purchases until one is out of reach. The price of that one is kept in saving_for_, the
 * state that carries a plan from one look to the next, and later looks only tap until the caps
 * cover it. The plan holds a price and no target, so once it is met everything is weighed afresh.
 */
#include "tools/balance_bot.h"

#include <limits>

#include "tools/balance_worth.h"

namespace dd::sim {
namespace {

constexpr int MOST_PURCHASES_PER_LOOK = 64;  // a look ends even if every purchase keeps paying for itself
// Infinity compares above every real wait, so a purchase that can't be reached drops out of the
// ranking in best_choice.
constexpr double NEVER = std::numeric_limits<double>::infinity();

}  // namespace

BalanceBot::BalanceBot(GameSim& game, BotSettings settings) : game_(game), settings_(settings) {}

void BalanceBot::play() {
    if (game_.buy_preset >= 0) game_.set_buy_preset(-1);
    if (saving_for_ && !game_.caps.gte(*saving_for_)) {
        tap_stopped_ventures();
        return;
    }
    saving_for_.reset();
    prestige_when_worth_it();
    tap_stopped_ventures();
    hire_affordable_foremen();
    buy_affordable_upgrades();
    buy_best_purchases();
    // Ventures that got their first copy during this look stand still until tapped, so a second
    // round starts them.
    tap_stopped_ventures();
}

void BalanceBot::prestige_when_worth_it() {
    const PrestigePreview preview = game_.prestige_preview();
    if (!preview.can) return;
    const BigNum least = BigNum::from_float(settings_.prestige_at);
    // Both bounds must hold. With prestige_at 30 and 50 cores earned, a gain of 40 passes the
    // first and fails the second, so the run goes on.
    if (preview.gain.gte(least) && preview.gain.gte(game_.cores_earned)) game_.commit_prestige();
}

void BalanceBot::tap_stopped_ventures() {
    for (const BusinessRuntime& runtime : game_.runtimes) {
        if (runtime.has_copies() && !runtime.running && !runtime.has_manager) game_.try_start(runtime.id);
    }
}

// True for a manager who automates a venture that has copies and no manager yet, and who isn't
// hired already.
bool BalanceBot::is_foreman(const ManagerRecord& manager) const {
    const BusinessRuntime* runtime = game_.runtimes.find(manager.business_id);
    return manager.role == "automate" && runtime != nullptr && !runtime->has_manager && runtime->has_copies() &&
           game_.hired_managers.count(manager.id) == 0;
}

void BalanceBot::hire_affordable_foremen() {
    for (const ManagerRecord& manager : game_._config().managers) {
        if (is_foreman(manager) && game_.can_pay("caps", manager.cost)) game_.try_hire(manager.id);
    }
}

void BalanceBot::buy_affordable_upgrades() {
    for (const UpgradeRecord& upgrade : game_._config().upgrades) {
        if (game_.purchased.count(upgrade.id) == 0 && game_.requirements_met(upgrade) &&
            game_.can_pay(upgrade.currency, upgrade.cost)) {
            game_.try_buy_upgrade(upgrade.id);
        }
    }
}

// Takes the purchase that pays back soonest, counting the wait for its caps; a purchase that cannot be paid yet
// means saving for it, so the look ends.
void BalanceBot::buy_best_purchases() {
    for (int purchases = 0; purchases < MOST_PURCHASES_PER_LOOK; ++purchases) {
        const std::optional<Choice> choice = best_choice();
        if (!choice) return;
        if (!choice->affordable) {
            // Remembering the price makes the following looks spend nothing until it is covered.
            saving_for_ = choice->price;
            return;
        }
        const bool bought = choice->manager_id.empty() ? game_.try_buy(choice->venture_id)
                                                       : game_.try_hire(choice->manager_id);
        // A refused purchase would be chosen again on the next pass, so the look ends here.
        if (!bought) return;
        buy_affordable_upgrades();
    }
}

// With 200 caps, a price of 500 and 10 caps per second, the wait is 30 seconds. Without income it
// is NEVER, which also avoids dividing by zero.
double BalanceBot::wait_seconds(const BigNum& price, double caps_per_second) const {
    if (game_.caps.gte(price)) return 0.0;
    if (!(caps_per_second > 0.0)) return NEVER;
    return price.sub(game_.caps).to_float() / caps_per_second;
}

std::optional<BalanceBot::Choice> BalanceBot::best_choice() {
    const double income = game_.caps_per_second().to_float();
    std::optional<Choice> best;
    const auto consider = [&](const Choice& choice) {
        // The strict comparison keeps the earlier of two equal choices, so a foreman wins a tie
        // against copies.
        if (choice.seconds < NEVER && (!best || choice.seconds < best->seconds)) best = choice;
    };
    for (const ManagerRecord& manager : game_._config().managers) {
        if (!is_foreman(manager)) continue;
        // A foreman is ranked by the wait alone, with no payback time added, which puts him ahead
        // of most copies.
        consider({manager.business_id, manager.id, wait_seconds(manager.cost, income), manager.cost,
                  game_.can_pay("caps", manager.cost)});
    }
    const std::vector<double> worth = copy_worth(game_, settings_.horizon_seconds);
    for (std::size_t index = 0; index < game_.runtimes.size(); ++index) {
        const std::string& id = game_.runtimes[index].id;
        if (!game_.is_unlocked(id)) continue;
        const std::string previous = game_.previous_id(id);
        // Copies also cost copies of the venture before; when that pile is too small, saving caps
        // would not help, so the venture is passed over.
        if (!previous.empty() && !game_.runtimes.find(previous)->owned.gte(game_._copy_unit_cost(id))) continue;
        const double gain = purchase_gain(game_, worth, index);
        if (!(gain > 0.0)) continue;
        const BigNum price = game_._unit_cost(id);
        // Wait plus payback: with 100 caps, a price of 600, an income of 10 and a gain of 2, that
        // is 50 + 300 = 350 seconds.
        consider({id, "", wait_seconds(price, income) + price.to_float() / gain, price, game_.caps.gte(price)});
    }
    return best;
}

}  // namespace dd::sim
