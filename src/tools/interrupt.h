// SIGINT and SIGTERM ending a driver run as the end of its input does.
#pragma once

namespace dd::sim {

// Ctrl-C or a polite kill (SIGINT, SIGTERM) ends a run as the end of its input does, so the driver still tidies up
// after itself: a read waiting for input returns at once.
void end_input_on_interrupt();
// The signal that asked the run to end, or 0.
int interrupting_signal();

}  // namespace dd::sim
