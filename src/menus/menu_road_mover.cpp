#include "menus/menu_road_mover.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace cc {

void MenuRoadMover::update() {
    const float dz = speed * time().deltaTime;
    if (roadMaterial) {
        float& v = roadMaterial->textureOffset.y;
        v = std::fmod(v - dz / textureLength, 1.0f);
    }
    const float span = propSpacing * float(props.size() / 2 > 0 ? props.size() / 2 : 1);
    for (GameObject* p : props) {
        Vec3 at = p->transform().position();
        at.z -= dz;
        if (at.z < -propSpacing * 1.5f) at.z += span;
        p->transform().setPosition(at);
    }
    if (wheelBases_.size() != wheels.size()) {
        wheelBases_.clear();
        for (GameObject* w : wheels) wheelBases_.push_back(w->transform().localRotation());
    }
    wheelAngle_ = std::fmod(wheelAngle_ + dz / wheelRadius, 6.2831853f);
    const Quat turn = glm::angleAxis(wheelAngle_, Vec3(1, 0, 0));
    for (size_t i = 0; i < wheels.size(); ++i) wheels[i]->transform().setLocalRotation(wheelBases_[i] * turn);
}

}  // namespace cc
