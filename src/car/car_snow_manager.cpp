/*
 * Attaches spray particles to the car's four wheel dummies in snow or rain and makes their
 * emission follow the car's speed. The start step picks the effects for the weather and records
 * each kept system with its authored rate; each update then scales that rate by one shared factor.
 * In other weather no car is looked up, so updates do nothing.
 */
#include "car/car_snow_manager.h"

#include <algorithm>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "platform/engine/world.h"
#include "platform/render/particle_system.h"

namespace cc {

float CarSnowManager::sprayFactor(float speed) { return std::clamp(speed / kFullSpraySpeed, 0.0f, kMaxSprayFactor); }

void CarSnowManager::keep(GameObject* spray) {
    if (!spray || sprayCount_ >= int(sprays_.size())) return;
    if (auto* p = spray->getComponentInChildren<ParticleSystem>(true)) sprays_[size_t(sprayCount_++)] = {p, p->emissionRate};
}

void CarSnowManager::start() {
    const bool snow = GameStateManager::snowingLevel();
    const bool rain = GameStateManager::canShowFlares();
    // When both conditions hold, rain decides which effects are kept below.
    if (!snow && !rain) return;
    World& w = world();
    car_ = getComponent<CarMover>();
    const char* dummies[4] = {"snow_splash_dummy_FL", "snow_splash_dummy_FR", "snow_splash_dummy_RL",
                              "snow_splash_dummy_RR"};
    for (int i = 0; i < 4; ++i) {
        GameObject* dummy = findInHierarchyOrScene(gameObject(), dummies[i]);
        // A model without one of the dummies just gets no spray at that wheel.
        if (!dummy) continue;
        Transform& d = dummy->transform();
        GameObject* splash = w.instantiate("particles/particle_snow_splash", d.position(), d.rotation(), &d);
        GameObject* smoke = w.instantiate("particles/particle_snow_smoke", d.position(), d.rotation(), &d);
        if (!rain) {
            keep(splash);
            keep(smoke);
            continue;
        }
        // Rain: no splashes, no front spray; a grey spray behind the rear wheels.
        if (splash) splash->setActive(false);
        // This relies on the order of the names above, front pair first.
        const bool front = i < 2;
        if (smoke && front) smoke->setActive(false);
        if (smoke && !front) {
            if (auto* p = smoke->getComponentInChildren<ParticleSystem>(true)) p->startColor = {0.45f, 0.45f, 0.45f, 1};
            keep(smoke);
        }
    }
}

void CarSnowManager::update() {
    if (!car_ || sprayCount_ == 0) return;
    const float k = sprayFactor(car_->getSpeed());
    // Scaling the recorded rate rather than the current one keeps the factor from compounding
    // frame after frame.
    for (int i = 0; i < sprayCount_; ++i) sprays_[size_t(i)].system->emissionRate = sprays_[size_t(i)].rate * k;
}

}  // namespace cc
