// The achievements page's texts: progress, rewards, dates and the names a screen reader reads.
#include "ui/models/achievements_model.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "core/formulas.h"
#include "services/achievement_measure.h"
#include "services/game_sim.h"
#include "ui/models/stats_model.h"

namespace dd::achievements_model {

namespace {

// "Scrap Yard" -> "Scrap Yards", "Power Foundry" -> "Power Foundries".
std::string plural(std::string name) {
    const std::size_t n = name.size();
    // A vowel before the y keeps it: "Alley" becomes "Alleys". The length test comes first because
    // name[n - 2] needs two characters.
    const bool consonant_y = n >= 2 && name[n - 1] == 'y' && std::string_view("aeiou").find(name[n - 2]) == std::string_view::npos;
    if (consonant_y) return name.substr(0, n - 1) + "ies";
    // A name already ending in s is taken as plural and left alone.
    if (n > 0 && name[n - 1] == 's') return name;
    return name + "s";
}

std::string venture_name(const GameSim& game, const std::string& venture_id) {
    // An id the catalogue does not know is shown as it stands, so the text never has a gap where
    // the name belongs.
    const BusinessRecord* venture = game.config().business_by_id.get(venture_id);
    return venture != nullptr ? venture->name : venture_id;
}

// Counts read as counts ("1,000 Scrap Yards") while they are short enough; beyond, in the player's notation.
std::string count_text(const GameSim& game, const BigNum& value) {
    constexpr double GROUPED_BELOW = 1e9;
    const double number = value.to_float();
    // Written as a negated comparison so that NaN and infinity also leave here; converting either
    // to an integer below would be undefined.
    if (!(number < GROUPED_BELOW)) return stats_model::one_line(game.display_text(value));
    // A whole number held as mantissa and exponent may come back a hair below itself (50 as 49.999...).
    std::string digits = std::to_string(static_cast<std::int64_t>(std::floor(number * (1.0 + 1e-12))));
    // Commas go in from the right, so an insertion never shifts the places still to come:
    // "1234567" becomes "1234,567", then "1,234,567". The index is signed because it runs to zero
    // or below, as with "412", which gets no comma.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// What a measure counts, after "X of Y".
std::string unit_text(const GameSim& game, const AchievementCondition& condition) {
    const ThemeRecord& theme = game.config().theme;
    switch (condition.measure) {
        case AchievementMeasure::venture_owned: {
            std::string name = venture_name(game, condition.venture_id);
            // The target decides the number, not the progress: "0 of 1 Scrap Yard", but "1 of 10
            // Scrap Yards".
            return condition.amount.matches_int(1) ? name : plural(std::move(name));
        }
        case AchievementMeasure::every_venture_owned:
            return "of every venture";
        case AchievementMeasure::caps_run:
            return theme.currency_short + " earned this run";
        case AchievementMeasure::caps_all:
            return theme.currency_short + " earned in all";
        case AchievementMeasure::cores_held:
            return theme.prestige_short + " held";
        case AchievementMeasure::cores_earned:
            return theme.prestige_short + " earned";
        case AchievementMeasure::resets:
            return "resets";
        case AchievementMeasure::upgrades_bought:
            return "upgrades this run";
        case AchievementMeasure::foremen_hired:
            return "foremen";
        case AchievementMeasure::clerks_hired:
            return "price clerks";
        case AchievementMeasure::play_time:
            return "played";
    }
    return "";
}

// The bar reads as the text does: 412 of 1,000 fills it to 41%.
double share_of(const BigNum& have, const BigNum& need) {
    // This test must stay first. Once it and the next one have passed, have is above zero and
    // below need, so need is positive and the division cannot be by zero. A target of zero counts
    // as met.
    if (have.gte(need)) return 1.0;
    if (have.is_zero() || have.is_negative()) return 0.0;
    return std::clamp(have.div(need).to_float(), 0.0, 1.0);
}

// Ladders are the achievements that count the same thing; the page shows the next rung of each.
bool same_ladder(const AchievementCondition& a, const AchievementCondition& b) {
    // The venture is part of the key, so owning Scrap Yards and owning Power Foundries are
    // separate ladders. The amount is left out because it is what tells the rungs of one ladder
    // apart.
    return a.measure == b.measure && a.venture_id == b.venture_id;
}

}  // namespace

std::string progress_text(const GameSim& game, const AchievementRecord& achievement) {
    const AchievementCondition& condition = achievement.condition;
    const BigNum measured = achievement_measure(condition, game.state(), game.config());
    // Progress is capped at the target: 1,250 owned against 1,000 reads "1,000 of 1,000".
    const BigNum have = measured.gt(condition.amount) ? condition.amount : measured;
    if (condition.measure == AchievementMeasure::play_time) {
        // Play time is formatted as durations on both sides and so bypasses count_text and
        // unit_text.
        return fmt::format("{} of {} played", Formulas::format_duration(have.to_float()),
                           Formulas::format_duration(condition.amount.to_float()));
    }
    return fmt::format("{} of {} {}", count_text(game, have), count_text(game, condition.amount), unit_text(game, condition));
}

std::string reward_text(const GameSim& game, const AchievementReward& reward) {
    if (reward.kind == AchievementReward::Kind::none) return "";
    const std::string whose = reward.venture_id.empty() ? "every venture's" : venture_name(game, reward.venture_id);
    const std::string what = reward.kind == AchievementReward::Kind::revenue ? "revenue" : "speed";
    // The multiplier becomes a change in percent, rounded to one decimal to drop floating-point
    // residue: 1.02 gives "+2%". For 0.95 the number brings its own minus sign, so only gains and
    // zero get an explicit plus.
    const double percent = (reward.multiplier - 1.0) * 100.0;
    return fmt::format("Reward: {} {} {}{:g}%", whose, what, percent < 0.0 ? "" : "+", std::round(percent * 10.0) / 10.0);
}

AchievementRow achievement_row(const GameSim& game, const AchievementRecord& achievement,
                               std::int64_t utc_offset_seconds) {
    AchievementRow row;
    row.id = achievement.id;
    row.name = achievement.name;
    row.description = achievement.description;
    row.icon = achievement.icon;
    row.reward = reward_text(game, achievement.reward);
    const std::int64_t* stamp = game.state().achievements.find(achievement.id);
    // The presence of a stamp marks the achievement as reached, whatever its value. The live
    // measure is not consulted, so a count that falls later, for instance after a reset, does not
    // undo it.
    row.reached = stamp != nullptr;
    if (row.reached) {
        row.status = "Reached " + stats_model::when_text(*stamp, utc_offset_seconds);
        row.fraction = 1.0;
    } else {
        row.status = progress_text(game, achievement);
        row.fraction = share_of(achievement_measure(achievement.condition, game.state(), game.config()),
                                achievement.condition.amount);
    }
    // No full stop is added after the description, so the catalogue text has to bring its own for
    // the parts to read as separate sentences.
    row.accessible_name = fmt::format("{}. {} {}.", row.name, row.description, row.status);
    if (!row.reward.empty()) row.accessible_name += " " + row.reward + ".";
    return row;
}

std::vector<AchievementRow> next_rows(const GameSim& game, std::int64_t utc_offset_seconds) {
    std::vector<AchievementRow> rows;
    std::vector<const AchievementRecord*> ladders_shown;
    for (const AchievementRecord& achievement : game.config().achievements) {
        // Reached rungs are skipped before the ladder test; otherwise a reached rung would claim
        // its ladder and hide the next one.
        if (game.state().achievements.contains(achievement.id)) continue;
        const bool shown = std::any_of(ladders_shown.begin(), ladders_shown.end(), [&](const AchievementRecord* other) {
            return same_ladder(other->condition, achievement.condition);
        });
        if (shown) continue;
        // The first unreached rung in catalogue order stands for its ladder, and amounts are not
        // compared. The catalogue therefore has to list the rungs of a ladder from lowest to
        // highest. With rungs at 10, 50 and 100 and only 10 reached, the row shows 50.
        ladders_shown.push_back(&achievement);
        rows.push_back(achievement_row(game, achievement, utc_offset_seconds));
    }
    return rows;
}

AchievementsView achievements_page(const GameSim& game, std::int64_t utc_offset_seconds) {
    const ConfigDatabase& config = game.config();
    const GameState& state = game.state();
    AchievementsView view;
    view.next = next_rows(game, utc_offset_seconds);
    std::vector<const AchievementRecord*> reached;
    for (const AchievementRecord& achievement : config.achievements)
        if (state.achievements.contains(achievement.id)) reached.push_back(&achievement);
    // The stable sort keeps catalogue order among achievements with the same stamp, so rows do not
    // swap places between refreshes.
    std::stable_sort(reached.begin(), reached.end(), [&](const AchievementRecord* a, const AchievementRecord* b) {
        return state.achievements.get(a->id) > state.achievements.get(b->id);
    });
    for (const AchievementRecord* achievement : reached)
        view.reached.push_back(achievement_row(game, *achievement, utc_offset_seconds));
    // Both numbers come from the catalogue, so a stamp whose id is not in it is not counted and
    // the first can never exceed the second.
    view.summary = fmt::format("{} of {} reached", reached.size(), config.achievements.size());
    return view;
}

std::vector<std::string> page_texts(const AchievementsView& view) {
    // The three headings and the summary are given even when a list is empty; a fixed sentence
    // then stands in for its rows.
    std::vector<std::string> texts = {HEADING, view.summary, NEXT_HEADING};
    if (view.next.empty()) texts.emplace_back(ALL_REACHED);
    for (const AchievementRow& row : view.next) texts.push_back(row.accessible_name);
    texts.emplace_back(REACHED_HEADING);
    if (view.reached.empty()) texts.emplace_back(NONE_REACHED);
    for (const AchievementRow& row : view.reached) texts.push_back(row.accessible_name);
    return texts;
}

}  // namespace dd::achievements_model
