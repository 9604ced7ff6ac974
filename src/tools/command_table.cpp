// Checking a command's arguments against their kinds before it runs, and building the table from its groups.
#include "tools/command_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dd::sim {
namespace {

// Doubles at or beyond 2^63 do not fit an int64; the bound itself is exactly representable.
constexpr double INT64_BOUND = 9223372036854775808.0;

// Reads a JSON number as an int64 if nothing is lost: 1e3 gives 1000, while 2.5 and anything
// outside the range give nothing. Unsigned values are tested first, because the integer test is
// true for them too and would skip the upper bound.
std::optional<std::int64_t> as_whole(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (!value.is_number_float()) return std::nullopt;
    const double number = value.get<double>();
    // The bounds differ on purpose: -2^63 fits an int64 and 2^63 doesn't. The check must come
    // before the cast, which is undefined for a double out of range.
    if (!std::isfinite(number) || std::floor(number) != number || number < -INT64_BOUND || number >= INT64_BOUND)
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

bool is_finite_number(const Json& value) { return value.is_number() && std::isfinite(value.get<double>()); }

// {"m": 1.5, "e": 3} passes and {"m": 1.5, "e": 0.5} doesn't. Other members of the object are
// ignored.
bool is_amount(const Json& value) {
    if (is_finite_number(value)) return true;
    if (!value.is_object()) return false;
    const auto mantissa = value.find("m");
    const auto exponent = value.find("e");
    return mantissa != value.end() && exponent != value.end() && is_finite_number(*mantissa) &&
           as_whole(*exponent).has_value();
}

bool fits(ArgumentKind kind, const Json& value) {
    switch (kind) {
        case ArgumentKind::text: return value.is_string();
        case ArgumentKind::number: return is_finite_number(value);
        case ArgumentKind::whole: return as_whole(value).has_value();
        case ArgumentKind::count: {
            const auto count = as_whole(value);
            return count && *count >= 0 && *count <= MAX_FRAME_COUNT;
        }
        case ArgumentKind::flag: return value.is_boolean();
        case ArgumentKind::amount: return is_amount(value);
    }
    // The switch has no default, so a compiler can warn about a kind that was added but not
    // handled; this line refuses such a value.
    return false;
}

std::string expectation(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::text: return "a text";
        case ArgumentKind::number: return "a finite number";
        case ArgumentKind::whole: return "a whole number";
        case ArgumentKind::count: return "a whole number from 0 to " + std::to_string(MAX_FRAME_COUNT);
        case ArgumentKind::flag: return "true or false";
        case ArgumentKind::amount: return "a finite number or an amount {\"m\": mantissa, \"e\": whole exponent}";
    }
    return "a value";
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// Choices replace the kind's placeholder, so two of them read "a"|"b" in the reference.
std::string placeholder(const CommandArgument& argument) {
    if (!argument.choices.empty()) {
        std::string choices;
        for (const std::string& choice : argument.choices) choices += (choices.empty() ? "\"" : "|\"") + choice + "\"";
        return choices;
    }
    switch (argument.kind) {
        case ArgumentKind::text: return "TEXT";
        case ArgumentKind::number: return "NUMBER";
        case ArgumentKind::whole: return "WHOLE";
        case ArgumentKind::count: return "COUNT";
        case ArgumentKind::flag: return "true|false";
        case ArgumentKind::amount: return "NUMBER|{\"m\":M,\"e\":E}";
    }
    return "VALUE";
}

// Checks presence, then kind, then choices, and returns the first complaint. A missing optional
// argument passes, but one given as null is refused, since null fits no kind.
std::optional<std::string> check_one(const std::string& command_name, const CommandArgument& argument,
                                     const Json& command) {
    const auto found = command.find(argument.name);
    const std::string where = "\"" + command_name + "\" ";
    if (found == command.end() && argument.optional) return std::nullopt;
    if (found == command.end()) return where + "needs \"" + argument.name + "\", " + expectation(argument.kind) + ".";
    if (!fits(argument.kind, *found))
        return where + "needs \"" + argument.name + "\" to be " + expectation(argument.kind) + ".";
    const auto& choices = argument.choices;
    // Reading the value as a string relies on choices being set for text arguments only; the kind
    // check above has then proved it is one.
    if (!choices.empty() &&
        std::find(choices.begin(), choices.end(), found->get_ref<const std::string&>()) == choices.end())
        return where + "needs \"" + argument.name + "\" to be one of " + joined(choices) + ".";
    return std::nullopt;
}

// The table is a sorted map, so the listings follow the names and not the order of these calls. A
// new group needs its call here to be known to the driver.
CommandTable build_table() {
    CommandTable table;
    add_time_commands(table);
    add_action_commands(table);
    add_query_commands(table);
    add_screen_commands(table);
    add_player_tool_commands(table);
    add_achievement_commands(table);
    return table;
}

}  // namespace

// Built on the first call and kept until the program ends, so references into it stay valid.
const CommandTable& command_table() {
    static const CommandTable table = build_table();
    return table;
}

std::string command_names() {
    std::vector<std::string> names;
    for (const auto& [name, shape] : command_table()) names.push_back(name);
    return "the commands are " + joined(names);
}

// The comma of an optional argument stands inside its brackets, so the line reads correctly with
// or without it: {"cmd":"x"[,"n":COUNT]}.
std::string command_reference() {
    std::string text;
    for (const auto& [name, shape] : command_table()) {
        text += "  {\"cmd\":\"" + name + "\"";
        for (const CommandArgument& argument : shape.arguments) {
            const std::string member = ",\"" + argument.name + "\":" + placeholder(argument);
            text += argument.optional ? "[" + member + "]" : member;
        }
        text += "}\n";
    }
    return text;
}

// Stops at the first argument that doesn't fit, in the order the command lists them. Members the
// command doesn't list are not reported.
std::optional<std::string> check_arguments(const std::string& command_name, const CommandSpec& shape,
                                           const Json& command) {
    for (const CommandArgument& argument : shape.arguments) {
        if (auto problem = check_one(command_name, argument, command)) return problem;
    }
    return std::nullopt;
}

// The reference points into the command, which must outlive it. Like the other readers of required
// arguments, this looks the member up without testing that it is there, so check_arguments must
// have passed first.
const std::string& text_argument(const Json& command, std::string_view name) {
    return command.find(name)->get_ref<const std::string&>();
}

double number_argument(const Json& command, std::string_view name) { return command.find(name)->get<double>(); }

std::int64_t whole_argument(const Json& command, std::string_view name) {
    // The fallback to 0 isn't reached for an accepted argument, as the same as_whole decided that
    // it fits.
    return as_whole(*command.find(name)).value_or(0);
}

bool flag_argument(const Json& command, std::string_view name) { return command.find(name)->get<bool>(); }

// The pointer leads into the command and lasts no longer than it does.
const Json* given_argument(const Json& command, std::string_view name) {
    const auto found = command.find(name);
    return found == command.end() ? nullptr : &*found;
}

BigNum amount_argument(const Json& command, std::string_view name) {
    const Json& value = *command.find(name);
    // A plain number and the mantissa-exponent form are told apart here; is_amount has made sure
    // it is one of the two.
    if (value.is_number()) return BigNum::from_float(value.get<double>());
    return BigNum(value.find("m")->get<double>(), as_whole(*value.find("e")).value_or(0));
}

}  // namespace dd::sim
