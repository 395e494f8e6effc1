/*
 * Samples the car, the spawner and the HUD on each physics step and adds their per-scene counters
 * up over the whole run. Both entry points call attach first, which renews the cached pointers
 * after a scene load.
 */
#include "tools/race_run_stats.h"

#include <algorithm>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "race/hud_manager.h"
#include "traffic/random_car_spawner.h"

namespace cc {

void RaceRunStats::frame(World& world) {
    // A race counts from its first frame: a run that ends before the first physics step still
    // reports its counters (all 0), not null.
    attach(world);
    if (car_ && spawner_) raced = true;
}

void RaceRunStats::fixedStep(World& world) {
    attach(world);
    // The HUD is optional, unlike the other two: without it the overtakes count as 0.
    if (!car_ || !spawner_) return;
    raced = true;
    const double v = car_->getSpeed();
    if (GameStateManager::gameState == GameState::RUNNING) {
        // Speed is per hour and the step is in seconds: one second of steps at speed 90 adds
        // 0.025.
        distance += v * Time::kFixedDeltaTime / 3600.0;
        topSpeed = std::max(topSpeed, v);
    }
    lastSpawned_ = spawner_->getSpawnedCount();
    lastOvertakes_ = hud_ ? hud_->curCloseOvertakes : 0;
    trafficSpawned = spawnedBefore_ + lastSpawned_;
    closeOvertakes = overtakesBefore_ + lastOvertakes_;
    crashes = GameStateManager::timesCrashed - crashesAtStart_;
}

void RaceRunStats::attach(World& world) {
    if (sceneLoads_ != world.scenes().sceneLoadCount()) {  // a new scene: find the race's parts again
        sceneLoads_ = world.scenes().sceneLoadCount();
        // Banks the old scene's last counts before the new ones start. With 40 cars banked and 5
        // spawned since, the total is 45. Zeroing the last counts keeps a second load from adding
        // them twice.
        spawnedBefore_ += lastSpawned_;
        overtakesBefore_ += lastOvertakes_;
        lastSpawned_ = lastOvertakes_ = 0;
        car_ = nullptr;
        spawner_ = nullptr;
        hud_ = nullptr;
        if (GameObject* body = world.findWithTag("body")) car_ = body->getComponent<CarMover>();
        if (GameObject* o = world.find("RandomCarSpawner")) spawner_ = o->getComponent<RandomCarSpawner>();
        if (GameObject* o = world.find("HUDManager")) hud_ = o->getComponent<HUDManager>();
        // The baseline moves only until a race has been seen; after that it stays, so crashes add
        // up across later scenes.
        if (!raced) crashesAtStart_ = GameStateManager::timesCrashed;
    }
}

}  // namespace cc
