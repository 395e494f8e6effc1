/*
 * Each frame reads the material's vector back, adds a random step to x, takes a separately drawn
 * one from y and stores it, so the drift builds up while w stays put.
 */
#include "car/waving_animation_0020_script.h"

#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

void WavingAnimation_0020Script::start() { renderer_ = getComponent<MeshRenderer>(); }

void WavingAnimation_0020Script::update() {
    Material* m = renderer_ ? renderer_->material() : nullptr;
    if (!m) return;
    const float dt = time().deltaTime;
    Vec4 v = m->getVector("_WaveAndDistance");
    v.x += random().value() * v.w * dt * 0.1f;
    v.y -= random().value() * v.w * dt * 0.1f;
    m->setVector("_WaveAndDistance", v);
}

}  // namespace cc
