#pragma once
// A small race scene for traffic scenarios: the player's car (its driving model switched off, so a
// test places it), the spawner with four lanes and the real traffic pool, a HUD and a SoundManager
// whose pass sound can be heard.

#include <memory>
#include <vector>

#include "support/test_world.h"

namespace cc {
class AudioSource;
class CarMover;
class HUDManager;
class RandomCarSpawner;
class SoundManager;
class TrafficMover;
}  // namespace cc

namespace cc::test {

struct TrafficSceneOptions {
    int models = 17;           // first n models of the pool
    bool withHud = true;
    bool running = false;      // gameState RUNNING from the start (the spawner spawns by itself)
    bool warmedUp = true;      // skip the traffic warm-up
};

inline constexpr float kTestLanes[4] = {-30, -10, 10, 30};

struct TrafficScene {
    explicit TrafficScene(TrafficSceneOptions o = {}, uint64_t seed = 1);
    ~TrafficScene();

    void placePlayer(float x, float z, float speed);
    // Brings pool car `index` to life the way the spawner does, then puts it at z exactly.
    TrafficMover* spawn(int index, int lane, float speed, float z);
    void frames(int n) { tw.frames(n); }
    void seconds(double s) { tw.seconds(s); }
    bool passSoundPlaying() const;
    int reportedOvertakes() const;

    TestWorld tw;
    World& world;
    CarMover* player = nullptr;
    RandomCarSpawner* spawner = nullptr;
    HUDManager* hud = nullptr;
    SoundManager* sound = nullptr;
    AudioSource* passSource = nullptr;
};

// Restores the process-wide race state a fresh game starts with.
void resetRaceStatics();

}  // namespace cc::test
