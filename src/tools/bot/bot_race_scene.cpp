/*
 * Writes the race settings into GameStateManager's statics, then builds the SUBURB scene object by
 * object in the caller's world. The statics come first, so anything created afterwards that reads
 * them sees this race's values. The returned BotRace holds plain pointers to four components of
 * the new scene.
 */
#include "tools/bot/bot_race_scene.h"

#include "audio/sound_manager.h"
#include "car/camera_shaker_mover.h"
#include "car/car_collision_detector.h"
#include "car/car_crashed_mover.h"
#include "car/car_mover.h"
#include "car/skid_manager.h"
#include "content/locations/locations.h"
#include "content/road/location_road_builder.h"
#include "content/traffic/traffic_spawner_builder.h"
#include "core/game_state_manager.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "race/hud_manager.h"
#include "traffic/random_car_spawner.h"

namespace cc {

BotRace buildBotRace(World& world, const BotRaceOptions& o) {
    GameStateManager::gameMode = o.relax ? GameMode::RELAX : GameMode::SPRINT;
    // Written for a sprint as well; without an explicit option it is 17 in both modes.
    GameStateManager::trafficDensity = o.relaxDensity;
    GameStateManager::difficultyMode = o.twoWay ? DifficultyMode::CIFT_YON : DifficultyMode::TEK_YON;
    GameStateManager::selectedLevel = Level::SUBURB;
    GameStateManager::carSpeed = o.carSpeedRating;
    GameStateManager::gameState = GameState::RUNNING;
    GameStateManager::carState = CarState::GOING;
    GameStateManager::carHitState = CarHitState::NONE;

    const LocationRecipe& loc = locationRecipe(Level::SUBURB);
    BotRace race;
    // Lives until the function returns, so everything from the SoundManager to the traffic spawner
    // is created inside the one scope.
    World::ConstructionScope scope(world);
    world.createObject("SoundManager")->addComponent<SoundManager>();
    race.hud = world.createObject("HUDManager")->addComponent<HUDManager>();

    GameObject* car = world.createObject("PlayerCar");
    GameObject* fullBody = world.createObject("full_body", &car->transform());
    fullBody->setTag("full_body");
    GameObject* body = world.createObject("body", &fullBody->transform());
    // RaceRunStats looks up the CarMover through this tag; without it the run would report no
    // race.
    body->setTag("body");
    body->addComponent<Collider>(Vec3(0, 3, 2), Vec3(12.4f, 6, 36));
    race.car = body->addComponent<CarMover>();
    // Starts disabled, so CarMover is the mover in charge when the race begins.
    body->addComponent<CarCrashedMover>()->setEnabled(false);
    body->addComponent<CarCollisionDetector>();
    body->addComponent<SkidManager>();
    // Places the root, and full_body and body follow as its children. The lane table needs at
    // least three entries.
    car->transform().setPosition(Vec3(loc.lanes[2], 0, 0));

    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition(Vec3(0, 38, -80));
    cam->addComponent<Camera>()->backgroundColor = loc.sky;
    cam->addComponent<CameraShakerMover>();

    race.road = buildLocationRoad(world, loc);
    race.spawner = buildTrafficSpawner(world, loc.lanes, loc.traffic);
    return race;
}

}  // namespace cc
