// The driver's command table: each command's arguments with their kinds, its handler, and the groups that fill it.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/big_num.h"
#include "core/json.h"

namespace dd::sim {

class SimSession;

// What kind of value an argument must hold; the table checks it before the command runs.
enum class ArgumentKind {
    text,    // a JSON string
    number,  // a finite JSON number
    whole,   // a whole number that fits 64 bits (1e3 counts)
    count,   // a whole number from 0 to MAX_FRAME_COUNT
    flag,    // true or false
    amount,  // a finite number, or {"m": mantissa, "e": whole exponent}
};

inline constexpr std::int64_t MAX_FRAME_COUNT = 10'000'000;

struct CommandArgument {
    std::string name;
    ArgumentKind kind;
    std::vector<std::string> choices = {};  // for text: the only values allowed, when not empty
    bool optional = false;                  // may be left out; when given, it must fit
};

// A command's answer: its result, or the sentence that refuses it before anything happened.
struct CommandOutcome {
    // A result: null for commands that answer nothing.
    CommandOutcome(Json value = nullptr) : result(std::move(value)) {}  // NOLINT: implicit on purpose
    static CommandOutcome refused(std::string sentence) {
        CommandOutcome outcome;
        outcome.error = std::move(sentence);
        return outcome;
    }

    Json result;
    std::optional<std::string> error;
};

using CommandHandler = CommandOutcome (*)(SimSession& session, const Json& command);

struct CommandSpec {
    std::vector<CommandArgument> arguments;
    CommandHandler run;
};

// Command name -> its arguments and handler. Each group of commands adds itself; the screen's models add theirs.
using CommandTable = std::map<std::string, CommandSpec, std::less<>>;

const CommandTable& command_table();
// "the commands are a, b, c": every name of the table.
std::string command_names();
// One line a command, showing its arguments: {"cmd":"buy","id":TEXT}.
std::string command_reference();
void add_time_commands(CommandTable& table);
void add_action_commands(CommandTable& table);
void add_query_commands(CommandTable& table);
void add_screen_commands(CommandTable& table);
void add_player_tool_commands(CommandTable& table);
void add_achievement_commands(CommandTable& table);
// The notation names a command may give ("named", "short", ...).
const std::vector<std::string>& notation_choices();

// The sentence that says what is wrong with the command's arguments, or nothing when they fit the command.
std::optional<std::string> check_arguments(const std::string& command_name, const CommandSpec& shape,
                                           const Json& command);

// Readers for arguments that check_arguments has accepted.
const std::string& text_argument(const Json& command, std::string_view name);
double number_argument(const Json& command, std::string_view name);
std::int64_t whole_argument(const Json& command, std::string_view name);
bool flag_argument(const Json& command, std::string_view name);
// An optional argument's value, or nothing when it was left out.
const Json* given_argument(const Json& command, std::string_view name);
BigNum amount_argument(const Json& command, std::string_view name);

}  // namespace dd::sim
