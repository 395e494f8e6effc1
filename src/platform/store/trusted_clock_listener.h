#pragma once
// Tells the trusted clock (world.service<TrustedClock>()) when the application goes to the
// background, comes back and quits. Lives on a persistent object from start-up on.

#include "platform/engine/component.h"

namespace cc {

class TrustedClock;

class TrustedClockListener : public Component {
public:
    void awake() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    TrustedClock* clock_ = nullptr;
};

}  // namespace cc
