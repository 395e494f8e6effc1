#include "app/stop_signals.h"

#include <csignal>

namespace cc {

namespace {

volatile std::sig_atomic_t gReceived = 0;

void setAction(void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sigaddset(&sa.sa_mask, SIGTERM);
    sigaddset(&sa.sa_mask, SIGINT);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

void onStopSignal(int sig) {
    gReceived = sig;
    setAction(SIG_DFL);  // the next one of either ends the process at once (sigaction is async-signal-safe)
}

}  // namespace

void StopSignals::install() { setAction(onStopSignal); }

bool StopSignals::requested() { return gReceived != 0; }

int StopSignals::received() { return int(gReceived); }

}  // namespace cc
