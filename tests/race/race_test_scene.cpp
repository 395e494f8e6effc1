/*
 * Assembles a race in a test world and lets a test drive it frame by frame. The constructor resets
 * the process-wide state, binds the save profile and fills in the static game state before it
 * builds the cars and the HUD. A test then sets speed and x directly, runs frames through the wait
 * helpers and reads the HUD's widgets. The static state outlives the scene, so the destructor
 * clears the car pointers left there.
 */
#include "assembly/process_state.h"
#include "race_test_scene.h"

#include <gtest/gtest.h>

#include "car/car_mover.h"
#include "content/hud/race_hud_builder.h"
#include "content/scenes/race_controls.h"
#include "content/localization/localization_dictionary.h"
#include "core/game_state_manager.h"
#include "platform/services/rewarded_video_service.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "platform/ui/widget.h"

namespace cc::test {

// The header only declares this type, so the scene's constructor and destructor must stay below
// this definition: unique_ptr needs the full type to delete it.
struct ScriptedVideoService : RewardedVideoService {
    bool ready = false;
    int shows = 0;
    void start() override {}
    bool isVideoReady(bool, bool) const override { return ready; }
    bool mayOffer(bool) const override { return ready; }
    void showVideo(bool, GameObject*) override { ++shows; }
};

RaceTestScene::RaceTestScene(RaceOptions o) {
    ProcessState::reset();
    // Must precede the save call below, which writes through this binding.
    binding = std::make_unique<ScopedSaveGameBinding>(
        SaveGameManager::Binding{&stores.preferences, &stores.settings, &stores.clock, &tw.host});
    SaveGameManager::savePlayedSpeedTutorial(o.playedSpeedTutorial);
    registerLocalizationDictionary(w);
    video = std::make_unique<ScriptedVideoService>();
    w.setService<RewardedVideoService>(video.get());
    GameStateManager::gameMode = o.mode;
    GameStateManager::difficultyMode = o.road;
    GameStateManager::selectedLevel = o.level;
    GameStateManager::gameState = GameState::MAIN_MENU;
    GameStateManager::carState = CarState::GOING;
    Globals::trafficWarmedUp = o.trafficWarmedUp;
    Globals::cityHas2X = o.cityHas2X;
    w.scenes().registerScene("menu_loader", 1, [](World& world) { world.createObject("MenuLoaderStandIn"); });

    GameObject* carRoot = w.createObject("PlayerCar");
    GameObject* body = w.createObject("body", &carRoot->transform());
    body->setTag("body");
    car = body->addComponent<CarMover>();
    car->setEnabled(false);  // the test sets speed and position
    if (o.suspect) {
        GameObject* aiRoot = w.createObject("aiCar1");
        GameObject* aiBody = w.createObject("body_ai", &aiRoot->transform());
        suspect = aiBody->addComponent<CarMover>();
        suspect->isAI = true;
        suspect->setEnabled(false);
        aiRoot->transform().setLocalPosition({0, 0, 750});
        GameStateManager::activeAIMover = suspect;
        GameStateManager::activeAICar = aiRoot;
        GameStateManager::curAINo = 1;
        GameStateManager::policeState = PoliceState::IDLE;
    }
    if (o.controls) buildRaceControls(w);
    hud = buildRaceHud(w);
    tw.frames(1);
}

RaceTestScene::~RaceTestScene() {
    // The world was given a raw pointer, and `video` is destroyed before the world, so the service
    // is unset first.
    w.setService<RewardedVideoService>(nullptr);
    GameStateManager::activeAIMover = nullptr;
    GameStateManager::activeAICar = nullptr;
}

void RaceTestScene::untilRunning() {
    for (int i = 0; i < 600 && GameStateManager::gameState != GameState::RUNNING; ++i) tw.frames(1);
    // A failed ASSERT returns from this helper only; the calling test carries on.
    ASSERT_EQ(GameStateManager::gameState, GameState::RUNNING);
}

bool RaceTestScene::untilFinished(double seconds) {
    // The limit is game time, so call this with the game clock running.
    const double end = w.time().time + seconds;
    while (w.time().time < end && GameStateManager::gameState != GameState::FINISHED) tw.frames(1);
    return GameStateManager::gameState == GameState::FINISHED;
}

void RaceTestScene::setSpeed(float s) { car->setSpeed(s); }

void RaceTestScene::setX(float x) {
    // Moves the root, not the body that carries the mover, and keeps y and z.
    Vec3 p = car->transform().root().localPosition();
    p.x = x;
    car->transform().root().setLocalPosition(p);
}

void RaceTestScene::pressBack() {
    // With frameCount at 40 the key goes down in frame 41 and up in 42, so two frames cover the
    // whole press.
    const int64_t next = w.time().frameCount + 1;
    tw.host.scheduleInput(next, [](InputState& in) { in.setKey(Key::Back, true); });
    tw.host.scheduleInput(next + 1, [](InputState& in) { in.setKey(Key::Back, false); });
    tw.frames(2);
}

Widget* RaceTestScene::widget(HudObj o) const { return hud->panels().widget(o); }
std::string RaceTestScene::text(HudObj o) const { return std::string(hud->panels().text(o)); }
bool RaceTestScene::shown(HudObj o) const { return hud->panels().shown(o); }
void RaceTestScene::setVideoReady(bool ready) { video->ready = ready; }

}  // namespace cc::test
