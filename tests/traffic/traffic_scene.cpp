/*
 * Builds the small race that the traffic tests run in: sound, an optional HUD, a player car that
 * does not drive itself, and a spawner with its lanes and models. The constructor then runs one
 * frame, so the pool exists by the time a test calls spawn. Game mode and the like are
 * process-wide statics, so a test that needs them during start-up calls resetRaceStatics, sets
 * them, and only then creates the scene; the destructor resets them again.
 */
#include "assembly/process_state.h"
#include "traffic/traffic_scene.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "car/car_mover.h"
#include "content/traffic/traffic_models.h"
#include "core/game_state_manager.h"
#include "core/globals.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/collider.h"
#include "platform/engine/world.h"
#include "race/hud_manager.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_mover.h"

namespace cc::test {

void resetRaceStatics() {
    ProcessState::reset();
}

TrafficScene::TrafficScene(TrafficSceneOptions o, uint64_t seed) : tw(seed), world(tw.world) {
    // The race statics are as the test set them (the previous scene restored them on its way out).
    Globals::trafficWarmedUp = o.warmedUp;
    GameStateManager::carState = CarState::GOING;
    if (o.running) GameStateManager::gameState = GameState::RUNNING;
    registerTrafficModels(world);
    {
        World::ConstructionScope scope(world);
        GameObject* soundObj = world.createObject("SoundManager");
        GameObject* passObj = world.createObject("audioTrafficPass", &soundObj->transform());
        passSource = passObj->addComponent<AudioSource>();
        sound = soundObj->addComponent<SoundManager>();
        sound->audioTrafficPass = passSource;
        auto clip = std::make_shared<AudioClip>();
        clip->name = "pass";
        clip->samples.assign(44100 * 10, 1000);  // ten seconds: still sounding when a test looks
        sound->trafficPassSounds.push_back(clip);
        if (o.withHud) hud = world.createObject("HUDManager")->addComponent<HUDManager>();

        GameObject* car = world.createObject("PlayerCar");
        GameObject* body = world.createObject("body", &car->transform());
        body->setTag("body");
        GameStateManager::carSpeed = 110;  // a top speed of 110 × 1.7 + 9 = 196
        player = body->addComponent<CarMover>();
        player->setEnabled(false);  // the test drives it
        body->addComponent<Collider>(Vec3(0, 3, 3), Vec3(12, 6, 36));

        GameObject* sp = world.createObject("RandomCarSpawner");
        spawner = sp->addComponent<RandomCarSpawner>();
        spawner->lanes.assign(std::begin(kTestLanes), std::end(kTestLanes));
        std::vector<std::string> paths = trafficModelPaths();
        // The minimum matters: resizing beyond the list would add empty paths. Cutting from the
        // end keeps the pool index of the models that remain.
        paths.resize(size_t(std::min<int>(o.models, int(paths.size()))));
        spawner->traffics = paths;
    }
    tw.frames(1);  // starts: the spawner makes its pool
}

TrafficScene::~TrafficScene() { resetRaceStatics(); }

void TrafficScene::placePlayer(float x, float z, float speed) {
    player->transform().setPosition(Vec3(x, 0, z));
    player->setSpeed(speed);
}

TrafficMover* TrafficScene::spawn(int index, int lane, float speed, float z) {
    TrafficMover* tm = spawner->getPool()[size_t(index)];
    spawner->SpawnCar(tm, lane, speed, 0);
    // Overrides the position SpawnCar gave, so tests can pass an absolute z. The index is not
    // checked and must be below the pool size.
    tm->setPosZ(z);
    return tm;
}

bool TrafficScene::passSoundPlaying() const { return passSource && passSource->isPlaying(); }
// Without the withHud option there is no HUD, and the answer is 0, just as when nothing was
// overtaken.
int TrafficScene::reportedOvertakes() const { return hud ? hud->curCloseOvertakes : 0; }

}  // namespace cc::test
