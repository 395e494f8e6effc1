// Countdown, pause and resume under the paused time scale, the back key, the background, leaving.
#include <gtest/gtest.h>

#include "assembly/process_state.h"
#include "core/game_state_manager.h"
#include "car/car_mover.h"
#include "persistence/save_game_manager.h"
#include "platform/store/device_stores.h"
#include "race/hud_manager.h"
#include "race/hud_manager_no_ui.h"
#include "race/race_flow.h"
#include "race_test_scene.h"

namespace cc::test {
namespace {

// Follows a race from its countdown through pause, dialogs and game over to the next scene. Two
// clocks matter: pausing shrinks the time scale until world time practically stops, while menus
// and the resume countdown go on in real seconds. HUD state tells where the flow is: curMenu is −1
// with no menu, 0 for the pause menu and 1 for the options, while paused turns true once the menu
// has arrived. The back key picks its action from this state, and a handler named in
// closeDialogCallback goes before the pause menu.
TEST(RaceFlow, CountdownShowsThreeTwoOneGo) {
    RaceTestScene s;
    std::vector<std::string> seen;
    // 200 frames, a little over three seconds, cover the whole countdown. A hidden label reads as
    // empty and is skipped, so the list holds each text once, in order.
    for (int i = 0; i < 200; ++i) {
        const std::string t = s.shown(HudObj::Countdown) ? s.text(HudObj::Countdown) : "";
        if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
        s.tw.frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1", "出发！"}));
    EXPECT_EQ(GameStateManager::gameState, GameState::RUNNING);
    EXPECT_FALSE(s.shown(HudObj::Countdown));
}

TEST(RaceFlow, CountdownWaitsForTheTraffic) {
    RaceTestScene s({.trafficWarmedUp = false});
    // Five seconds, longer than the whole countdown takes above, so it is the traffic flag that
    // holds the start back.
    s.tw.frames(300);
    EXPECT_EQ(GameStateManager::gameState, GameState::STARTING);
    Globals::trafficWarmedUp = true;
    s.untilRunning();
}

TEST(RaceFlow, BackKeyPausesUnderTheTinyTimeScaleAndResumesOnRealTime) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(80);
    s.pressBack();
    // The menu is chosen at the key press, but paused follows when it has slid in, which is why
    // the half second below is needed.
    EXPECT_EQ(s.hud->curMenu, 0);
    s.pressBack();  // the menu has not arrived: nothing happens
    s.realSeconds(0.5);
    ASSERT_TRUE(s.hud->paused);
    EXPECT_FLOAT_EQ(s.w.time().timeScale, RaceFlow::PAUSED_TIME_SCALE);
    EXPECT_TRUE(s.shown(HudObj::Panel_Buttons));
    EXPECT_FALSE(s.shown(HudObj::PanelHUD));
    const double gameTime = s.w.time().time;
    const float score = HUDManager::curScore;
    s.realSeconds(3);
    // Three real seconds may move world time by no more than 0.00001 s. The scale is tiny rather
    // than zero, so the times are compared with a tolerance.
    EXPECT_NEAR(s.w.time().time, gameTime, 1e-5) << "game time stands still";
    EXPECT_FLOAT_EQ(HUDManager::curScore, score);

    s.pressBack();  // resume: a countdown on real time
    EXPECT_EQ(s.hud->curMenu, -1);
    EXPECT_EQ(s.text(HudObj::Countdown), "3");
    // 1.45 s and then 0.1 s more bracket the end of the countdown at about 1.5 real seconds.
    s.realSeconds(1.45);
    EXPECT_TRUE(s.hud->paused);
    s.realSeconds(0.1);
    EXPECT_FALSE(s.hud->paused);
    EXPECT_FLOAT_EQ(s.w.time().timeScale, 1);
    EXPECT_TRUE(s.shown(HudObj::PanelHUD));
    // Driving resumes before the exit button does: the button becomes ready, and the countdown
    // text goes, within the next 0.75 s.
    EXPECT_FALSE(s.hud->exitButtonReady);
    s.realSeconds(0.75);
    EXPECT_TRUE(s.hud->exitButtonReady);
    EXPECT_FALSE(s.shown(HudObj::Countdown));
}

TEST(RaceFlow, PauseRefusedWithLessThanASecondOnTheClock) {
    RaceTestScene s({.mode = GameMode::TIME_ATTACK});
    s.untilRunning();
    // 0.9 s and 1.1 s lie on either side of the one-second limit; a refused press leaves curMenu
    // at −1.
    s.hud->curTime = 0.9f;
    s.hud->pausePressed();
    EXPECT_EQ(s.hud->curMenu, -1);
    s.hud->curTime = 1.1f;
    s.hud->pausePressed();
    EXPECT_EQ(s.hud->curMenu, 0);
}

TEST(RaceFlow, OptionsThenOkSavesTheSettingsAndResumes) {
    RaceTestScene s;
    s.untilRunning();
    s.hud->pausePressed();
    s.realSeconds(0.5);
    // With the pause menu still at 0 the call must change nothing.
    s.hud->optionsOKPressed();  // only from the options
    EXPECT_EQ(s.hud->curMenu, 0);
    s.hud->optionsPressed();
    EXPECT_EQ(s.hud->curMenu, 1);
    s.hud->steeringTypePressed();  // DIGITAL → WHEEL
    s.hud->accelerationTypePressed();
    s.realSeconds(0.4);
    // OK does two things: it saves both choices and leaves the menus altogether, so curMenu goes
    // from 1 to −1 and not back to 0.
    s.hud->optionsOKPressed();
    EXPECT_EQ(s.hud->curMenu, -1);
    EXPECT_EQ(SaveGameManager::getSteeringMode(), "WHEEL");
    EXPECT_EQ(SaveGameManager::getAccelerationMode(), "AUTO");
    s.realSeconds(2);
    EXPECT_FALSE(s.hud->paused);
}

TEST(RaceFlow, BackKeyRunsTheDialogHandlerAndClearsIt) {
    RaceTestScene s;
    s.untilRunning();
    int calls = 0;
    // Dialogs name their close handler as a string, and the HUD looks up the function bound to it.
    // The name is cleared when it runs, so the next back key is free for the pause menu again.
    s.hud->bindHandler("testDialogClosePressed", [&calls] { ++calls; });
    HUDManager::closeDialogCallback = "testDialogClosePressed";
    s.pressBack();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(HUDManager::closeDialogCallback.empty());
    EXPECT_EQ(s.hud->curMenu, -1) << "the dialog's handler ran instead of the pause menu";
}

TEST(RaceFlow, ARaceStartClearsALeftOverDialogHandler) {
    HUDManager::closeDialogCallback = "videoRewardBackPressed";
    RaceTestScene s;  // clears it before building
    // The name is static and outlives a scene, so it is set again here to show that raceStart
    // clears it by itself. A name left over would take the first back key of the new race.
    HUDManager::closeDialogCallback = "videoRewardBackPressed";
    GameStateManager::gameState = GameState::MAIN_MENU;
    s.hud->flow().raceStart();
    EXPECT_TRUE(HUDManager::closeDialogCallback.empty());
}

TEST(RaceFlow, BackKeyAfterTheGameOverButtonsLeavesForTheMainMenu) {
    RaceTestScene s({.mode = GameMode::TIME_ATTACK});
    s.untilRunning();
    s.setSpeed(80);
    s.hud->curTime = 0.05f;
    ASSERT_TRUE(s.untilFinished(1));
    // The back key leaves once the last set of buttons has come in, after the table has been
    // counted; six seconds cover both.
    s.realSeconds(6);
    ASSERT_TRUE(s.hud->lastButtonSetPlayed);
    s.pressBack();
    // Leaving goes through the scene menu_loader, with the real target named in menuToLoad.
    EXPECT_EQ(GameStateManager::menuToLoad, "menu");
    EXPECT_TRUE(GameStateManager::isBackFromGame);
    EXPECT_EQ(s.w.scenes().currentSceneName(), "menu_loader");
    // The next scene needs the normal time scale; the paused one would leave it standing still.
    EXPECT_FLOAT_EQ(s.w.time().timeScale, 1);
}

// The touch control panels that show now, by name.
std::vector<std::string> shownControls(RaceTestScene& s) {
    std::vector<std::string> out;
    // A panel the scene lacks is skipped, and one under a hidden parent does not count as shown.
    // The fixed order of the names lets two results be compared directly.
    for (const char* name : {"Panel_AnalogSteer", "Button_BrakeForAutoAccAnalog", "Panel_DigitalSteer",
                             "Panel_DigitalGasBrake", "Panel_DigitalSteerAutoAcc", "Button_BrakeForAutoAccDigital",
                             "Panel_WheelSteer"})
        if (GameObject* o = s.w.find(name); o && o->activeInHierarchy()) out.push_back(name);
    return out;
}

// Nothing of the touch controls shows through the game-over screen.
TEST(RaceFlow, TheControlsGoUnderTheGameOverScreen) {
    RaceTestScene s({.mode = GameMode::TIME_ATTACK, .controls = true});
    s.untilRunning();
    const std::vector<std::string> during = shownControls(s);
    // Without this check a scene with no control panels would pass the comparison with an empty
    // list below.
    ASSERT_FALSE(during.empty());
    s.setSpeed(80);
    s.hud->curTime = 0.05f;
    ASSERT_TRUE(s.untilFinished(1));
    s.realSeconds(2);
    ASSERT_TRUE(s.shown(HudObj::Panel_GameOver));
    EXPECT_EQ(shownControls(s), std::vector<std::string>{});
}

// The daily continue offer covers them too; taking the continue brings the same controls back.
TEST(RaceFlow, TheDailyContinueHidesTheControlsUntilItIsTaken) {
    RaceTestScene s({.mode = GameMode::DAILY, .controls = true});
    s.untilRunning();
    const std::vector<std::string> during = shownControls(s);
    ASSERT_FALSE(during.empty());
    s.setSpeed(80);
    s.setVideoReady(true);
    s.hud->curTime = 0.5f;
    ASSERT_TRUE(s.untilFinished(1));
    s.realSeconds(0.5);
    ASSERT_TRUE(s.shown(HudObj::Panel_Daily_Continue));
    EXPECT_EQ(shownControls(s), std::vector<std::string>{});
    s.hud->watchVideoDailyContinuePressed();
    s.hud->adEnded(true);
    ASSERT_EQ(GameStateManager::gameState, GameState::RUNNING);
    // The same panels have to return, not just some: the set depends on the steering in use, so it
    // is compared with the one seen before the offer.
    EXPECT_EQ(shownControls(s), during);
}

TEST(RaceFlow, LeavingButtonsNameTheirScene) {
    struct Case {
        const char* handler;
        const char* menu;
    };
    for (const Case c : {Case{"restartPressed", "restart"}, Case{"mainMenuPressed", "menu"},
                         Case{"garagePressed", "carselect_new"}}) {
        RaceTestScene s;
        s.untilRunning();
        // Called by name, the way a button reaches its handler; each case has a fresh scene
        // because the handler leaves the race.
        s.hud->callHandler(c.handler);
        s.tw.frames(1);
        EXPECT_EQ(GameStateManager::menuToLoad, c.menu);
        EXPECT_EQ(s.w.scenes().currentSceneName(), "menu_loader");
    }
}

TEST(RaceFlow, BackgroundOpensThePauseMenuAtOnce) {
    RaceTestScene s;
    s.untilRunning();
    // The checks follow without a frame in between: the menu must be in place at once, where the
    // back key lets it slide in over half a second.
    s.w.applicationPaused(true);
    EXPECT_TRUE(s.hud->paused);
    EXPECT_EQ(s.hud->curMenu, 0);
    EXPECT_TRUE(s.shown(HudObj::Panel_Buttons));
    EXPECT_FALSE(s.shown(HudObj::PanelHUD));
    // Set to true first, so that the false read after the return shows the HUD has written it.
    s.tw.host.screenSleepAllowed = true;
    s.w.applicationPaused(false);
    EXPECT_FALSE(s.tw.host.screenSleepAllowed);
    EXPECT_TRUE(s.hud->paused) << "resuming the app leaves the menu open";
}

TEST(RaceFlow, SpeedTutorialPausesOnceAndTheBackKeyContinues) {
    RaceTestScene s({.playedSpeedTutorial = false});
    s.untilRunning();
    s.setSpeed(110);
    s.tw.frames(30);
    EXPECT_TRUE(s.shown(HudObj::Panel_Tutorial_Speed));
    EXPECT_TRUE(s.hud->paused);
    // Saved while the tutorial is still open, so an app closed at this point will not show it
    // again.
    EXPECT_TRUE(SaveGameManager::getPlayedSpeedTutorial());
    s.pressBack();
    EXPECT_FALSE(s.shown(HudObj::Panel_Tutorial_Speed));
    s.realSeconds(2);
    EXPECT_FALSE(s.hud->paused);
}

TEST(RaceFlow, BrakeReminderBlinksOnTheSecondCrashOfAProcess) {
    // Clears the counters that live as long as the process, so what earlier cases left behind
    // cannot shift the reminder.
    ProcessState::reset();
    RaceTestScene s;
    GameStateManager::timesCrashed = 1;
    GameStateManager::timesBrakePressed = 0;
    const int freq = GameStateManager::BRAKE_REMINDER_FREQUENCY;
    // Back to the menu state for a second raceStart, which now finds one crash and no use of the
    // brake. Showing the reminder raises the frequency value by one.
    GameStateManager::gameState = GameState::MAIN_MENU;
    s.hud->flow().raceStart();
    EXPECT_EQ(GameStateManager::BRAKE_REMINDER_FREQUENCY, freq + 1);
    std::vector<int> shownFrames;
    for (int i = 0; i < 250; ++i) {
        s.tw.frames(1);
        if (s.shown(HudObj::Panel_Dont_Forget_Brakes_Right) || s.shown(HudObj::Panel_Dont_Forget_Brakes_Left))
            shownFrames.push_back(i);
    }
    EXPECT_FALSE(shownFrames.empty());
    // 0.5 s is 30 frames; 28 leaves two frames of slack.
    EXPECT_GE(shownFrames.front(), 28);  // after 0.5 s
}

}  // namespace
}  // namespace cc::test

