#pragma once
// The police suspect's wheels and shadow follow their dummies under the suspect's body, which lean
// and turn with it: the front wheels steer and tuck under the lean, the rear wheels tilt less.
// Works on the raw z and y components of the rotation quaternions, not on angles.

#include "platform/engine/component.h"

namespace cc {

class WheelMoverOpponent : public Component {
public:
    void awake() override;
    void update() override;

private:
    Transform* dummyFL_ = nullptr;
    Transform* dummyFR_ = nullptr;
    Transform* dummyRL_ = nullptr;
    Transform* dummyRR_ = nullptr;
    Transform* dummyShadow_ = nullptr;
    Transform* wheelFL_ = nullptr;
    Transform* wheelFR_ = nullptr;
    Transform* wheelRL_ = nullptr;
    Transform* wheelRR_ = nullptr;
    Transform* shadow_ = nullptr;
    float shadowFirstRotX_ = 0;  // degrees
};

}  // namespace cc
