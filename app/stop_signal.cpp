/*
 * The handler just stores the signal's number in a flag for the program to poll.
 */
#include "stop_signal.h"

namespace dh::app {

volatile std::sig_atomic_t stopSignal = 0;

namespace {

extern "C" void RequestStop(int signal) {
    stopSignal = signal;
}

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = RequestStop;
    // The default action returns once the handler runs, so repeating the signal ends the program.
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace dh::app
