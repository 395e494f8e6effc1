#pragma once
// The menu-button lock: a guarded menu button (the buy and upgrade confirmations) acts only while
// the lock is Ready and then holds it for `delay` seconds of real time, which also swallows double
// taps. The state is process-wide; one component per menu scene runs the clock.

#include "platform/engine/component.h"

namespace cc {

enum class MenuButtonMode : int { Ready = 0, Animating = 1 };

class GlobalMenuManager : public Component {
public:
    static constexpr float delay = 0.75f;        // seconds of real time
    static inline float menuTimer = 0;           // seconds left of the lock
    static inline double lastRealTime = 0;       // real time at the last tick
    static inline MenuButtonMode menuButtonMode = MenuButtonMode::Ready;

    // True (and the lock starts) when the press may act; false while the lock holds.
    static bool tryPress();
    // One clock tick at real time `now`.
    static void tick(double now);
    static void restoreInitialValues();

    void awake() override;
    void update() override;
};

}  // namespace cc
