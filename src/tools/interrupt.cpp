// The interrupt handler: notes the signal and closes standard input so a waiting read returns.
#include "tools/interrupt.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace dd::sim {

namespace {

volatile std::sig_atomic_t received = 0;

// Closing standard input also ends a read that had not yet begun when the signal came.
void note(int signal_number) {
    received = signal_number;
    close(STDIN_FILENO);
}

}  // namespace

void end_input_on_interrupt() {
    struct sigaction action {};
    action.sa_handler = note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // without SA_RESTART, so that a blocked read gives up
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int interrupting_signal() { return received; }

}  // namespace dd::sim
