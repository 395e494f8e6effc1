#pragma once
// The start scene: the lowest graphics quality level while the logo shows, the played-once flag and
// a first start's install markers, then the logo scene "primes" 0.5 s later.

#include "platform/engine/component.h"

namespace cc {

class StartAndGoToLogo : public Component {
public:
    static constexpr double kWaitSeconds = 0.5;

    void awake() override;
    void start() override;

private:
    Routine goToLogo();
};

}  // namespace cc
