#pragma once
// A race scene for the HUD's tests: the full HUD layout, a player car the test drives (speed and x
// set directly), a bound in-memory save profile and a fresh race-wide state.

#include <memory>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "persistence/save_game_manager.h"
#include "platform/store/device_stores.h"
#include "race/hud_object_names.h"
#include "support/test_world.h"

namespace cc {
class CarMover;
class HUDManager;
class Widget;
}  // namespace cc

namespace cc::test {

struct RaceOptions {
    GameMode mode = GameMode::SPRINT;
    DifficultyMode road = DifficultyMode::TEK_YON;
    Level level = Level::SUBURB;
    bool playedSpeedTutorial = true;  // most tests do not want the tutorial pause
    bool suspect = false;             // a suspect car (POLICE)
    bool trafficWarmedUp = true;      // the countdown waits for it
    bool cityHas2X = false;
    bool controls = false;            // the race's touch controls, as the real scene builds them
};

// A rewarded-video service whose readiness the test sets.
struct ScriptedVideoService;

struct RaceTestScene {
    explicit RaceTestScene(RaceOptions o = {});
    ~RaceTestScene();

    // Runs frames until the countdown has set RUNNING (fails the test after 10 s).
    void untilRunning();
    // Runs frames until gameState is FINISHED or `seconds` of game time have passed.
    bool untilFinished(double seconds);
    // Real-time frames (the clock runs whatever the time scale).
    void realSeconds(double s) { tw.frames(int(s * 60 + 0.5)); }
    void setSpeed(float s);
    void setX(float x);
    void pressBack();
    Widget* widget(HudObj o) const;
    std::string text(HudObj o) const;
    bool shown(HudObj o) const;
    void setVideoReady(bool ready);

    TestWorld tw;
    World& w = tw.world;
    DeviceStores stores{""};
    std::unique_ptr<ScopedSaveGameBinding> binding;
    std::unique_ptr<ScriptedVideoService> video;
    HUDManager* hud = nullptr;
    CarMover* car = nullptr;
    CarMover* suspect = nullptr;
};

}  // namespace cc::test
