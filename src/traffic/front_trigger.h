#pragma once
// The trigger volume at the front of a car (a child of the car). On a traffic car, the player's
// body entering it knocks the car out. On the police suspect (isAI) it slows the suspect when it
// runs into traffic or into the player.

#include "platform/engine/component.h"

namespace cc {

class CarMover;
class SoundManager;
class TrafficCrashedMover;
class TrafficMover;

class FrontTrigger : public Component {
public:
    bool isAI = false;  // this is the suspect car's front volume

    void awake() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    CarMover* carMover_ = nullptr;       // the player's car
    CarMover* aiMover_ = nullptr;        // the suspect this volume belongs to (isAI)
    SoundManager* soundManager_ = nullptr;
    TrafficMover* trafficMover_ = nullptr;
    TrafficCrashedMover* crashedMover_ = nullptr;
};

}  // namespace cc
