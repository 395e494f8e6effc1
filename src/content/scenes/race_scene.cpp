/*
 * Assembles a race scene from its level's recipe. registerRaceScenes gives each recipe a scene
 * entry whose callback runs buildRaceScene; that opens a construction scope, then adds camera,
 * look, sound, HUD, controls, road, traffic and the managers in turn. The game mode is read while
 * the scene is built, so it has to be set before the scene is loaded.
 */
#include "content/scenes/race_scene.h"

#include <string>

#include "car/camera_shaker_mover.h"
#include "car/police_radio_controller.h"
#include "car/steering_controller.h"
#include "content/audio/sound_manager_builder.h"
#include "content/hud/race_hud_builder.h"
#include "content/locations/locations.h"
#include "content/road/location_road_builder.h"
#include "content/scenes/race_controls.h"
#include "content/traffic/traffic_spawner_builder.h"
#include "core/game_state_manager.h"
#include "core/warm_up_graphics.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/render/particle_system.h"
#include "race/hud_manager.h"

namespace cc {

namespace {

void buildCamera(World& w, const LocationRecipe& loc) {
    GameObject* cam = w.createObject("Main Camera");
    cam->setTag("MainCamera");
    // At height 31 and pitched 28.8 degrees down, the middle of the view meets the ground about 56
    // units ahead, near z = -24.
    cam->transform().setPosition({0, 31, -80});
    cam->transform().setEulerAngles({28.8f, 0, 0});
    auto* c = cam->addComponent<Camera>();
    c->fieldOfView = 52;
    c->nearClip = 1;
    c->farClip = 1400;
    c->backgroundColor = loc.sky;
    auto* shaker = cam->addComponent<CameraShakerMover>();
    // Speed streaks ahead of the camera; switched on above 160 at high quality.
    GameObject* streaks = w.createObject("speed_effect", &cam->transform());
    streaks->transform().setLocalPosition({0, -6, 60});
    auto* p = streaks->addComponent<ParticleSystem>();
    p->streak = true;
    p->startColor = {1, 1, 1, 0.35f};
    p->startSpeed = -260;
    // At speed 260 a streak covers 91 units in its 0.35 seconds, more than the 60 between emitter
    // and camera.
    p->lifetime = 0.35f;
    p->emissionRate = 60;
    p->boxSize = {90, 40, 10};
    // Emission and the object's active state are separate switches, and both start off.
    p->emissionEnabled = false;
    shaker->speedEffect = p;
    streaks->setActive(false);
}

// The location's sky light, sun and fog.
void buildLook(World& w, const LocationRecipe& loc) {
    GameObject* o = w.createObject("RenderSettings");
    o->addComponent<SceneRenderSettings>()->settings = loc.light;
}

}  // namespace

void buildRaceScene(World& w, Level level) {
    const LocationRecipe& loc = locationRecipe(level);
    World::ConstructionScope scope(w);
    buildCamera(w, loc);
    buildLook(w, loc);
    SoundSceneOptions sound;
    sound.race = true;
    sound.rain = loc.rainOn;
    sound.policeRadio = GameStateManager::gameMode == GameMode::POLICE;
    sound.playerSiren = GameStateManager::gameMode == GameMode::DAILY ? "sfx/siren/ambulance" : "sfx/siren/police";
    buildSoundManager(w, sound);
    buildRaceHud(w);
    buildRaceControls(w);
    buildLocationRoad(w, loc);
    buildTrafficSpawner(w, loc.lanes, loc.traffic);
    w.createObject("PoliceRadio")->addComponent<PoliceRadioController>();
    w.createObject("WarmUpGraphics")->addComponent<WarmUpGraphics>();
    // Last: it loads the player's car (and the suspects) when it is created.
    w.createObject("GameStateManager")->addComponent<GameStateManager>();
}

void registerRaceScenes(World& world) {
    for (const LocationRecipe* loc : locationRecipes()) {
        const Level level = loc->level;
        // The callback captures the level by value, because the loop's variables are gone when it
        // runs, and looks the recipe up again. A level of value 3 gets index 13.
        world.scenes().registerScene(levelSceneName(level), kFirstRaceSceneIndex + int(level), [level](World& w) { buildRaceScene(w, level); });
    }
}

}  // namespace cc
