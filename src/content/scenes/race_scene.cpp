#include "content/scenes/race_scene.h"

#include <string>

#include "car/camera_shaker_mover.h"
#include "car/police_radio_controller.h"
#include "car/steering_controller.h"
#include "content/audio/sound_manager_builder.h"
#include "content/hud/race_hud_builder.h"
#include "content/road/suburb_road.h"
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

void buildCamera(World& w, Level level) {
    GameObject* cam = w.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 31, -80});
    cam->transform().setEulerAngles({28.8f, 0, 0});
    auto* c = cam->addComponent<Camera>();
    c->fieldOfView = 52;
    c->nearClip = 1;
    c->farClip = 1400;
    const bool dark = level == Level::CITY_NIGHT || level == Level::RAINY;
    c->backgroundColor = dark ? Color{0.03f, 0.04f, 0.09f} : Color{kSuburbSky[0], kSuburbSky[1], kSuburbSky[2]};
    auto* shaker = cam->addComponent<CameraShakerMover>();
    // Speed streaks ahead of the camera; switched on above 160 at high quality.
    GameObject* streaks = w.createObject("speed_effect", &cam->transform());
    streaks->transform().setLocalPosition({0, -6, 60});
    auto* p = streaks->addComponent<ParticleSystem>();
    p->streak = true;
    p->startColor = {1, 1, 1, 0.35f};
    p->startSpeed = -260;
    p->lifetime = 0.35f;
    p->emissionRate = 60;
    p->boxSize = {90, 40, 10};
    p->emissionEnabled = false;
    shaker->speedEffect = p;
    streaks->setActive(false);
}

// The location's light: SUBURB's sky, sun and fog by day; a dark blue night with a faint moon and
// close fog in CITY_NIGHT and RAINY, where the headlights, lamps and glows carry the picture.
void buildLook(World& w, Level level) {
    GameObject* o = w.createObject("RenderSettings");
    RenderSettings& s = o->addComponent<SceneRenderSettings>()->settings;
    applySuburbLook(s);
    if (level == Level::CITY_NIGHT || level == Level::RAINY) {
        s.night = true;
        s.ambientLight = {0.16f, 0.18f, 0.26f, 1};
        s.fogColor = level == Level::RAINY ? Color{0.10f, 0.11f, 0.14f, 1} : Color{0.04f, 0.05f, 0.10f, 1};
        s.fogStart = 180;
        s.fogEnd = level == Level::RAINY ? 700 : 950;
        s.sunColor = {0.45f, 0.52f, 0.75f, 1};
        s.sunIntensity = 0.22f;
    }
}

}  // namespace

void buildRaceScene(World& w, Level level) {
    World::ConstructionScope scope(w);
    buildCamera(w, level);
    buildLook(w, level);
    SoundSceneOptions sound;
    sound.race = true;
    sound.rain = level == Level::RAINY;
    sound.playerSiren = GameStateManager::gameMode == GameMode::DAILY ? "sfx/siren/ambulance" : "sfx/siren/police";
    buildSoundManager(w, sound);
    buildRaceHud(w);
    buildRaceControls(w);
    buildSuburbRoad(w);
    buildTrafficSpawner(w, kSuburbLanes);
    w.createObject("PoliceRadio")->addComponent<PoliceRadioController>();
    w.createObject("WarmUpGraphics")->addComponent<WarmUpGraphics>();
    // Last: it loads the player's car (and the suspects) when it is created.
    w.createObject("GameStateManager")->addComponent<GameStateManager>();
}

void registerRaceScenes(World& world) {
    for (int i = 0; i < 6; ++i)
        world.scenes().registerScene("lvl" + std::to_string(i + 1) + "_yeni", kFirstRaceSceneIndex + i,
                                     [i](World& w) { buildRaceScene(w, Level(i)); });
}

}  // namespace cc
