// The standard-error lines of every program of the game: an error, and a refusal that points to --help.
#pragma once
#include <string>
#include <string_view>

namespace dd {

// Every program of the game words its standard-error lines the same way: its name, then one sentence.
inline std::string error_line(std::string_view program, std::string_view sentence) {
    return std::string(program) + ": " + std::string(sentence) + "\n";
}

// A command line the program does not understand also points to its help.
inline std::string refusal_line(std::string_view program, std::string_view sentence) {
    return std::string(program) + ": " + std::string(sentence) + " Try --help.\n";
}

}  // namespace dd
