// The game's clock: cycles advanced by frames, started by hand, and an absence credited in one step.
#include <vector>

#include <fmt/printf.h>

#include "core/formulas.h"
#include "services/game_sim.h"

namespace dd {

namespace {

constexpr double COLLECT_COOLDOWN = 0.35;

}  // namespace

void GameSim::tick(double delta) {
    // Written as a negated comparison so that a delta that is not a number is turned away too; a
    // plain test for zero or less would let it through.
    if (!(delta > 0.0) || !_state.ready_for_play) return;
    // Read once, so all ventures in this tick are paid with the same core factor.
    const BigNum factor = core_factor();
    BigNum earned;
    bool completed = false;
    bool returned = false;
    // Chain order: copies a venture returns reach one that has already moved this tick.
    for (std::size_t index = 0; index < _state.runtimes.size() && index < _config.businesses.size(); ++index) {
        BusinessRuntime& runtime = _state.runtimes[index];
        if (!runtime.has_copies() || !runtime.running) continue;
        const double duration = _cycle_duration_at(index, runtime.owned);
        const auto step = Formulas::offline_progress(runtime.progress, delta, duration, runtime.has_manager, true);
        runtime.progress = step.progress;
        runtime.running = step.running;
        // A count, not a flag: one step may span several short cycles, and _grant_cycle_at
        // multiplies the payout by it.
        if (step.cycles > 0) {
            completed = true;
            earned = earned.add(_grant_cycle_at(index, step.cycles, factor, returned));
        }
    }
    // The ventures' gains are summed and added once, so a tick makes one earnings check and sends
    // one signal however many cycles ended. A tick that only returned copies sends no caps_changed
    // from here.
    if (!earned.is_zero()) {
        _add_earnings(earned);
        caps_changed.emit();
    }
    if (completed) _play("collect", COLLECT_COOLDOWN);
}

// Copies go straight to the previous venture, while caps are handed back for the caller to add up
// and pass to _add_earnings. The returned flag is only ever set, never cleared, so one flag can
// serve a whole loop over the ventures.
BigNum GameSim::_grant_cycle_at(std::size_t index, std::int64_t cycles, const BigNum& factor, bool& returned) {
    // A completed cycle changes what shows even when it pays no caps: copies returned, a hand-run cycle stopped.
    ++_revision;
    const BigNum owned = _owned_at(index);
    const BigNum copies = _cycle_return_at(index, owned, cycles, factor);
    // A return goes one place down the chain, so this branch needs an index of at least 1; for the
    // first venture the return must come out as zero, or the subtraction would wrap around.
    if (!copies.is_zero()) {
        returned = true;
        _add_owned(_config.businesses[index - 1].id, copies);
    }
    if (!_pays_caps_at(index)) return BigNum();
    // The payout of one cycle times the cycles completed: 50 caps over 3 cycles gives 150. A zero
    // or negative product becomes a plain zero, so it can never lower the caller's sum.
    const BigNum gain = _cycle_payout_at(index, owned, factor).mul_float(static_cast<double>(cycles));
    return gain.is_zero() || gain.is_negative() ? BigNum() : gain;
}

void GameSim::_add_owned(const std::string& business_id, const std::optional<BigNum>& copies) {
    // A missing, zero or negative amount changes nothing, so this path can only raise a count.
    if (!copies || copies->is_zero() || copies->is_negative()) return;
    BusinessRuntime* runtime = _state.runtimes.find(business_id);
    if (runtime == nullptr) return;
    runtime->owned = runtime->owned.add(*copies);  // a return, not a purchase: bought stays
    _reach(AchievementWatch::copies, static_cast<std::size_t>(_chain_index(business_id)));
}

// The one amount feeds three totals with different lives: caps are spent, lifetime_run is cleared
// by a reset and decides the prestige gain, and lifetime_all is left alone by that reset. The best
// run only follows upward: a run reaching 120 over a best of 100 makes it 120.
void GameSim::_add_earnings(const std::optional<BigNum>& amount) {
    if (!amount || amount->is_zero() || amount->is_negative()) return;
    _state.caps = _state.caps.add(*amount);
    _state.lifetime_run = _state.lifetime_run.add(*amount);
    _state.lifetime_all = _state.lifetime_all.add(*amount);
    if (_state.lifetime_run.gt(_state.best_run)) _state.best_run = _state.lifetime_run;
    _reach(AchievementWatch::earnings);
}

StartQuote GameSim::quote_start(const std::string& business_id) const {
    StartQuote quote;
    const BusinessRuntime* runtime = _state.runtimes.find(business_id);
    if (runtime == nullptr) return quote;
    // In the order the card shows them: a manager's venture reads as automated even before it is owned again.
    if (runtime->has_manager) {
        quote.refusal = Refusal::automated;
    } else if (runtime->running) {
        quote.refusal = Refusal::running;
    } else if (!is_unlocked(business_id)) {
        quote.refusal = Refusal::locked;
    } else if (!runtime->has_copies()) {
        quote.refusal = Refusal::no_copies;
    } else {
        quote.refusal = Refusal::none;
    }
    return quote;
}

bool GameSim::try_start(const std::string& business_id) {
    // The card offers no start it would refuse, so a refused one is simply ignored.
    if (!quote_start(business_id).can()) return false;
    // Dereferenced without a null check, so this relies on quote_start refusing a venture that has
    // no runtime.
    BusinessRuntime* runtime = _state.runtimes.find(business_id);
    runtime->running = true;
    runtime->progress = 0.0;
    _play("click");
    _save_later();
    state_changed.emit();
    return true;
}

// Credits the time and signals the caps, but neither saves nor moves the covered time; both are
// left to the caller, as _credit_absence and the boot do.
OfflineReport GameSim::apply_elapsed(std::int64_t raw_seconds) {
    OfflineReport report;
    report.raw_elapsed = raw_seconds;
    const EconomySettings& economy = _config.economy;
    std::int64_t seconds = raw_seconds;
    // With a cap of 7200 and a sane limit of 1000000, an absence of 9000 credits 7200 and is
    // marked capped, 2000000 credits 7200 with both marks, and -5 credits nothing with only the
    // clock mark. An absence exactly at the cap is credited whole and unmarked.
    if (raw_seconds < 0) {
        report.clock_issue = true;
        seconds = 0;
    } else if (raw_seconds > economy.max_sane_offline_seconds) {
        report.clock_issue = true;
        report.capped = true;
        seconds = economy.offline_cap_seconds;
    } else if (raw_seconds > economy.offline_cap_seconds) {
        report.capped = true;
        seconds = economy.offline_cap_seconds;
    }

    // Every cycle of the absence is priced with the yields the venture has as the credit begins.
    const BigNum factor = core_factor();
    BigNum earned;
    bool returned = false;
    for (std::size_t index = 0; index < _state.runtimes.size() && index < _config.businesses.size(); ++index) {
        BusinessRuntime& runtime = _state.runtimes[index];
        // Unlike tick, this does not skip a venture that stands still; its running flag goes into
        // the progress calculation instead.
        if (!runtime.has_copies()) continue;
        const double duration = _cycle_duration_at(index, runtime.owned);
        const auto step = Formulas::offline_progress(runtime.progress, static_cast<double>(seconds), duration,
                                                     runtime.has_manager, runtime.running);
        runtime.progress = step.progress;
        runtime.running = step.running;
        if (step.cycles > 0) earned = earned.add(_grant_cycle_at(index, step.cycles, factor, returned));
    }
    if (!earned.is_zero()) {
        _add_earnings(earned);
        caps_changed.emit();
    }

    // Play time grows by the credited seconds, so a capped absence adds only the cap.
    _count_play_time(static_cast<double>(seconds));
    report.elapsed = seconds;
    report.earned = earned;
    report.returned = returned;
    // A clock issue asks for the popup even when nothing was gained. Otherwise there must be caps
    // or returned copies, and the credited time must reach the threshold: with 60 set, 59 seconds
    // stay silent and 60 do not.
    report.should_popup =
        report.clock_issue || ((!earned.is_zero() || returned) && seconds >= economy.offline_popup_seconds);
    return report;
}

std::string GameSim::offline_summary(const std::optional<OfflineReport>& report) const {
    if (!report) return "";
    std::vector<std::string> lines;
    if (report->clock_issue) {
        lines.emplace_back(report->raw_elapsed < 0
                               ? "The device clock moved backward, so offline time was ignored."
                               : "The recorded absence was too long to trust, so offline earnings were limited.");
    }
    // For a raw absence of 9000 seconds credited as 7200, the text speaks of 9000; if the same
    // 7200 came from an absence with a clock issue, it speaks of 7200.
    const std::int64_t away = report->elapsed;
    const bool earned_caps = away > 0 && !report->earned.is_zero();
    // The player is told how long they were away, not the share of it that was credited; an absence
    // too long to trust is named by what was credited.
    const std::int64_t absence = report->clock_issue ? away : std::max(away, report->raw_elapsed);
    const std::string away_text = Formulas::format_duration(static_cast<double>(absence));
    if (earned_caps && report->returned) {
        lines.push_back(fmt::sprintf(
            "While you were away for %s, your ventures earned %s and returned copies to earlier ventures.",
            away_text, format_caps(report->earned)));
    } else if (earned_caps) {
        lines.push_back(fmt::sprintf("While you were away for %s, your ventures earned %s.", away_text,
                                     format_caps(report->earned)));
    } else if (away > 0 && report->returned) {
        lines.push_back(fmt::sprintf(
            "While you were away for %s, your ventures returned copies to earlier ventures.", away_text));
    }
    // Stands apart from the earnings lines, so a capped absence that earned nothing still mentions
    // the cap.
    if (report->capped) {
        const double cap = static_cast<double>(_config.economy.offline_cap_seconds);
        lines.push_back(fmt::sprintf("Offline earnings are capped at %s.", Formulas::format_duration(cap)));
    }
    std::string summary;
    for (const std::string& line : lines) {
        if (!summary.empty()) summary += '\n';
        summary += line;
    }
    return summary;
}

}  // namespace dd
