// The balance bot's moves at each look: a reset when it pays, taps on stopped ventures, and the best purchases.
#include "tools/balance/balance_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>

#include "core/formulas.h"
#include "services/reset_advice.h"
#include "tools/balance/balance_worth.h"

namespace dd::sim {
namespace {

constexpr int MOST_PURCHASES_PER_LOOK = 64;  // a look ends even if every purchase keeps paying for itself
constexpr double NEVER = std::numeric_limits<double>::infinity();
constexpr std::int64_t BUY_MAX = -1;
// A player deep into a run weighs its purchases again only after this share of the run's time has passed.
constexpr double REPLAN_SHARE = 0.01;
constexpr double BULK_SHARE = 0.25;  // the least share of its pile a purchase of copies adds
// The buy presets a player can pick, largest first; one purchase through a preset is one save.
constexpr std::array<std::int64_t, 4> PRESETS{BUY_MAX, 100, 10, 1};
// A price clerk is worth hiring when its discount saves its price within this much of the run's play.
constexpr double CLERK_PAYBACK_SECONDS = 24 * 3600.0;

}  // namespace

BalanceBot::BalanceBot(GameSim& game, BotSettings settings)
    : game_(game), settings_(settings), run_started_at_(seconds_now()), planned_at_(run_started_at_) {}

double BalanceBot::seconds_now() const { return static_cast<double>(game_.clock().monotonic_ms()) / 1000.0; }

void BalanceBot::play(bool may_reset) {
    if (may_reset) prestige_when_worth_it();
    const double now = seconds_now();
    const bool rested = now - planned_at_ >= REPLAN_SHARE * (now - run_started_at_);
    if (!rested || (saving_for_ && !game_.state().caps.gte(*saving_for_))) {
        tap_stopped_ventures();
        return;
    }
    planned_at_ = now;
    saving_for_.reset();
    tap_stopped_ventures();
    hire_affordable_foremen();
    hire_paying_clerks();
    buy_affordable_upgrades();
    buy_best_purchases();
    tap_stopped_ventures();
}

double BalanceBot::run_seconds() const { return seconds_now() - run_started_at_; }

void BalanceBot::prestige_when_worth_it() {
    if (reset_advice(game_).pays && game_.commit_prestige()) {
        saving_for_.reset();
        spent_.clear();
        run_started_at_ = seconds_now();
    }
}

void BalanceBot::tap_stopped_ventures() {
    for (const BusinessRuntime& runtime : game_.state().runtimes) {
        if (game_.quote_start(runtime.id).can()) game_.try_start(runtime.id);
    }
}

bool BalanceBot::is_foreman(const ManagerRecord& manager) const {
    const BusinessRuntime* runtime = game_.state().runtimes.find(manager.business_id);
    return manager.is_foreman() && runtime != nullptr && !runtime->has_manager && runtime->has_copies() &&
           game_.state().hired_managers.count(manager.id) == 0;
}

void BalanceBot::hire_affordable_foremen() {
    for (const ManagerRecord& manager : game_.config().managers) {
        if (is_foreman(manager) && game_.can_pay("caps", manager.cost)) game_.try_hire(manager.id);
    }
}

// A clerk's discount saves its share of what the player goes on spending on the venture's copies, at the pace of
// the run so far.
void BalanceBot::hire_paying_clerks() {
    const double played = run_seconds();
    if (!(played > 0.0)) return;
    for (const ManagerRecord& manager : game_.config().managers) {
        if (manager.is_foreman() || !game_.quote_hire(manager.id).can()) continue;
        const auto spent = spent_.find(manager.business_id);
        if (spent == spent_.end()) continue;
        const BigNum saved = spent->second.mul_float(manager.discount * CLERK_PAYBACK_SECONDS / played);
        if (saved.gte(manager.cost)) game_.try_hire(manager.id);
    }
}

void BalanceBot::buy_affordable_upgrades() {
    for (const UpgradeRecord& upgrade : game_.config().upgrades) {
        if (game_.quote_upgrade(upgrade.id).can()) game_.try_buy_upgrade(upgrade.id);
    }
}

// The target is the purchase that pays back soonest among those the caps cannot pay yet; cheaper purchases are
// made only while they bring that target no later. When none qualifies the player saves, so the look ends.
void BalanceBot::buy_best_purchases() {
    std::set<std::string> bought;
    for (int purchases = 0; purchases < MOST_PURCHASES_PER_LOOK; ++purchases) {
        const double income = game_.caps_per_second().to_float();
        const std::vector<MarginalRates> marginal = marginal_rates(game_);
        const std::vector<Choice> ranked = choices(income, marginal);
        const auto target =
            std::find_if(ranked.begin(), ranked.end(), [](const Choice& choice) { return !choice.affordable; });
        const Decision decision =
            next_purchase(ranked, target == ranked.end() ? nullptr : &*target, income, marginal, bought);
        if (!decision.purchase) {
            saving_for_ = decision.save_for;
            return;
        }
        if (!make(*decision.purchase)) return;
        bought.insert(decision.purchase->choice.venture_id);
        buy_affordable_upgrades();
    }
}

bool BalanceBot::make(const Purchase& purchase) {
    if (!purchase.choice.manager_id.empty()) return game_.try_hire(purchase.choice.manager_id);
    if (game_.state().buy_preset != purchase.preset) game_.set_buy_preset(purchase.preset);
    const BigNum before = game_.state().caps;
    if (!game_.try_buy(purchase.choice.venture_id)) return false;
    BigNum& spent = spent_[purchase.choice.venture_id];
    spent = spent.add(before.sub(game_.state().caps));
    return true;
}

BalanceBot::Decision BalanceBot::next_purchase(const std::vector<Choice>& ranked, const Choice* target,
                                               double income, const std::vector<MarginalRates>& marginal,
                                               const std::set<std::string>& bought) const {
    if (target == nullptr) {
        for (const Choice& choice : ranked) {
            if (!choice.manager_id.empty()) return {Purchase{choice, 1}, std::nullopt};
            if (const auto preset = largest_preset_in_horizon(choice)) return {Purchase{choice, *preset}, std::nullopt};
        }
        return {};
    }
    Decision decision{std::nullopt, target->price};
    const double wait = wait_seconds(target->price, income);
    // Copies that return copies pay only once the returned copies have earned; over the wait they earn about
    // half of what they earn at its end.
    const std::vector<double> soon_worth = copy_worth(marginal, wait < NEVER ? wait / 2 : settings_.horizon_seconds);
    for (const Choice& choice : ranked) {
        if (!choice.affordable) continue;
        if (!choice.manager_id.empty()) return {Purchase{choice, 1}, std::nullopt};
        if (bought.contains(choice.venture_id)) continue;
        const std::int64_t least = least_copies(choice.venture_id);
        if (const auto preset = preset_before(choice, *target, income, soon_worth, least)) {
            return {Purchase{choice, *preset}, std::nullopt};
        }
        if (least > most_copies(choice.venture_id)) {
            const BigNum bulk = choice.price.mul(BigNum::from_int(least));
            if (!bulk.gte(*decision.save_for)) decision.save_for = bulk;
        }
    }
    return decision;
}

// The largest preset of at least `least` copies the player can pay whose copies bring the target's caps no later
// than waiting would.
std::optional<std::int64_t> BalanceBot::preset_before(const Choice& choice, const Choice& target, double income,
                                                      const std::vector<double>& soon_worth,
                                                      std::int64_t least) const {
    const std::int64_t most = most_copies(choice.venture_id);
    const double gain = purchase_gain(game_, soon_worth, choice.index);
    if (most < least || !(gain > 0.0)) return std::nullopt;
    const double missing = target.price.sub(game_.state().caps).to_float();
    const double wait = wait_seconds(target.price, income);
    for (const std::int64_t preset : PRESETS) {
        const std::int64_t copies = preset == BUY_MAX ? most : preset;
        if (copies > most || copies < least || cycle_after(choice.venture_id, copies) > settings_.horizon_seconds) {
            continue;
        }
        const double count = static_cast<double>(copies);
        const double wait_after = (missing + choice.price.to_float() * count) / (income + gain * count);
        if (wait_after <= wait) return preset;
    }
    return std::nullopt;
}

// A purchase adds at least a tenth of the pile: one copy more on a large pile changes nothing a save is worth.
std::int64_t BalanceBot::least_copies(const std::string& venture_id) const {
    const double owned = game_.state().runtimes.find(venture_id)->owned.to_float();
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(owned * BULK_SHARE)));
}

