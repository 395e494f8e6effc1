#pragma once
// The lights of the shown car: the headlight flares half a second after the car arrives (at high
// graphics quality), and the pop-up headlights, which open 2.5 s after arrival at 35 degrees a
// second up to the car's openableFarAngle and light the flares when fully open.

#include "platform/engine/routine.h"

namespace cc {

class CarSelectOSDManager;
class GameObject;

class CarSelectCarLights {
public:
    static constexpr float FLARE_DELAY = 0.5f;        // seconds after arriving at a car
    static constexpr float FARS_DELAY = 2.5f;         // seconds before the pop-ups open
    static constexpr float FARS_SPEED = 35;           // degrees per second

    explicit CarSelectCarLights(CarSelectOSDManager& owner) : o_(owner) {}

    void showOrHideLensFlare(int carNo);
    void openFarsIfAvailable();
    // Leaving the car at carNo: flares off, pop-ups stop.
    void leaveCar(int carNo);

private:
    Routine showOrHideLensFlareRoutine(int carNo);
    Routine waitAndOpenFars(GameObject* openableLeft, GameObject* openableRight);
    Routine rotateFarV2(int carNo, GameObject* far);
    GameObject* carChild(int carNo, const char* name) const;
    CarSelectOSDManager& o_;
};

}  // namespace cc
