// The achievements: every one with how far the player has come, and the page's lines as the screen shows them.
#include "services/achievement_measure.h"
#include "services/game_sim.h"
#include "tools/answer_json.h"
#include "tools/command_table.h"
#include "tools/sim_session.h"
#include "ui/models/achievements_model.h"

namespace dd::sim {
namespace {

// Whether it is reached, the fraction and the texts come from the row the screen's model builds,
// so the answer agrees with the page. The amounts had and needed are taken from the rule itself.
Json achievement_json(const GameSim& game, const AchievementRecord& achievement) {
    const AchievementRow row = achievements_model::achievement_row(game, achievement, 0);
    // No stamp means no recorded time, which is answered as null rather than as a zero that could
    // pass for a time.
    const std::int64_t* stamp = game.state().achievements.find(achievement.id);
    return Json{{"id", achievement.id},
                {"name", achievement.name},
                {"reached", row.reached},
                {"reached_at", stamp != nullptr ? Json(*stamp) : Json(nullptr)},
                {"have", amount_json(achievement_measure(achievement.condition, game.state(), game.config()))},
                {"need", amount_json(achievement.condition.amount)},
                {"fraction", row.fraction},
                {"status", row.status},
                {"reward", row.reward}};
}

CommandOutcome achievements(SimSession& session, const Json&) {
    const GameSim& game = session.game();
    // Started as an array, so content without achievements answers [] and not null.
    Json list = Json::array();
    for (const AchievementRecord& achievement : game.config().achievements) list.push_back(achievement_json(game, achievement));
    return Json{{"achievements", list},
                {"new", game.new_achievements()},
                {"lines", achievements_model::page_texts(achievements_model::achievements_page(game, 0))}};
}

}  // namespace

// The empty argument list means check_arguments has nothing to refuse, and the handler ignores the
// command it is given.
void add_achievement_commands(CommandTable& table) { table["achievements"] = {{}, achievements}; }

}  // namespace dd::sim