// The copies the caps and the venture before it pay for at once, as the game's MAX preset counts them.
std::int64_t BalanceBot::most_copies(const std::string& venture_id) const {
    const std::int64_t search = game_.config().economy.max_buy_search;
    std::int64_t most = Formulas::max_flat(game_.unit_cost(venture_id), game_.state().caps, search);
    const std::string previous = game_.previous_id(venture_id);
    if (!previous.empty()) {
        most = std::min(most, Formulas::max_flat(game_.copy_unit_cost(venture_id),
                                                 game_.state().runtimes.find(previous)->owned, search));
    }
    return most;
}

// With every purchase in reach: as many copies as keep the venture's cycle within the horizon.
std::optional<std::int64_t> BalanceBot::largest_preset_in_horizon(const Choice& choice) const {
    const std::int64_t most = most_copies(choice.venture_id);
    for (const std::int64_t preset : PRESETS) {
        const std::int64_t copies = preset == BUY_MAX ? most : preset;
        if (copies <= most && copies >= 1 && cycle_after(choice.venture_id, copies) <= settings_.horizon_seconds) {
            return preset;
        }
    }
    return std::nullopt;
}

// The venture's cycle once `copies` more are owned. Cycles lengthen with the pile, and a player does not buy a pile
// whose cycle would outlast the time it weighs purchases over: its returns would stall for days.
double BalanceBot::cycle_after(const std::string& venture_id, std::int64_t copies) const {
    const BigNum held = game_.state().runtimes.find(venture_id)->owned;
    return game_.yield_with(venture_id, held.add(BigNum::from_int(copies))).duration;
}

