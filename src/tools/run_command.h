// The "run" subcommand of dustmarch-sim: the headless driver.
#pragma once
#include "tools/subcommand.h"

namespace dd::sim {

// "run": the game's services on a fake clock, driven by one JSON command a line; one JSON answer a line.
extern const Subcommand RUN_COMMAND;

}  // namespace dd::sim
