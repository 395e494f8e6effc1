#pragma once
// The title page's road: the player's car stands still while the road's markings and the roadside
// posts stream past beneath it and its wheels turn, so the car seems to cruise along the road.

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"

namespace cc {

class MenuRoadMover : public Component {
public:
    float speed = 60;             // world units per second
    float textureLength = 40;     // world units of road per texture repeat
    float wheelRadius = 3.2f;     // world units, for the wheels' turn
    float propSpacing = 60;       // world units between two posts
    MaterialPtr roadMaterial;     // its texture offset streams
    std::vector<GameObject*> props;   // posts, recycled ahead when they pass behind
    std::vector<GameObject*> wheels;  // the car's wheels

    void update() override;

private:
    float wheelAngle_ = 0;          // radians
    std::vector<Quat> wheelBases_;  // each wheel's rotation before it turned
};

}  // namespace cc
