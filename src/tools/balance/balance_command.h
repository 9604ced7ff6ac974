// The "balance" subcommand of dustmarch-sim.
#pragma once
#include "tools/subcommand.h"

namespace dd::sim {

// "balance": a bot plays a whole run on the fake clock and the timeline is printed, written as CSV and plotted.
extern const Subcommand BALANCE_COMMAND;

}  // namespace dd::sim
