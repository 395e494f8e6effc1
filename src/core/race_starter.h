#pragma once
// Starts the race one second after the scene starts (the countdown's stand-in): STARTING becomes
// RUNNING, so gas and brake act.

#include "platform/engine/component.h"

namespace cc {

class RaceStarter : public Component {
public:
    float delay = 1;  // seconds of game time

    void start() override;
};

}  // namespace cc
