/*
 * Drives a race from its start countdown through pausing, options and tutorial to the game-over
 * screen, video rewards and the way back to the menus. RaceFlow acts on the HUD it belongs to:
 * panels, labels and sound are reached through hud_, while the mode and phase of the race live in
 * GameStateManager. Timed steps are coroutines started with hud_.startRoutine. The pause menu's
 * position is held in curMenu (-1 closed, 0 buttons, 1 options), separately from hud_.paused,
 * because menus slide before time stops and leave before it runs again. Dialogs register a handler
 * name in HUDManager::closeDialogCallback, which the back key calls.
 */
#include "race/race_flow.h"

#include <cstdio>

#include "audio/sound_manager.h"
#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/world.h"
#include "race/earnings_table.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "race/hud_scoring.h"
#include "platform/ui/number_format.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/number_format.h"
#include "race/police_chase.h"
#include "persistence/save_batch.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/services/rewarded_video_service.h"

namespace cc {

namespace {

// Modes in which pausePressed refuses to open the menu once curTime has dropped below 1.
bool timedMode() {
    const GameMode m = GameStateManager::gameMode;
    return m == GameMode::TIME_ATTACK || m == GameMode::DAILY || m == GameMode::POLICE;
}

// Gives the text moveOut saves and readControls compares against, so the spelling must match in
// both places. The return after the switch covers a value outside the three cases.
const char* steeringName(ControllerMode m) {
    switch (m) {
        case ControllerMode::ANALOG: return "TILT";
        case ControllerMode::DIGITAL: return "TOUCH";
        case ControllerMode::WHEEL: return "WHEEL";
    }
    return "TILT";
}

}  // namespace

// ---- race start ----

void RaceFlow::raceStart() {
    HudPanels& p = hud_.panels();
    World& w = hud_.world();
    GameStateManager::crashedOnce = false;
    HUDManager::closeDialogCallback.clear();  // a dialog of the last race must not catch this race's back key
    w.host().setScreenSleepAllowed(false);
    if (GameObject* music = w.find("MenuMusic"))
        if (hud_.soundManager)
            if (AudioSource* src = music->getComponent<AudioSource>()) hud_.soundManager->fadeoutAndDestroy(1, src);

    // The saved flags go into both GameStateManager and the checkboxes. moveOut later reads the
    // checkboxes back, so a box left out of step here would overwrite the saved setting when the
    // options close. setupFlashAndSirenButtons reads the flags and therefore comes last.
    GameStateManager::hornEnabled = SecureSaveGameManager::getHornEnabled();
    GameStateManager::selektorEnabled = SecureSaveGameManager::getSelektorEnabled();
    if (UiToggle* c = p.toggle(HudObj::Checkbox_Horn)) c->setValue(GameStateManager::hornEnabled);
    if (UiToggle* c = p.toggle(HudObj::Checkbox_Headlamp)) c->setValue(GameStateManager::selektorEnabled);
    setupFlashAndSirenButtons();

    // Comes before the bonus labels are formatted, so their text is built from the amounts as they
    // stand after the factors are applied.
    hud_.earnings().applyIncomeFactors();
    std::string buf;
    buf = "+" + formatFixed(hud_.MONEY_PER_NEUTRALIZED_SUSPECTS, 0);
    p.setText(HudObj::Label_plus500cash, buf);
    p.show(HudObj::Button_Leaderboard, false);  // no leaderboard service in this build

    hud_.curTime = 100;
    HUDManager::curScore = 0;
    exitButtonReady = true;
    hud_.paused = false;
    hud_.playedSpeedTutorial = SaveGameManager::getPlayedSpeedTutorial();
    p.parkWowTexts();
    p.setText(HudObj::WowText_Double, "+2500");

    // Objects that start hidden; the fader blocks no input; the dirty lens only at HIGH quality.
    for (HudObj o : {HudObj::Sprite_check_for_500, HudObj::Label_Suspect_Neutralized, HudObj::Sprite_Up_Arrow_Police,
                     HudObj::Sprite_Down_Arrow_Police, HudObj::Panel_Dont_Forget_Brakes_Left,
                     HudObj::Panel_Dont_Forget_Brakes_Right, HudObj::Panel_Dont_Forget_Brakes_Middle,
                     HudObj::Value_TimeLeftPlus, HudObj::Sprite_White_Thunder, HudObj::Sprite_Score_Up_1,
                     HudObj::Sprite_Score_Up_2, HudObj::Panel_Tutorial_Speed, HudObj::Panel_Video_Reward,
                     HudObj::Sprite_HighScoreStamp, HudObj::WatchAndShare_Button, HudObj::MainMenu_Button_AfterGame,
                     HudObj::Garage_Button, HudObj::PlayAgain_Button, HudObj::Panel_Top_Right_Money})
        p.show(o, false);
    p.setModalLevel(HUDManager::MODAL_LEVEL_1);
    const bool lens = GameStateManager::gfxQuality == GfxQuality::HIGH;
    p.show(HudObj::Texture_Dirty_Lens, lens);
    p.setAlpha(HudObj::Texture_Dirty_Lens, 0.001f);
    const bool daily = GameStateManager::gameMode == GameMode::DAILY;
    if (daily) {
        p.show(HudObj::Label_You_Scored, false);
        p.setButtonEnabled(HudObj::Restart_Button, false);
        buf = "+" + formatGrouped(int64_t(hud_.DAILY_OVERTAKE_BONUS));
        for (HudObj o : {HudObj::WowText_Cash1, HudObj::WowText_Cash2, HudObj::WowText_Cash3, HudObj::WowText_Cash4})
            p.setText(o, buf);
        buf = "+" + formatGrouped(int64_t(2 * hud_.DAILY_OVERTAKE_BONUS));
        p.setText(HudObj::WowText_Cash_Double, buf);
    } else {
        p.show(HudObj::Label_Your_Daily_Bonus, false);
    }
    p.show(HudObj::Value_Close_Overtakes_Daily, daily);
    p.show(HudObj::Label_DAILY_CASH, daily);
    p.show(HudObj::Label_FINAL_SCORE, !daily);

    // The routine cannot reach its go step before this method is done: it waits at least 0.2 s
    // plus three half seconds first. The HUD side panels hidden further down are therefore shown
    // again by it, not the other way round.
    hud_.startRoutine(countdown());

    // Weighs races towards the video offer, which needs a total above 2. From zero, one police
    // race gives 2.0 and is not enough, but the next race passes it; two time attacks give 2.8;
    // plain modes need three races. A daily race adds 1.4 but does not make the offer itself. The
    // total is set back in setNewScore when the offer is really shown.
    const float weight = GameStateManager::gameMode == GameMode::POLICE ? 2.0f
                         : (GameStateManager::gameMode == GameMode::TIME_ATTACK || daily) ? 1.4f
                                                                                            : 1.0f;
    GameStateManager::timesGamePlayedAfterVideoOffer += weight;
    Globals::timesGamePlayedSinceStart += 1;
    shouldShowVideoOffer = GameStateManager::timesGamePlayedAfterVideoOffer > 2 && !daily;

    // Must run before brakeReminder, which picks its panel by the acceleration mode set here.
    readControls();
    brakeReminder();

    for (HudObj o : {HudObj::Panel_Daily_Continue, HudObj::Panel_GameOver, HudObj::Panel_Options, HudObj::Panel_Buttons,
                     HudObj::Panel_HUD_Left, HudObj::Panel_HUD_Right})
        p.show(o, false);
    // Written at the start of the run, so leaving a daily race early does not skip it.
    if (daily) SecureSaveGameManager::saveNextDailyDate();
}

// Applies the saved acceleration and steering settings. An empty acceleration text counts as
// manual, and any text other than "MANUAL" as automatic. A steering text that matches no branch
// leaves the controls as they are. The option labels are refreshed last because they read the
// modes back from GameStateManager.
void RaceFlow::readControls() {
    HudPanels& p = hud_.panels();
    const std::string acc = SaveGameManager::getAccelerationMode();
    const AccelerationMode a = (acc.empty() || acc == "MANUAL") ? AccelerationMode::MANUAL : AccelerationMode::AUTO;
    GameStateManager::accelerationMode = a;
    p.show(HudObj::Panel_Brake_Helper, false);
    p.show(HudObj::Panel_Gas_Helper, false);
    p.show(HudObj::Panel_Auto_Acc_Helper, false);
    const std::string steering = SaveGameManager::getSteeringMode();
    if (steering.empty() || steering == "TILT") {
        hud_.SwitchSteeringPanelTo(ControllerMode::DIGITAL, a);
        if (a == AccelerationMode::AUTO) {
            // The played flag is saved as soon as the helper appears, so it is shown for one race
            // and not again.
            if (!SaveGameManager::getPlayedAutoAccTutorial()) {
                p.show(HudObj::Panel_Auto_Acc_Helper, true);
                SaveGameManager::savePlayedAutoAccTutorial(true);
            }
        } else if (!SaveGameManager::getPlayedTutorial()) {
            SaveGameManager::savePlayedTutorial(true);
        }
    } else if (steering == "TOUCH") {
        hud_.SwitchSteeringPanelTo(ControllerMode::DIGITAL, a);
    } else if (steering == "WHEEL") {
        hud_.SwitchSteeringPanelTo(ControllerMode::WHEEL, a);
    }
    refreshOptionLabels();
}

void RaceFlow::brakeReminder() {
    const int crashed = GameStateManager::timesCrashed;
    const int freq = GameStateManager::BRAKE_REMINDER_FREQUENCY;
    // The test freq <= 0 has to stand before the modulo, which would otherwise divide by zero.
    // With one crash, an unused brake and a frequency of 3, 1 % 3 is 1 and the reminder shows;
    // with a frequency of 1, 1 % 1 is 0 and it does not.
    if (crashed > 1 || GameStateManager::timesBrakePressed != 0 || freq <= 0 || crashed % freq != 1) return;
    HudObj panel = HudObj::Panel_Dont_Forget_Brakes_Right;
    if (GameStateManager::accelerationMode == AccelerationMode::AUTO) panel = HudObj::Panel_Dont_Forget_Brakes_Middle;
    else if (GameStateManager::controllerMode == ControllerMode::ANALOG) panel = HudObj::Panel_Dont_Forget_Brakes_Left;
    hud_.panels().blinkDontForgetBrakes(panel);
    GameStateManager::BRAKE_REMINDER_FREQUENCY += 1;
}

// Either setting is enough to show the selektor button; the siren button also needs a daily race
// or a police car. Called at the race start and again when the options close, since both flags may
// have changed there.
void RaceFlow::setupFlashAndSirenButtons() {
    HudPanels& p = hud_.panels();
    const bool either = GameStateManager::hornEnabled || GameStateManager::selektorEnabled;
    p.show(HudObj::Button_Selektor, either);
    const bool sirenCar = GameStateManager::gameMode == GameMode::DAILY || GameStateManager::drivesPoliceCar();
    p.show(HudObj::Button_Siren, either && sirenCar);
}

Routine RaceFlow::countdown() {
    HudPanels& p = hud_.panels();
    // STARTING keeps the back key without effect, as backKey acts in RUNNING and FINISHED alone.
    // Traffic is polled every 0.1 s, and the screen stays black until it is ready.
    GameStateManager::gameState = GameState::STARTING;
    while (!Globals::trafficWarmedUp) co_await waitSeconds(0.1);
    p.fadeBlackOut(1.75f);
    co_await waitSeconds(0.2);
    for (const char* n : {"3", "2", "1"}) {
        p.setCountdown(n);
        co_await waitSeconds(0.5);
    }
    // The go text comes 1.7 s after the traffic is ready (0.2 + 3 × 0.5). The race counts as
    // RUNNING from this moment; the label stays another 0.7 s, and the replay and the police
    // activation wait for it to go.
    p.setCountdown(LocalizeAtlas::getGoLabel());
    GameStateManager::gameState = GameState::RUNNING;
    p.show(HudObj::Panel_HUD_Left, true);
    p.show(HudObj::Panel_HUD_Right, true);
    hud_.setupHUDForGameMode();
    co_await waitSeconds(0.7);
    p.show(HudObj::Countdown, false);
    replay_.start();
    if (GameStateManager::gameMode == GameMode::POLICE) hud_.police().startActivation();
    Globals::canHideFlares = true;
}

// ---- back key and background ----

void RaceFlow::backKey() {
    // Picks the first that applies: an open dialog's handler, the main menu once the game-over
    // buttons are up, then the pause menu. During the start countdown the key does nothing.
    const GameState s = GameStateManager::gameState;
    if (s != GameState::RUNNING && s != GameState::FINISHED) return;
    if (!HUDManager::closeDialogCallback.empty()) {
        // The name is taken out and cleared before the call, so a handler that opens another
        // dialog can register its own name without having it wiped afterwards.
        const std::string handler = std::move(HUDManager::closeDialogCallback);
        HUDManager::closeDialogCallback.clear();
        hud_.callHandler(handler);
    } else if (hud_.lastButtonSetPlayed) {
        hud_.mainMenuPressed();
    } else if (exitButtonReady) {
        pausePressed();
        // Holds back further presses while the menu slides or the resume countdown runs. pause()
        // sets the flag again once the game stands still, and resumeCountdown does so at its end.
        exitButtonReady = false;
    }
}

void RaceFlow::applicationPaused(bool toBackground) {
    if (toBackground) {
        hud_.earnings().creditOnce();  // a game-over table in progress keeps its cash
        gameOverSave_.reset();         // and what waits to be written goes now
        // A running race drops straight into the pause menu without animation. Coming back to the
        // foreground does not resume it; the player has to do that from the menu.
        if (GameStateManager::gameState == GameState::RUNNING && !hud_.paused) {
            moveInFast();
            if (hud_.soundManager) {
                hud_.soundManager->stopAllSounds();
                hud_.soundManager->stopMusic();
            }
        }
    } else {
        hud_.world().host().setScreenSleepAllowed(false);
    }
}

void RaceFlow::applicationQuit() { hud_.earnings().creditOnce(); }

// ---- pause menu ----

void RaceFlow::pausePressed() {
    // Pressing again while paused closes the menu. With no menu open there is nothing to close:
    // this is the case in the speed tutorial and also during the resume countdown, since moveOut
    // sets curMenu to -1 at once while paused stays true. Without that test a second press would
    // start a second countdown, and its pause() call would toggle the game back to a standstill.
    if (hud_.paused) {
        if (curMenu != -1) moveOut();
        return;
    }
    if (curMenu != -1) return;  // the menu is still arriving
    if (timedMode() && hud_.curTime < 1) return;
    moveIn();
}

// The game keeps running while the menu slides in and stops when the slide ends. curMenu is set at
// once, so a press in between is ignored. The callback checks paused because moveInFast may have
// stopped the game during the slide, and pause() is a toggle.
void RaceFlow::moveIn() {
    HudPanels& p = hud_.panels();
    p.show(HudObj::Panel_Buttons, true);
    if (hud_.soundManager) hud_.soundManager->fadeOutAll(0.35f);
    p.fadeBlackIn(0.35f);
    p.slideHorizontal(HudObj::Panel_Buttons, hud_.menuDiff, 0.35f, [this] {
        if (!hud_.paused) pause(true);
    });
    p.show(HudObj::PanelHUD, false);
    curMenu = 0;
}

// Puts the buttons panel and the fader directly where moveIn would bring them by animation. If the
// menu is already on its way, curMenu is not -1 and just the pause itself is made up for; adding
// menuDiff again would push the panel too far.
void RaceFlow::moveInFast() {
    HudPanels& p = hud_.panels();
    replay_.pause();
    if (curMenu == -1) {
        p.show(HudObj::Panel_Buttons, true);
        p.setX(HudObj::Panel_Buttons, p.x(HudObj::Panel_Buttons) + hud_.menuDiff);
        p.show(HudObj::Sprite_Black_Fader, true);
        p.setAlpha(HudObj::Sprite_Black_Fader, 0.75f);
        p.show(HudObj::PanelHUD, false);
        curMenu = 0;
    }
    if (!hud_.paused) pause(true);
}

// Accepted from the buttons page alone, so a double tap cannot slide the panels twice. The slides
// are relative and have to cancel out over a visit: the buttons panel moves +menuDiff in moveIn
// and -menuDiff here, the options panel -menuDiff here and +menuDiff in moveOut.
void RaceFlow::optionsPressed() {
    if (curMenu != 0) return;
    HudPanels& p = hud_.panels();
    curMenu = 1;
    p.show(HudObj::Panel_Options, true);
    if (GameObject* o = hud_.world().find("OptionsSliderManager")) o->sendMessage("initSliders");
    refreshOptionLabels();
    p.slideHorizontal(HudObj::Panel_Options, -hud_.menuDiff, 0.3f);
    p.slideHorizontal(HudObj::Panel_Buttons, -hud_.menuDiff, 0.3f, {}, false);
}

void RaceFlow::optionsOKPressed() {
    if (curMenu != 1) return;
    if (hud_.soundManager) hud_.soundManager->stopAllSounds();
    moveOut();
}

// Closes whichever page is open and starts the resume countdown; from the options it goes straight
// back to the race, not to the buttons page. Settings are saved on this path and not while they
// are being changed.
void RaceFlow::moveOut() {
    HudPanels& p = hud_.panels();
    startResumeCountdown(true);
    p.fadeBlackOut(0.35f);
    if (curMenu == 1) {
        p.slideHorizontal(HudObj::Panel_Options, hud_.menuDiff, 0.3f);
        SaveGameManager::saveSoundVolume(SoundManager::soundVolume);
        SaveGameManager::saveMusicVolume(SoundManager::musicVolume);
        SaveGameManager::saveSteeringMode(steeringName(GameStateManager::controllerMode));
        SaveGameManager::saveAccelerationMode(GameStateManager::accelerationMode == AccelerationMode::AUTO ? "AUTO" : "MANUAL");
        // The checkboxes are the source of the new values; if one is not found, the old flag stays
        // and is saved again. The buttons are set up after that, from the updated flags.
        if (UiToggle* c = p.toggle(HudObj::Checkbox_Horn)) GameStateManager::hornEnabled = c->value();
        if (UiToggle* c = p.toggle(HudObj::Checkbox_Headlamp)) GameStateManager::selektorEnabled = c->value();
        SecureSaveGameManager::saveHornEnabled(GameStateManager::hornEnabled);
        SecureSaveGameManager::saveSelektorEnabled(GameStateManager::selektorEnabled);
        setupFlashAndSirenButtons();
        hud_.world().host().setScreenSleepAllowed(false);
    } else if (curMenu == 0) {
        p.slideHorizontal(HudObj::Panel_Buttons, -hud_.menuDiff, 0.35f);
    }
    curMenu = -1;
}

// A toggle: the argument is not used, and a second call resumes the game. Callers that want to
// stop the game therefore test hud_.paused first, while resumeCountdown relies on the toggle to
// set time running. The flag and the time scale are flipped each by its own state, so code that
// changes one must change the other.
void RaceFlow::pause(bool) {
    Time& t = hud_.world().time();
    hud_.paused = !hud_.paused;
    t.timeScale = t.timeScale >= 1 ? PAUSED_TIME_SCALE : 1;
    if (hud_.paused) exitButtonReady = true;
}

// Sets the paused state instead of toggling it, so it gives the same result whether or not the
// game was already paused.
void RaceFlow::forcePause(bool) {
    hud_.paused = true;
    hud_.world().time().timeScale = PAUSED_TIME_SCALE;
    exitButtonReady = true;
}

void RaceFlow::startResumeCountdown(bool fadeInMusic) { hud_.startRoutine(resumeCountdown(fadeInMusic)); }

// Runs on real time: the game is paused until its go text.
Routine RaceFlow::resumeCountdown(bool fadeInMusic) {
    HudPanels& p = hud_.panels();
    p.setCountdown("3");
    co_await waitRealSeconds(0.5);
    p.setCountdown("2");
    // Half a second has passed by now, longer than the 0.35 s or 0.3 s the panels need to slide
    // out, so they are hidden when already off their place.
    p.show(HudObj::Panel_Buttons, false);
    p.show(HudObj::Panel_Options, false);
    co_await waitRealSeconds(0.5);
    p.setCountdown("1");
    co_await waitRealSeconds(0.5);
    p.setCountdown(LocalizeAtlas::getGoLabel());
    // The toggle that sets time running again, 1.5 s after the countdown began. The HUD and the
    // controls are restored right after it, for the mode and settings now in force.
    pause(true);
    p.show(HudObj::PanelHUD, true);
    hud_.setupHUDForGameMode();
    hud_.SwitchSteeringPanelTo(GameStateManager::controllerMode, GameStateManager::accelerationMode);
    if (hud_.soundManager) {
        // Mirrors how the sound was faded: moveIn fades out everything, the speed tutorial and the
        // daily continue just the sounds, so their music is left alone here.
        if (fadeInMusic) hud_.soundManager->fadeInAll(0.35f);
        else hud_.soundManager->fadeInAllSounds(0.35f);
    }
    co_await waitRealSeconds(0.7);
    p.show(HudObj::Countdown, false);
    replay_.resume();
    exitButtonReady = true;
}

// Tilt → buttons → wheel → tilt; the controls on screen change with it.
void RaceFlow::steeringTypePressed() {
    const ControllerMode m = GameStateManager::controllerMode;
    const ControllerMode next = m == ControllerMode::ANALOG    ? ControllerMode::DIGITAL
                                : m == ControllerMode::DIGITAL ? ControllerMode::WHEEL
                                                               : ControllerMode::ANALOG;
    // The acceleration mode is passed on unchanged, since one call sets up the panel for both
    // settings.
    hud_.SwitchSteeringPanelTo(next, GameStateManager::accelerationMode);
    refreshOptionLabels();
}

void RaceFlow::accelerationTypePressed() {
    const AccelerationMode a = GameStateManager::accelerationMode;
    hud_.SwitchSteeringPanelTo(GameStateManager::controllerMode,
                               a == AccelerationMode::MANUAL ? AccelerationMode::AUTO : AccelerationMode::MANUAL);
    refreshOptionLabels();
}

void RaceFlow::refreshOptionLabels() {
    HudPanels& p = hud_.panels();
    const ControllerMode m = GameStateManager::controllerMode;
    const std::string s = m == ControllerMode::ANALOG    ? LocalizeAtlas::getTiltLabel()
                          : m == ControllerMode::DIGITAL ? LocalizeAtlas::getTouchLabel()
                                                         : LocalizeAtlas::getWheelLabel();
    p.setText(HudObj::Label_Steering_Type, s);
    const std::string a = GameStateManager::accelerationMode == AccelerationMode::AUTO ? LocalizeAtlas::getAutoLabel()
                                                                                       : LocalizeAtlas::getManualLabel();
    p.setText(HudObj::Label_Acceleration_Type, a);
}

// ---- speed tutorial ----

void RaceFlow::showSpeedTutorial() {
    hud_.panels().show(HudObj::Panel_Tutorial_Speed, true);
    SaveGameManager::savePlayedSpeedTutorial(true);
    if (hud_.soundManager) hud_.soundManager->fadeOutAllSounds(0.35f);
    hud_.startRoutine(speedTutorialPause());
    HUDManager::closeDialogCallback = "tutorialSpeedContinuePressed";
}

Routine RaceFlow::speedTutorialPause() {
    co_await waitSeconds(0.35);
    // The wait matches the 0.35 s sound fade. Something else, such as the app going to the
    // background, may have paused the game meanwhile, and a toggle would then resume it.
    if (!hud_.paused) pause(true);
}

void RaceFlow::tutorialSpeedContinuePressed() {
    startResumeCountdown(false);
    hud_.panels().show(HudObj::Panel_Tutorial_Speed, false);
    // The HUD stays hidden during the countdown; resumeCountdown shows it again at the go text.
    hud_.panels().show(HudObj::PanelHUD, false);
    HUDManager::closeDialogCallback.clear();
}

// ---- end of the run ----

void RaceFlow::endRun(bool crashEnded) {
    // Lets the run end once: a second call, for instance during the delay after a crash, does
    // nothing. A crash leaves the scene visible for GAME_OVER_DELAY and takes away the pause
    // button and the back key's pause; other endings go to the game-over screen at once.
    if (gameOverStarted_) return;
    gameOverStarted_ = true;
    GameStateManager::gameState = GameState::FINISHED;
    if (crashEnded) {
        hud_.panels().show(HudObj::Pause_Button, false);
        exitButtonReady = false;
        hud_.startRoutine(afterCrash());
    } else {
        hud_.panels().show(HudObj::PanelHUD, false);
        playGameOverScreen();
    }
}

Routine RaceFlow::afterCrash() {
    co_await waitSeconds(GAME_OVER_DELAY);
    playGameOverScreen();
}

void RaceFlow::playGameOverScreen() {
    HudPanels& p = hud_.panels();
    // Opens the batch that holds the play counts back until setNewScore closes it, after the 0.35
    // s slide. applicationPaused can close it earlier, so the counts are not lost if the app is
    // left in between.
    gameOverSave_.emplace();
    SaveGameManager::incrementTimesPlayed();
    SaveGameManager::incrementTimesPlayedAfter_2_4();
    p.show(HudObj::Panel_GameOver, true);
    hud_.hideControls();
    p.show(HudObj::Sprite_HighScoreStamp, false);
    p.show(HudObj::WatchAndShare_Button, false);
    if (!p.shown(HudObj::Sprite_Black_Fader)) p.fadeBlackIn(0.35f);
    // The score has to be final before the slide ends, because setNewScore then compares it with
    // the best one.
    hud_.scoring().finalizeScore();
    if (hud_.soundManager) hud_.soundManager->fadeOutAllSounds(0.35f);
    p.moveTo(HudObj::Panel_GameOver, {0, 15, 0}, 0.35f, [this] { setNewScore(); });
    p.show(HudObj::PanelHUD, false);
}

void RaceFlow::setNewScore() {
    const GameMode mode = GameStateManager::gameMode;
    HudPanels& p = hud_.panels();
    // Relax mode has no earnings table and no best score: the batch is closed and the buttons come
    // at once.
    if (mode == GameMode::RELAX) {
        gameOverSave_.reset();
        showGameOverButtons();
        return;
    }
    if (mode == GameMode::POLICE) {
        p.show(HudObj::Sprite_no_crash_green, !GameStateManager::crashedOnce);
        p.show(HudObj::Sprite_no_crash_red, GameStateManager::crashedOnce);
    }
    bool best = false;
    {
        SaveBatch together;  // the run's cash and its best score reach the disk in one write
        hud_.earnings().start();
        replay_.reportRun();
        // The mode test comes first, so a daily run does not reach saveIfBestScore and cannot
        // replace the best score.
        best = mode != GameMode::DAILY && hud_.scoring().saveIfBestScore();
    }
    gameOverSave_.reset();  // with the play counts
    // A new best score leaves here with its stamp, so the forced pause and the video offer below
    // do not happen in that case.
    if (best) {
        p.show(HudObj::Sprite_HighScoreStamp, true);
        return;
    }
    forcePause(true);
    p.show(HudObj::Sprite_HighScoreStamp, false);
    if (shouldShowVideoOffer && videoReady(false)) {
        p.slideHorizontal(HudObj::panel_video_offer, 800, 0.3f);
        // Reset when the offer is shown, not when it falls due. If no video is ready the total
        // stays above 2, and the next race that is not daily tries again. videoOfferShown_ then
        // keeps showGameOverButtons from adding its own 500 offer.
        GameStateManager::timesGamePlayedAfterVideoOffer = 0;
        videoOfferShown_ = true;
    }
}

// Ends the replay, brings in the buttons that lead out of the race and shows the cash total. After
// a daily run there is just the main menu button, with no replay or garage.
void RaceFlow::showGameOverButtons() {
    HudPanels& p = hud_.panels();
    const bool daily = GameStateManager::gameMode == GameMode::DAILY;
    replay_.stop();
    replay_.offerShare();
    if (daily) {
        p.show(HudObj::MainMenu_Button_AfterGame, true);
        p.moveTo(HudObj::MainMenu_Button_AfterGame, {0, -200, 0}, 0.35f);
    } else {
        for (HudObj o : {HudObj::MainMenu_Button_AfterGame, HudObj::Garage_Button, HudObj::PlayAgain_Button})
            p.show(o, true);
        p.moveTo(HudObj::MainMenu_Button_AfterGame, {-200, -300, 0}, 0.35f);
        p.moveTo(HudObj::Garage_Button, {GARAGE_BUTTON_GAMEOVER_POS, -300, 0}, 0.35f);
        p.moveTo(HudObj::PlayAgain_Button, {200, -300, 0}, 0.35f);
    }
    std::string buf;
    buf = formatGrouped(int64_t(SaveGameManager::getTotalMoney()));
    p.setText(HudObj::Label_Top_Right_Money, buf);
    p.show(HudObj::Panel_Top_Right_Money, true);
    // Where the mode screen showed its cash panel; a race started without it keeps the panel's place.
    if (GameStateManager::money_top_right_panel_x != 0 || GameStateManager::money_top_right_panel_y != 0)
        p.moveTo(HudObj::Panel_Top_Right_Money,
                 {GameStateManager::money_top_right_panel_x, GameStateManager::money_top_right_panel_y, 0}, 0.7f);
    // Offered on even race counts since the app started: not after the first race (1 % 2 is 1),
    // but after the second (2 % 2 is 0), provided the larger offer was not shown and a video is
    // ready.
    if (Globals::timesGamePlayedSinceStart % 2 == 0 && !videoOfferShown_ && videoReady(false)) {
        shouldPlayWatch500 = true;
        p.slideVertical(HudObj::Panel_TOTAL_MONEY, 75, 0.5f);
        p.slideHorizontal(HudObj::N500_Button_AfterGame, -1080, 0.6f);
    }
    // From here on the back key leads to the main menu.
    hud_.lastButtonSetPlayed = true;
}

// ---- daily continue and rewarded videos ----

bool RaceFlow::videoReady(bool forDailyContinue) const {
    // Without a video service the answer is false, so no offer depends on one being present.
    RewardedVideoService* v = hud_.world().service<RewardedVideoService>();
    return v && v->isVideoReady(true, forDailyContinue);
}

void RaceFlow::showDailyContinue() {
    HudPanels& p = hud_.panels();
    replay_.pause();
    // Marks the continue as used when it is offered, whatever the player then chooses.
    hud_.dailyContinuedOnce = true;
    GameStateManager::gameState = GameState::FINISHED;
    p.show(HudObj::PanelHUD, false);
    hud_.hideControls();
    p.show(HudObj::Panel_Daily_Continue, true);
    // Time stops when the panel has arrived. From then on the back key counts as turning the offer
    // down.
    p.moveTo(HudObj::Panel_Daily_Continue, {0, 15, 0}, 0.35f, [this] {
        if (!hud_.paused) pause(true);
        HUDManager::closeDialogCallback = "dailyContinueRejected";
    });
    p.fadeBlackIn(0.35f);
    if (hud_.soundManager) hud_.soundManager->fadeOutAllSounds(0.35f);
}

void RaceFlow::dailyContinueAccepted() {
    // Cleared so that a later video pays money in adEnded instead of continuing the race again.
    shouldRewardContinue = false;
    GameStateManager::gameState = GameState::RUNNING;
    hud_.panels().fadeBlackOut(0.35f);
    startResumeCountdown(false);
    hud_.panels().show(HudObj::Panel_Daily_Continue, false);
    hud_.SwitchSteeringPanelTo(GameStateManager::controllerMode, GameStateManager::accelerationMode);
    HUDManager::closeDialogCallback.clear();
    // The race goes on with half of the 100 that raceStart gives. The game stays paused until the
    // countdown toggles it.
    hud_.curTime = 50;
    replay_.resume();
}

void RaceFlow::dailyContinueRejected() {
    shouldRewardContinue = false;
    hud_.panels().show(HudObj::PanelHUD, false);
    hud_.panels().show(HudObj::Panel_Daily_Continue, false);
    // Time and the paused flag are set directly, since there is no countdown here and a toggle
    // would depend on the state before. endRun then goes to the game-over screen without the crash
    // delay.
    hud_.world().time().timeScale = 1;
    hud_.paused = false;
    endRun(false);
    HUDManager::closeDialogCallback.clear();
}

void RaceFlow::watchVideoPressed() {
    hud_.panels().setButtonEnabled(HudObj::panel_video_offer, false);
    hud_.panels().setText(HudObj::Label_Watch_Offer, LocalizeAtlas::getWaitingLabel());
    // Tells adEnded which offer to settle: false slides the offer panel away, true ticks the 500
    // button. The button is disabled first, so a second tap cannot ask for another video.
    watching500_ = false;
    if (RewardedVideoService* v = hud_.world().service<RewardedVideoService>()) v->showVideo(true, &hud_.gameObject());
    if (hud_.soundManager) hud_.soundManager->fadeOutMusic(0.5f);
}

void RaceFlow::watchVideo500Pressed() {
    hud_.panels().setButtonEnabled(HudObj::N500_Button_AfterGame, false);
    watching500_ = true;
    if (RewardedVideoService* v = hud_.world().service<RewardedVideoService>()) v->showVideo(true, &hud_.gameObject());
    if (hud_.soundManager) hud_.soundManager->fadeOutMusic(0.5f);
}

void RaceFlow::watchVideoDailyContinuePressed() {
    // Has adEnded answer a fully watched video with the continue instead of cash.
    shouldRewardContinue = true;
    hud_.panels().setButtonEnabled(HudObj::Daily_Continue_Button, false);
    if (RewardedVideoService* v = hud_.world().service<RewardedVideoService>()) v->showVideo(true, &hud_.gameObject());
    if (hud_.soundManager) hud_.soundManager->fadeOutMusic(0.5f);
}

// Settles a finished video. One that was cut short gives no reward and starts the poll that
// enables the buttons again; a full one either continues the daily race or pays 500. The continue
// is tested first, so it does not pay cash as well. The music returns in each case.
void RaceFlow::adEnded(bool isWatchedFull) {
    HudPanels& p = hud_.panels();
    if (!isWatchedFull) {
        showDialog(LocalizeAtlas::getVideoNoRewardLabel());
        // One poll at a time is enough, as it enables the buttons of all three offers.
        if (!pollRunning_) hud_.startRoutine(availabilityPoll());
    } else if (shouldRewardContinue && GameStateManager::gameMode == GameMode::DAILY) {
        dailyContinueAccepted();
    } else {
        showDialog(LocalizeAtlas::getRewardLabel(500));
        SaveGameManager::increaseTotalMoney(500);
        std::string buf;
        // Read back after the payment, so the label shows the new total.
        buf = formatGrouped(int64_t(SaveGameManager::getTotalMoney()));
        p.setText(HudObj::Label_Top_Right_Money, buf);
        if (watching500_) p.show(HudObj::Sprite_check_for_500, true);
        else p.slideHorizontal(HudObj::panel_video_offer, -800, 0.3f);
    }
    if (hud_.soundManager) hud_.soundManager->fadeInMusic(0.5f);
}

// Shared by the video results and the share message. Raises the modal level and hands the back key
// to videoRewardBackPressed, which undoes both.
void RaceFlow::showDialog(const std::string& text) {
    HudPanels& p = hud_.panels();
    p.setText(HudObj::Label_Video_Reward, text);
    p.show(HudObj::Panel_Video_Reward, true);
    p.show(HudObj::Sprite_Black_Fader, true);
    p.setModalLevel(HUDManager::MODAL_LEVEL_2);
    HUDManager::closeDialogCallback = "videoRewardBackPressed";
}

// The text that share() returns is shown in the same dialog as the video results.
void RaceFlow::watchAndSharePressed() { showDialog(replay_.share()); }

void RaceFlow::videoRewardBackPressed() {
    hud_.panels().setModalLevel(HUDManager::MODAL_LEVEL_1);
    hud_.panels().show(HudObj::Panel_Video_Reward, false);
    HUDManager::closeDialogCallback.clear();
}

// Asks once a second on real time, because the game may be paused behind the panels. There is no
// limit to the tries. shouldRewardContinue is read anew in each round, so the question follows the
// offer that is current. The flag is cleared after the loop, so a later failed video can start a
// new poll.
Routine RaceFlow::availabilityPoll() {
    pollRunning_ = true;
    while (!videoReady(shouldRewardContinue)) co_await waitRealSeconds(1);
    pollRunning_ = false;
    HudPanels& p = hud_.panels();
    for (HudObj o : {HudObj::N500_Button_AfterGame, HudObj::panel_video_offer, HudObj::Daily_Continue_Button})
        p.setButtonEnabled(o, true);
    p.setText(HudObj::Label_Watch_Offer, LocalizeAtlas::getWatchLabel());
}

// ---- leaving ----

void RaceFlow::leave(const char* menuToLoad) {
    // Every way out passes through the menu_loader scene, with menuToLoad naming the real
    // destination. Time has to run normally again first, as the race may be left while paused.
    World& w = hud_.world();
    replay_.stop();
    w.time().timeScale = 1;
    hud_.paused = false;
    GameStateManager::menuToLoad = menuToLoad;
    if (GameStateManager::menuToLoad == "menu") GameStateManager::isBackFromGame = true;
    // A restart keeps the screen awake, as raceStart would forbid sleep again anyway.
    if (GameStateManager::menuToLoad != "restart") w.host().setScreenSleepAllowed(true);
    w.scenes().loadScene("menu_loader");
}

}  // namespace cc
