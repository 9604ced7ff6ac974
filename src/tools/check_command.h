// The "check" subcommand of dustmarch-sim.
#pragma once
#include "tools/subcommand.h"

namespace dd::sim {

// "check": loads the content as the game does and prints the error banner; 0 when playable, 1 when not.
extern const Subcommand CHECK_COMMAND;

}  // namespace dd::sim