double BalanceBot::wait_seconds(const BigNum& price, double caps_per_second) const {
    if (game_.state().caps.gte(price)) return 0.0;
    if (!(caps_per_second > 0.0)) return NEVER;
    return price.sub(game_.state().caps).to_float() / caps_per_second;
}

// Every foreman and venture copy worth weighing, soonest payback first.
std::vector<BalanceBot::Choice> BalanceBot::choices(double income, const std::vector<MarginalRates>& marginal) const {
    std::vector<Choice> found;
    const auto consider = [&](Choice choice) {
        if (choice.seconds < NEVER) found.push_back(std::move(choice));
    };
    for (const ManagerRecord& manager : game_.config().managers) {
        if (!is_foreman(manager)) continue;
        consider({manager.business_id, manager.id, 0, wait_seconds(manager.cost, income), manager.cost,
                  game_.can_pay("caps", manager.cost)});
    }
    const std::vector<double> worth = copy_worth(marginal, settings_.horizon_seconds);
    for (std::size_t index = 0; index < game_.state().runtimes.size(); ++index) {
        const std::string& id = game_.state().runtimes[index].id;
        if (!game_.is_unlocked(id)) continue;
        const std::string previous = game_.previous_id(id);
        if (!previous.empty() && !game_.state().runtimes.find(previous)->owned.gte(game_.copy_unit_cost(id))) continue;
        const double gain = purchase_gain(game_, worth, index);
        if (!(gain > 0.0)) continue;
        const BigNum price = game_.unit_cost(id);
        const bool affordable = game_.state().caps.gte(price);
        consider({id, "", index, wait_seconds(price, income) + price.to_float() / gain, price, affordable});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Choice& a, const Choice& b) { return a.seconds < b.seconds; });
    return found;
}

}  // namespace dd::sim
