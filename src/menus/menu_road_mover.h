#pragma once
// The title page's road under the player's car. The camera travels forward at a steady cruise
// while the car (MenuWheelMover) keeps its distance ahead of it; the road and the ground stay
// under the camera, their markings and the roadside posts stream back past the car so it seems
// to drive along an endless road. After rebaseDistance of travel the camera and the travellers
// (the car) move back together, so positions stay small however long the title page is shown.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/math.h"

namespace cc {

class Transform;

class MenuRoadMover : public Component {
public:
    float speed = 60;              // world units per second the road streams back
    float cruiseSpeed = 8.5f;      // world units per second the camera travels forward
    float textureLength = 60;      // world units of road per texture repeat
    float propSpacing = 60;        // world units between two posts along one side
    float propsBehind = 40;        // a post this far behind the camera is moved ahead
    float rebaseDistance = 4000;   // world units of camera travel before everything moves back
    MaterialPtr roadMaterial;      // its texture offset streams
    Transform* camera = nullptr;   // travels at cruiseSpeed
    std::vector<Transform*> followers;   // the road and the ground: kept at the camera's z
    std::vector<GameObject*> props;      // posts in pairs, recycled ahead as they pass behind
    std::vector<Transform*> travellers;  // moved back with the camera at a rebase (the car)

    void update() override;

private:
    void rebase();
};

}  // namespace cc