namespace cc::test {
namespace {

// Built by hand from a bare world, a tagged body and the HUD, as this manager works without the
// panels of RaceTestScene.
TEST(HUDManagerNoUI, RunsAtOnceAndCountsTheRunAfterAFinalCrash) {
    ProcessState::reset();
    TestWorld tw;
    DeviceStores stores{""};
    // The binding holds pointers to the stores and the host, so it is declared after them and
    // destroyed before them.
    ScopedSaveGameBinding binding{{&stores.preferences, &stores.settings, &stores.clock, &tw.host}};
    GameObject* body = tw.world.createObject("body");
    body->setTag("body");
    body->addComponent<CarMover>()->setEnabled(false);
    tw.world.createObject("HUDManager")->addComponent<HUDManagerNoUI>();
    GameStateManager::gameMode = GameMode::SPRINT;
    tw.frames(1);
    // One frame is enough: there is no countdown here.
    EXPECT_EQ(GameStateManager::gameState, GameState::RUNNING);
    EXPECT_EQ(GameStateManager::controllerMode, ControllerMode::ANALOG);
    GameStateManager::carState = CarState::CRASHED;
    GameStateManager::leftExtraLife = false;
    const int played = SaveGameManager::getTimesPlayed();
    tw.frames(2);
    EXPECT_EQ(GameStateManager::gameState, GameState::FINISHED);
    // 52 frames after the crash, about 0.87 s, the run is not yet counted; ten more bring it to
    // 1.03 s and the count has risen by one.
    tw.frames(50);
    EXPECT_EQ(SaveGameManager::getTimesPlayed(), played);
    tw.frames(10);
    EXPECT_EQ(SaveGameManager::getTimesPlayed(), played + 1);
}

}  // namespace
}  // namespace cc::test
