#pragma once
// SIGTERM and SIGINT (Ctrl+C) end the game the way quitting does: the loop finishes its frame,
// the running race settles its earnings, the store is saved and the summary written. A second
// signal while that happens ends the process at once, for a shutdown that hangs.
//
// Installed after the host starts, so the window host (whose library turns these signals into a
// quit event) follows the same rule.

namespace cc {

class StopSignals {
public:
    static void install();
    // True once a stop signal arrived.
    static bool requested();
    // The number of the first stop signal, 0 before one arrived.
    static int received();
};

}  // namespace cc
