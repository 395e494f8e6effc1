#pragma once
// Carries the player's wrecked car along at the speed of the car it hit (backwards after a head-on
// crash) while it is crashed.

#include "platform/engine/component.h"

namespace cc {

class CarCrashedMover : public Component {
public:
    float crashedTrafficSpeed = 0;  // speed units × the hit car's direction (+1 same way, -1 oncoming)
    float crashedOurSpeed = 0;      // the player's speed at the crash

    void setCrashSpeed(float trafficSpeed, float ourSpeed) {
        crashedTrafficSpeed = trafficSpeed;
        crashedOurSpeed = ourSpeed;
    }
    void update() override;
};

}  // namespace cc
