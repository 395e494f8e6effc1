#pragma once
// A self-contained SUBURB race for soak runs and benchmarks: the road and its scenery, the traffic
// pool, the player's car with its driving model, controls and collision handling, the chase camera,
// a HUD and a SoundManager. It uses the same components the level scene does; the race starts
// RUNNING at once (there is no countdown here).

#include <cstdint>

namespace cc {

class CarMover;
class HUDManager;
class RandomCarSpawner;
class World;
class YolManager2;

struct BotRaceOptions {
    bool twoWay = false;
    bool relax = false;          // the free ride: density fixed at relaxDensity, no close overtakes
    int relaxDensity = 17;
    float carSpeedRating = 65;   // GameStateManager::carSpeed: top speed = rating × 1.7 + 9
};

struct BotRace {
    CarMover* car = nullptr;
    RandomCarSpawner* spawner = nullptr;
    HUDManager* hud = nullptr;
    YolManager2* road = nullptr;
};

// Sets the race statics for an endless race and builds the scene into the world.
BotRace buildBotRace(World& world, const BotRaceOptions& o = {});

}  // namespace cc
