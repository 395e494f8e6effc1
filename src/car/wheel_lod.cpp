/*
 * Chooses one level for all four wheels each frame, from how large the first wheel looks to the
 * main camera. lateUpdate passes screenShare's result to levelFor, and modelFor turns the level
 * into a mesh for each wheel. The detailed mesh is needed even at other levels, since its bounds
 * give the radius.
 */
#include "car/wheel_lod.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/mesh.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

void WheelLod::setWheels(const std::array<MeshRenderer*, 4>& wheels, Models models) {
    wheels_ = wheels;
    setModels(std::move(models));
}

void WheelLod::setModels(Models models) {
    models_ = std::move(models);
    // Matches the meshes put on below, so the next lateUpdate sees a change if another level is
    // due.
    level_ = Level::Detailed;
    for (MeshRenderer* r : wheels_)
        if (r && models_.detailed) r->mesh = models_.detailed;
}

float WheelLod::screenShare(float radius, float distance, float fovDegrees) {
    const float halfView = std::tan(glm::radians(std::clamp(fovDegrees, 1.0f, 179.0f)) * 0.5f);
    // The view is 2 * distance * halfView high, so the twos cancel: radius 0.35 at distance 7 and
    // 90 degrees gives 0.05.
    return radius / (std::max(distance, 1e-3f) * halfView);
}

void WheelLod::start() {
    if (GameObject* cam = world().findWithTag("MainCamera")) {
        camera_ = &cam->transform();
        lens_ = cam->getComponent<Camera>();
    }
}

WheelLod::Level WheelLod::levelFor(float share) const {
    // Tested before Race, because a share under kFarBelow is under kRaceBelow too.
    if (models_.far && share < kFarBelow) return Level::Far;
    if (models_.raceLeft && models_.raceRight && share < kRaceBelow) return Level::Race;
    return Level::Detailed;
}

const std::shared_ptr<Mesh>& WheelLod::modelFor(Level level, int wheel) const {
    switch (level) {
        case Level::Far: return models_.far;
        // Odd indices are the right wheels in setWheels' order.
        case Level::Race: return wheel % 2 ? models_.raceRight : models_.raceLeft;
        case Level::Detailed: break;
    }
    return models_.detailed;
}

void WheelLod::lateUpdate() {
    // No camera to measure by (a preview) or nothing but the detailed model (the garage): hands off.
    if (!camera_ || !lens_ || !models_.detailed || !wheels_[0] || (!models_.far && !models_.raceLeft)) return;
    const float radius = models_.detailed->boundsMax.y * wheels_[0]->transform().lossyScale().y;
    const float distance = glm::length(transform().position() - camera_->position());
    const Level level = levelFor(screenShare(radius, distance, lens_->fieldOfView));
    const bool changed = level != level_;
    level_ = level;
    for (int i = 0; i < 4; ++i) {
        MeshRenderer* r = wheels_[size_t(i)];
        // A wheel refitted with the detailed model while the level is another wears the level's again.
        if (r && (changed || r->mesh == models_.detailed)) r->mesh = modelFor(level, i);
    }
}

}  // namespace cc
