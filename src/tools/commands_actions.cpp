// The player's actions and settings, exactly as the screen calls them.
#include "tools/command_table.h"
#include "tools/sim_session.h"

namespace dd::sim {
namespace {

// The actions that take one id and answer true or false.
template <bool (GameSim::*Action)(const std::string&)>
CommandOutcome id_action(SimSession& session, const Json& command) {
    // The member function is a template argument, so id_action<&GameSim::try_buy> is an ordinary
    // function with the same parameters as the handlers below, and the table can hold either. The
    // game's bool becomes the outcome.
    return {(session.game().*Action)(text_argument(command, "id"))};
}

// The command stays unnamed because these actions read nothing from it; it is there only to keep
// the handlers' common parameter list.
template <bool (GameSim::*Action)()>
CommandOutcome plain_action(SimSession& session, const Json&) {
    return {(session.game().*Action)()};
}

CommandOutcome reset(SimSession& session, const Json&) {
    session.game().reset_progress();
    return {};
}

CommandOutcome preset(SimSession& session, const Json& command) {
    session.game().set_buy_preset(whole_argument(command, "value"));
    return {};
}

CommandOutcome dismiss_hints(SimSession& session, const Json&) {
    session.game().dismiss_hints();
    return {};
}

CommandOutcome volume(SimSession& session, const Json& command) {
    const double value = number_argument(command, "value");
    const bool persist = flag_argument(command, "persist");
    // Whatever is not "sfx" moves the music volume. The table entry lists just "sfx" and "music",
    // so a third channel added there needs its own branch here.
    if (text_argument(command, "channel") == "sfx") {
        session.game().set_sfx_volume(value, persist);
    } else {
        session.game().set_music_volume(value, persist);
    }
    return {};
}

const std::vector<CommandArgument> ID_ARGUMENT = {{"id", ArgumentKind::text}};

}  // namespace

// The argument names listed here must be the ones the handlers read: preset looks up "value", and
// the id actions look up "id".
void add_action_commands(CommandTable& table) {
    table["start"] = {ID_ARGUMENT, id_action<&GameSim::try_start>};
    table["buy"] = {ID_ARGUMENT, id_action<&GameSim::try_buy>};
    table["hire"] = {ID_ARGUMENT, id_action<&GameSim::try_hire>};
    table["upgrade"] = {ID_ARGUMENT, id_action<&GameSim::try_buy_upgrade>};
    table["prestige"] = {{}, plain_action<&GameSim::commit_prestige>};
    table["save"] = {{}, plain_action<&GameSim::save_now>};
    table["reset"] = {{}, reset};
    table["preset"] = {{{"value", ArgumentKind::whole}}, preset};
    table["dismiss_hints"] = {{}, dismiss_hints};
    table["volume"] = {{{"channel", ArgumentKind::text, {"sfx", "music"}},
                        {"value", ArgumentKind::number},
                        {"persist", ArgumentKind::flag}},
                       volume};
}

}  // namespace dd::sim
