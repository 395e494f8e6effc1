#pragma once
// The menu-button lock shared by every scene: a guarded button (buy and upgrade confirmations, the
// main menu's dialogs) acts at most once per 0.75 s of real time, so a double tap never buys twice.
// The lock is process-wide and runs on real time, unaffected by a paused game. The component ticks
// it once per frame in the scenes that carry one; tryPress ticks it as well, so a scene without one
// still releases the lock on time.

#include "platform/engine/component.h"

namespace cc {

enum class MenuButtonMode { Ready = 0, Animating = 1 };

class GlobalMenuManager : public Component {
public:
    static inline float delay = 0.75f;       // seconds of real time a guarded press locks the buttons
    static inline float menuTimer = -1;      // seconds of the lock still to run (negative when free)
    static inline double lastRealTime = 0;   // real time of the last tick, seconds since start-up
    static inline MenuButtonMode menuButtonMode = MenuButtonMode::Ready;

    // A guarded button was pressed at real time `now`: false (the press does nothing) while the lock
    // runs; otherwise the lock starts and the press acts.
    static bool tryPress(double now);
    // Advances the lock to real time `now`.
    static void tick(double now);
    static void restoreInitialValues();

    void update() override;
};

}  // namespace cc
