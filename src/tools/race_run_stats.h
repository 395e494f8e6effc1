#pragma once
// Race statistics for the run summary, sampled every physics step whatever drives the car:
// distance (speed / 3600 per second), top speed, crashes, close overtakes and spawned traffic.

#include <cstdint>

#include "platform/engine/system.h"

namespace cc {

class RaceRunStats : public System {
public:
    void fixedStep(World& world) override;
    void frame(World& world) override;

    bool raced = false;        // a race scene with the player's car ran
    double distance = 0;       // speed units × hours
    double topSpeed = 0;
    int64_t closeOvertakes = 0;
    int64_t crashes = 0;
    int64_t trafficSpawned = 0;

private:
    void attach(World& world);  // finds the race's parts again after a scene load

    int sceneLoads_ = -1;
    int crashesAtStart_ = 0;
    int64_t spawnedBefore_ = 0;     // spawned in earlier race scenes of the run
    int64_t overtakesBefore_ = 0;
    int64_t lastSpawned_ = 0, lastOvertakes_ = 0;
    class CarMover* car_ = nullptr;
    class RandomCarSpawner* spawner_ = nullptr;
    class HUDManager* hud_ = nullptr;
};

}  // namespace cc
