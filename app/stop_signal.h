#pragma once
// Ctrl-C or SIGTERM asks a program to stop after its current frame, so its trace and what it
// writes at the end are still written; a second signal ends the program at once.

#include <csignal>

namespace dh::app {

void CatchStopSignals();
// The signal that asked for the stop, or 0. Read it once a frame.
extern volatile std::sig_atomic_t stopSignal;

}  // namespace dh::app
