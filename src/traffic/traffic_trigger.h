#pragma once
// The trigger volume on a traffic car itself, beside its TrafficMover: the player's body entering
// it knocks the car out and pushes it forward a little.

#include "platform/engine/component.h"

namespace cc {

class CarMover;
class SoundManager;
class TrafficCrashedMover;

class TrafficTrigger : public Component {
public:
    void awake() override;
    void onTriggerEnter(Collider& other) override;

private:
    CarMover* carMover_ = nullptr;
    SoundManager* soundManager_ = nullptr;
    TrafficCrashedMover* crashedMover_ = nullptr;
    Transform* car_ = nullptr;  // the car the volume belongs to: its TrafficMover's object
};

}  // namespace cc
