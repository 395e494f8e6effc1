#pragma once
// The race controller of a race scene without an interface (object "HUDManager" there): no
// countdown, no panels. The race runs at once; the back key quits; an endless run ends at a crash
// without an extra life, and 0.9 s later the run is counted and the sounds fade.

#include "platform/engine/component.h"

namespace cc {

class CarMover;
class SoundManager;

class HUDManagerNoUI : public Component {
public:
    static constexpr float GAME_OVER_DELAY = 0.9f;  // seconds of game time

    void start() override;
    void update() override;

    void gasPressed(bool p);
    void brakePressed(bool p);  // counts a press while RUNNING

    CarMover* carMover = nullptr;
    SoundManager* soundManager = nullptr;

private:
    Routine finish();
};

}  // namespace cc
