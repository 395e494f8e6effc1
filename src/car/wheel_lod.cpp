#include "car/wheel_lod.h"

#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

void WheelLod::setWheels(const std::array<MeshRenderer*, 4>& wheels, std::shared_ptr<Mesh> detailed, std::shared_ptr<Mesh> far) {
    wheels_ = wheels;
    detailed_ = std::move(detailed);
    farMesh_ = std::move(far);
    far_ = false;
}

void WheelLod::start() {
    if (GameObject* cam = world().findWithTag("MainCamera")) camera_ = &cam->transform();
}

void WheelLod::lateUpdate() {
    if (!camera_ || !farMesh_) return;  // no race camera (a preview): the detailed wheels stay
    const bool far = std::fabs(transform().position().z - camera_->position().z) > kFarFrom;
    if (far == far_) return;
    far_ = far;
    for (MeshRenderer* r : wheels_)
        if (r) r->mesh = far ? farMesh_ : detailed_;
}

}  // namespace cc
