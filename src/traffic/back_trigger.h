#pragma once
// The trigger volume at the back of a car (a child of the car). Running into it pushes the car
// forward a little; on the suspect's back it slows the traffic car that ran into it.

#include "platform/engine/component.h"

namespace cc {

class CarMover;

class BackTrigger : public Component {
public:
    void awake() override;
    void onTriggerEnter(Collider& other) override;

private:
    CarMover* carMover_ = nullptr;  // the player's car
};

}  // namespace cc
