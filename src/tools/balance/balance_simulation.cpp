// Playing a balance run: the bot's looks, time jumped from one cycle end to the next, and the records kept.
#include "tools/balance/balance_simulation.h"

#include <algorithm>
#include <limits>

#include "tools/balance/balance_schedule.h"
#include "tools/balance/balance_world.h"

namespace dd::sim {
namespace {

constexpr double NEVER = std::numeric_limits<double>::infinity();
// A jump lands this far past a cycle's end, so the cycle counts as complete whatever the rounding.
constexpr double PAST_THE_END = 1e-6;
constexpr int SAMPLES_PER_RUN = 600;

// Advances the game and its clock, samples the grid and tells the recorder, one step at a time.
class Runner {
public:
    Runner(BalanceWorld& world, const BalanceSettings& settings, const ProgressSeam& progress)
        : world_(world),
          game_(world.game),
          settings_(settings),
          progress_(progress),
          bot_(world.game, settings.bot),
          recorder_(world.game),
          ledger_(world.game),
          end_(settings.hours * 3600.0),
          sample_gap_(end_ / SAMPLES_PER_RUN) {}

    BalanceResult run() {
        if (settings_.strategy == Strategy::greedy) {
            play_until(end_);
        } else {
            look_in_until_end();
        }
        sample_until(end_ + sample_gap_ / 2);
        return {recorder_.timeline(), ledger_.ledger(), now_, steps_};
    }

private:
    // A player who has just reset plays the new run through for its first minutes, as in the first run; one about to
    // sleep does not reset.
    void look_in_until_end() {
        LookSchedule schedule(settings_.checkin_minutes * 60.0, settings_.seed);
        play_until(std::min(LookSchedule::PLAYED_SECONDS, end_));
        while (now_ < end_) {
            const double back = std::min(schedule.next_look(now_), end_);
            away_until(back);
            const std::int64_t resets = game_.state().prestige_count;
            look(!schedule.last_before_sleep(now_));
            ledger_.look(now_);
            if (game_.state().prestige_count > resets) play_until(std::min(now_ + LookSchedule::PLAYED_SECONDS, end_));
        }
    }

    void look(bool may_reset = true) {
        bot_.play(may_reset);
        observe();
    }

    void observe() {
        recorder_.observe(now_);
        ledger_.observe(now_);
    }

    // The player plays through: moves after every change, time moving on to the next one.
    void play_until(double until) {
        while (now_ < until) {
            look();
            const double step =
                settings_.stepping == Stepping::frames ? settings_.frame_seconds : next_change() + PAST_THE_END;
            const double taken = std::min(step, until - now_);
            sample_until(now_ + taken);
            if (settings_.stepping == Stepping::frames) {
                game_.frame(taken);
            } else if (step < NEVER) {
                game_.play_stretch(taken);
            }
            pass(taken);
        }
    }

    // The game goes to the background and comes back when the player does; the absence is credited on return.
    void away_until(double until) {
        sample_until(until);
        game_.on_lifecycle(LifecycleEvent::window_focus_lost);
        pass(until - now_);
        game_.on_lifecycle(LifecycleEvent::window_focus_gained);
    }

    // Seconds until the soonest running cycle ends; never when nothing runs.
    double next_change() const {
        double soonest = NEVER;
        for (const BusinessRuntime& runtime : game_.state().runtimes) {
            if (!runtime.running || !runtime.has_copies()) continue;
            soonest = std::min(soonest, std::max(0.0, game_.cycle_duration(runtime.id) - runtime.progress));
        }
        return soonest;
    }

    void pass(double seconds) {
        world_.clock.advance(seconds);
        now_ += seconds;
        ++steps_;
        observe();
        if (progress_) progress_(std::min(1.0, now_ / end_));
    }

    // The state holds until the next step, so every grid point before it sees the state of now. A day ends before
    // anything at its last moment happens: the morning's first look comes at that moment.
    void sample_until(double until) {
        while (next_sample_ < until) {
            recorder_.sample(next_sample_);
            next_sample_ += sample_gap_;
        }
        // The greedy player never looks away; what arrives is counted for it once an hour.
        while (settings_.strategy == Strategy::greedy && next_hour_ * 3600.0 < std::min(until, end_)) {
            ledger_.look(3600.0 * next_hour_++);
        }
        while (next_day_ * LookSchedule::DAY_SECONDS <= std::min(until, end_)) ledger_.close_day(next_day_++);
    }

    BalanceWorld& world_;
    GameSim& game_;
    const BalanceSettings& settings_;
    const ProgressSeam& progress_;
    BalanceBot bot_;
    TimelineRecorder recorder_;
    LedgerRecorder ledger_;
    double end_;
    double sample_gap_;
    double now_ = 0.0;
    double next_sample_ = 0.0;
    int next_day_ = 1;
    int next_hour_ = 1;
    std::int64_t steps_ = 0;
};

}  // namespace

BalanceResult simulate(const std::filesystem::path& content_root, const BalanceSettings& settings,
                       const ProgressSeam& progress) {
    BalanceWorld world(content_root);
    return Runner(world, settings, progress).run();
}

}  // namespace dd::sim
