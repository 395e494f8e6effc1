/*
 * Serves as the one component that buttons and other objects call during a race, and hands most of
 * the work to six helpers it owns: panels, scoring, mode rules, police chase, earnings and flow.
 * awake() binds the handler names, and start() finds the scene objects and begins the race if the
 * panels exist. From then on fixedUpdate() drives rules, scoring and texts, while update() reads
 * the keys. The steering panels, the horn and the siren are handled here directly, through the
 * car, the SoundManager and the ambulance controller.
 */
#include "race/hud_manager.h"

#include <cstdio>

#include "audio/sound_manager.h"
#include "car/ambulance_controller.h"
#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/number_format.h"
#include "race/earnings_table.h"
#include "race/hud_panels.h"
#include "race/hud_scoring.h"
#include "race/mode_rules.h"
#include "race/police_chase.h"
#include "race/race_flow.h"

namespace cc {

// The helpers receive *this while the HUD is still being built, so their constructors must not use
// its later members. Those members are initialised from the helpers' own fields. C++ follows the
// declaration order in the class, whatever order is written here, so the helper pointers have to
// be declared ahead of everything that reads through them.
HUDManager::HUDManager()
    : panels_(std::make_unique<HudPanels>(*this)),
      scoring_(std::make_unique<HudScoring>(*this)),
      modeRules_(std::make_unique<ModeRules>(*this)),
      police_(std::make_unique<PoliceChase>(*this)),
      earnings_(std::make_unique<EarningsTable>(*this)),
      flow_(std::make_unique<RaceFlow>(*this)),
      carPosX(scoring_->carPosX),
      maxSpeedReached(scoring_->maxSpeedReached),
      curOvertakeSpeeds(scoring_->curOvertakeSpeeds),
      curOverTakeCombos(scoring_->curOverTakeCombos),
      maxOverTakeCombos(scoring_->maxOverTakeCombos),
      comboTimer(scoring_->comboTimer),
      curTopSpeedTimer(scoring_->curTopSpeedTimer),
      curOppositeTimer(scoring_->curOppositeTimer),
      curScoreModifier(scoring_->curScoreModifier),
      topSpeedIndicatorActive(scoring_->topSpeedIndicatorActive),
      oppositeIndicatorActive(scoring_->oppositeIndicatorActive),
      comboIndicatorActive(scoring_->comboIndicatorActive),
      isWowing(scoring_->isWowing),
      curWowingPosX(scoring_->curWowingPosX),
      curWowTextNo(scoring_->curWowTextNo),
      finalizedScore(scoring_->finalizedScore),
      spriteComboBackgroundWidth(scoring_->spriteComboBackgroundWidth),
      noGasPressedTimer(modeRules_->noGasPressedTimer),
      closeChaseIndicatorActive(police_->closeChaseIndicatorActive),
      aiDistance(police_->aiDistance),
      curCloseChaseTime(police_->curCloseChaseTime),
      isChaseEffectActive(police_->isChaseEffectActive),
      upArrowActive(police_->upArrowActive),
      downArrowActive(police_->downArrowActive),
      MONEY_PER_MILES(earnings_->MONEY_PER_MILES),
      MONEY_PER_OVERTAKE(earnings_->MONEY_PER_OVERTAKE),
      MONEY_PER_SPEED(earnings_->MONEY_PER_SPEED),
      MONEY_PER_OPPOSITE(earnings_->MONEY_PER_OPPOSITE),
      MONEY_PER_CLOSE_CHASE(earnings_->MONEY_PER_CLOSE_CHASE),
      MONEY_NO_CRASH_BONUS(earnings_->MONEY_NO_CRASH_BONUS),
      curMenu(flow_->curMenu),
      exitButtonReady(flow_->exitButtonReady),
      shouldRewardContinue(flow_->shouldRewardContinue),
      shouldShowVideoOffer(flow_->shouldShowVideoOffer),
      shouldPlayWatch500(flow_->shouldPlayWatch500),
      GARAGE_BUTTON_GAMEOVER_POS(flow_->GARAGE_BUTTON_GAMEOVER_POS),
      lensAlphaUp(panels_->lensAlphaUp),
      newLensAlpha(panels_->newLensAlpha),
      lensChangeSpeed(panels_->lensChangeSpeed) {}

// Defined here, where the helper headers are included, because unique_ptr needs the complete types
// to delete them.
HUDManager::~HUDManager() = default;

// slideDiff is what slideAmount has beyond the normal 600, so the two change together: 641 goes
// with 41.
void HUDManager::applyLayout() {
    slideAmount = isPhoneX ? 641 : 600;
    slideDiff = isPhoneX ? 41 : 0;
}

// Handlers are bound here rather than in start(), so messages by name can already arrive while
// other components start. The five sprite pointers are filled before switchAISprite() runs, and
// are looked up in POLICE alone.
void HUDManager::awake() {
    applyLayout();
    bindHandlers();
    if (GameStateManager::gameMode == GameMode::POLICE) {
        static constexpr const char* kSprites[5] = {"Sprite_aiCar1", "Sprite_aiCar2", "Sprite_aiCar3", "Sprite_aiCar4",
                                                    "Sprite_aiCar5"};
        for (int i = 0; i < 5; ++i) sprite_aiCars[i] = world().find(kSprites[i]);
        switchAISprite();
    }
}

void HUDManager::start() {
    World& w = world();
    // The control panels; scenes built before the HUD layout use the field names.
    auto findEither = [&w](const char* name, const char* field) {
        GameObject* o = w.find(name);
        return o ? o : w.find(field);
    };
    analogSteerPanel = findEither("Panel_AnalogSteer", "analogSteerPanel");
    button_brakeForAutoAccAnalog = findEither("Button_BrakeForAutoAccAnalog", "button_brakeForAutoAccAnalog");
    digitalSteerPanel = findEither("Panel_DigitalSteer", "digitalSteerPanel");
    digitalGasBrakePanel = findEither("Panel_DigitalGasBrake", "digitalGasBrakePanel");
    digitalSteerAutoAccPanel = findEither("Panel_DigitalSteerAutoAcc", "digitalSteerAutoAccPanel");
    button_brakeForAutoAccDigital = findEither("Button_BrakeForAutoAccDigital", "button_brakeForAutoAccDigital");
    wheelSteerPanel = findEither("Panel_WheelSteer", "wheelSteerPanel");
    if (GameObject* s = w.find("SoundManager")) soundManager = s->getComponent<SoundManager>();
    // Called for its side effect: it fills carMover, which the ambulance lookup below falls back
    // on.
    car();
    // The controller may sit above the object tagged "body" or below the car, so the parents are
    // searched first and the car's children second. It stays null if neither has one, and
    // setSiren() allows for that.
    if (GameObject* body = w.findWithTag("body")) ambulanceController = body->getComponentInParent<AmbulanceController>();
    if (!ambulanceController && carMover) ambulanceController = carMover->getComponentInChildren<AmbulanceController>();
    // Comes after the lookups above and before raceStart(), so the chase is bound by the time the
    // race begins.
    police_->bind();
    // A HUDManager without its panels (a scene built to test another subsystem) only answers calls.
    if (panels_->findAll()) flow_->raceStart();
}

// Looks the car up on first use and keeps the pointer. While none is found the search is repeated
// on each call, so a car created after the HUD is still picked up. Callers must handle null.
CarMover* HUDManager::car() {
    if (!carMover)
        if (GameObject* body = world().findWithTag("body")) carMover = body->getComponent<CarMover>();
    return carMover;
}

// The order within a step matters: the speed is read first, then the mode rules run, then scoring,
// and the texts come last so they show this step's values. Without a HUD nothing here runs.
void HUDManager::fixedUpdate() {
    if (!panels_->hasHud()) return;
    const float dt = time().deltaTime;
    const float now = float(time().realtimeSinceStartup);
    // Taken from the real-time clock and not from dt, so it does not depend on the length of the
    // game's step.
    realDeltaTime = now - lastRealTime;
    lastRealTime = now;
    canUpdateGUITextsTimer += dt;
    // Limits how often the labels are rebuilt. With steps of 0.02 s the timer passes 0.15 on the
    // eighth step, at 0.16. The flag then stays up until a RUNNING step uses it, so the texts
    // refresh promptly after a pause.
    if (canUpdateGUITextsTimer > 0.15f) {
        canUpdateGUITexts = true;
        canUpdateGUITextsTimer = 0;
    }
    if (GameStateManager::gameState == GameState::RUNNING) {
        // Without a car the last speed is kept.
        if (CarMover* c = car()) speed = c->getSpeed();
        modeRules_->step(dt);
        const GameMode m = GameStateManager::gameMode;
        // The state is tested again because the mode rules may have ended the race a moment ago,
        // and a finished race must not score further.
        if (GameStateManager::gameState == GameState::RUNNING && (m == GameMode::SPRINT || m == GameMode::TIME_ATTACK))
            scoring_->stepEndlessAndTimed(dt);
        if (canUpdateGUITexts) {
            scoring_->refreshTexts();
            if (ModeRules::traits(m).hasClock) {
                // Time below zero is shown as 0.0, while curTime itself is left alone.
                panels_->setText(HudObj::Value_TimeLeft, formatFixed(curTime < 0 ? 0 : curTime, 1));
            }
            if (m == GameMode::POLICE) {
                panels_->setText(HudObj::Value_Close_Chase_Timer, formatFixed(curCloseChaseTime, 1));
            }
            canUpdateGUITexts = false;
        }
    }
    // Sits outside the RUNNING block, so the pointers and the lens dirt below keep updating in the
    // other game states too.
    if (GameStateManager::gameMode == GameMode::POLICE) police_->updatePointers();
    panels_->stepDirtyLens(dt);
}

void HUDManager::update() {
    if (!panels_->hasHud()) return;
    const InputState& in = world().input();
    // Back is passed on in every game state and the flow decides what it means, whereas the pause
    // key is filtered by pauseKeyPressed().
    if (in.getKeyDown(Key::Back)) flow_->backKey();
    if (in.getKeyDown(Key::Pause)) pauseKeyPressed();
    if (in.getKeyDown(Key::Horn)) hornKeyPressed(true);
    if (in.getKeyUp(Key::Horn)) hornKeyPressed(false);
}

void HUDManager::onApplicationPause(bool pausedNow) {
    if (panels_->hasHud()) flow_->applicationPaused(pausedNow);
}

void HUDManager::onApplicationQuit() { flow_->applicationQuit(); }

// A shutdown can come through here after onApplicationQuit(), so the flow's applicationQuit() has
// to tolerate a second call.
void HUDManager::onDestroy() { flow_->applicationQuit(); }

// ---- controls ----

void HUDManager::gasPressed(bool p) {
    if (CarMover* c = car()) c->setGasPressed(p);
}

void HUDManager::brakePressed(bool p) {
    if (CarMover* c = car()) c->setBrakePressed(p);
    // Counts presses, not releases, and just those made while the race runs. The car is told in
    // either case.
    if (p && GameStateManager::gameState == GameState::RUNNING) GameStateManager::timesBrakePressed += 1;
}

void HUDManager::leftPressed(bool p) {
    if (CarMover* c = car()) c->setLeftPressed(p);
}

void HUDManager::rightPressed(bool p) {
    if (CarMover* c = car()) c->setRightPressed(p);
}

void HUDManager::selektorPressed(bool p) {
    if (CarMover* c = car()) c->turnSelektorOn(p);
}

void HUDManager::pauseKeyPressed() {
    // The key can pause a running race but not resume one, because outside RUNNING it is ignored.
    if (GameStateManager::gameState == GameState::RUNNING) pausePressed();
}

void HUDManager::hornKeyPressed(bool down) {
    if (!soundManager) return;
    // A release is honoured in any state; otherwise a horn held while the game pauses would go on
    // sounding. Starting it needs a running, unpaused race.
    if (!down) soundManager->stopCarHorn();
    else if (GameStateManager::gameState == GameState::RUNNING && !paused) soundManager->playCarHorn();
}

// The one list of steering panels, used both to hide them and to switch between them. A panel left
// out of it would stay on screen through either. Entries may be null when the scene lacks the
// object.
std::array<GameObject*, 7> HUDManager::controlPanels() const {
    return {analogSteerPanel,     button_brakeForAutoAccAnalog, digitalSteerPanel, digitalGasBrakePanel,
            digitalSteerAutoAccPanel, button_brakeForAutoAccDigital, wheelSteerPanel};
}

void HUDManager::hideControls() {
    for (GameObject* p : controlPanels())
        if (p) p->setActive(false);
}

// Picks at most two panels for the chosen pair of modes, shows those and hides the rest. WHEEL
// with AUTO, for example, shows wheelSteerPanel and button_brakeForAutoAccDigital; ANALOG needs
// one panel, so its second slot stays null.
void HUDManager::SwitchSteeringPanelTo(ControllerMode steering, AccelerationMode acceleration) {
    GameObject* shown[2] = {nullptr, nullptr};
    const bool autoAcc = acceleration == AccelerationMode::AUTO;
    switch (steering) {
        case ControllerMode::ANALOG:
            shown[0] = autoAcc ? button_brakeForAutoAccAnalog : analogSteerPanel;
            break;
        case ControllerMode::DIGITAL:
            shown[0] = autoAcc ? digitalSteerAutoAccPanel : digitalSteerPanel;
            shown[1] = autoAcc ? button_brakeForAutoAccDigital : digitalGasBrakePanel;
            break;
        case ControllerMode::WHEEL:
            shown[0] = wheelSteerPanel;
            shown[1] = autoAcc ? button_brakeForAutoAccDigital : digitalGasBrakePanel;
            break;
    }
    for (GameObject* p : controlPanels())
        if (p) p->setActive(p == shown[0] || p == shown[1]);
    // A pedal held during the switch may lose its button and with it the release, so the brake is
    // let go here. The gas is let go for manual acceleration alone; with AUTO it is left as it is.
    // A release does not add to timesBrakePressed.
    brakePressed(false);
    if (!autoAcc) gasPressed(false);
    GameStateManager::controllerMode = steering;
    GameStateManager::accelerationMode = acceleration;
}

// ---- scoring ----

void HUDManager::playWow(float posX, float carSpeed) { scoring_->playWow(posX, carSpeed); }
void HUDManager::breakCombo() { scoring_->breakCombo(); }
void HUDManager::playWowHealth(float posX, float amount, float curHealth) {
    scoring_->playWowHealth(posX, amount, curHealth);
}
void HUDManager::increaseScoreModifier() { scoring_->increaseScoreModifier(); }
void HUDManager::decreaseScoreModifier() { scoring_->decreaseScoreModifier(); }

float HUDManager::decideSpriteComboBackgroundWidth() const { return scoring_->decideSpriteComboBackgroundWidth(); }
void HUDManager::wowStarted(float posX) { scoring_->wowStarted(posX); }
int HUDManager::selectEmptyWowText() { return scoring_->selectEmptyWowText(); }

// ---- presentation ----

void HUDManager::animateThunder() {
    ++thundersShown;
    panels_->animateThunder();
}

// Sets panel visibility from the mode and the current score modifier. It moves nothing, so it can
// be repeated whenever either changes.
void HUDManager::setupHUDForGameMode() {
    HudPanels& p = *panels_;
    const GameMode m = GameStateManager::gameMode;
    // The marks add up: a modifier of 1 lights the first, and 2 or more lights both.
    p.show(HudObj::Sprite_Score_Up_1, curScoreModifier >= 1);
    p.show(HudObj::Sprite_Score_Up_2, curScoreModifier >= 2);
    if (curScoreModifier == 0) {
        p.show(HudObj::Sprite_Score_Up_1, false);
        p.show(HudObj::Sprite_Score_Up_2, false);
    }
    p.show(HudObj::Panel_Time_Left, ModeRules::traits(m).hasClock);
    p.show(HudObj::Panel_Score, m != GameMode::RELAX && m != GameMode::DAILY);
    p.show(HudObj::Panel_Distance, m == GameMode::SPRINT);
    p.show(HudObj::Panel_Cash, m == GameMode::DAILY);
    p.show(HudObj::Label_GameOverMessage, m == GameMode::TIME_ATTACK || m == GameMode::POLICE);
    // Hidden for DAILY but not shown again for other modes, which keep whatever state the panel
    // already has.
    if (m == GameMode::DAILY) p.show(HudObj::Panel_Money_Background, false);
}

void HUDManager::fadeBlackIn(float t) { panels_->fadeBlackIn(t); }
void HUDManager::fadeBlackOut(float t) { panels_->fadeBlackOut(t); }
void HUDManager::setModalLevel(int to) { panels_->setModalLevel(to); }

// ---- police chase ----

void HUDManager::reduceHealth(float posX, float amount, float curHealth) { police_->reduceHealth(posX, amount, curHealth); }
void HUDManager::increaseNeutralizedSuspects() { police_->increaseNeutralizedSuspects(); }
void HUDManager::deactivateSuspectHealthPanel() { police_->deactivateSuspectHealthPanel(); }
void HUDManager::activateSuspectHealthPanel() { police_->activateSuspectHealthPanel(); }
void HUDManager::switchAISprite() { police_->switchAISprite(); }
void HUDManager::resetHealthSlider() { police_->resetHealthSlider(); }
bool HUDManager::isCloseChasing() const { return police_->isCloseChasing(); }

// Flips the siren from the state held by the SoundManager, so without one the button does nothing.
// It works in DAILY or when the player drives a police car. The new state is stored before
// setSiren() applies it to the vehicle and the sound.
void HUDManager::sirenPressed() {
    const bool sirenCar = GameStateManager::gameMode == GameMode::DAILY || GameStateManager::drivesPoliceCar();
    if (!sirenCar || !soundManager) return;
    const bool on = !soundManager->getSirenOn();
    soundManager->setSirenOn(on);
    setSiren(on);
}

void HUDManager::setSiren(bool turnOn) {
    // Done before the sound check, so the vehicle follows the switch even in a scene without a
    // SoundManager. runSiren() further down does need one.
    if (ambulanceController) ambulanceController->setSirenOn(turnOn);
    if (!soundManager) return;
    if (turnOn) {
        soundManager->playOurAmbulanceSiren();
        if (ambulanceController) ambulanceController->runSiren();
    } else {
        soundManager->stopOurAmbulanceSiren();
    }
}

// ---- flow ----

void HUDManager::pausePressed() { flow_->pausePressed(); }
void HUDManager::optionsPressed() { flow_->optionsPressed(); }
void HUDManager::optionsOKPressed() { flow_->optionsOKPressed(); }
void HUDManager::steeringTypePressed() { flow_->steeringTypePressed(); }
void HUDManager::accelerationTypePressed() { flow_->accelerationTypePressed(); }
// Restart, menu and garage share one exit path in the flow and differ in the string that names
// where to go.
void HUDManager::restartPressed() { flow_->leave("restart"); }
void HUDManager::mainMenuPressed() { flow_->leave("menu"); }
void HUDManager::garagePressed() { flow_->leave("carselect_new"); }
void HUDManager::watchVideoPressed() { flow_->watchVideoPressed(); }
void HUDManager::watchVideo500Pressed() { flow_->watchVideo500Pressed(); }
void HUDManager::watchAndSharePressed() { flow_->watchAndSharePressed(); }
void HUDManager::watchVideoDailyContinuePressed() { flow_->watchVideoDailyContinuePressed(); }
void HUDManager::tutorialSpeedContinuePressed() { flow_->tutorialSpeedContinuePressed(); }
// The three helper hints are simply hidden; unlike the tutorial's continue button, they do not go
// through the flow.
void HUDManager::brakeHelperPressed() { panels_->show(HudObj::Panel_Brake_Helper, false); }
void HUDManager::gasHelperPressed() { panels_->show(HudObj::Panel_Gas_Helper, false); }
void HUDManager::autoAccHelperPressed() { panels_->show(HudObj::Panel_Auto_Acc_Helper, false); }
void HUDManager::videoRewardBackPressed() { flow_->videoRewardBackPressed(); }
void HUDManager::dailyContinueAccepted() { flow_->dailyContinueAccepted(); }
void HUDManager::dailyContinueRejected() { flow_->dailyContinueRejected(); }
void HUDManager::adEnded(bool isWatchedFull) { flow_->adEnded(isWatchedFull); }
void HUDManager::pause(bool showBanner) { flow_->pause(showBanner); }
void HUDManager::forcePause(bool showBanner) { flow_->forcePause(showBanner); }
void HUDManager::moveIn() { flow_->moveIn(); }
void HUDManager::moveInFast() { flow_->moveInFast(); }
void HUDManager::moveOut() { flow_->moveOut(); }
void HUDManager::playGameOverScreen() { flow_->playGameOverScreen(); }
void HUDManager::setNewScore() { flow_->setNewScore(); }

// Buttons send their handler as text, so these strings must match the names set on the buttons
// exactly. A new button action needs an entry here as well as its method.
void HUDManager::bindHandlers() {
    bindHandler("pausePressed", [this] { pausePressed(); });
    bindHandler("optionsPressed", [this] { optionsPressed(); });
    bindHandler("optionsOKPressed", [this] { optionsOKPressed(); });
    bindHandler("steeringTypePressed", [this] { steeringTypePressed(); });
    bindHandler("accelerationTypePressed", [this] { accelerationTypePressed(); });
    bindHandler("restartPressed", [this] { restartPressed(); });
    bindHandler("mainMenuPressed", [this] { mainMenuPressed(); });
    bindHandler("garagePressed", [this] { garagePressed(); });
    bindHandler("watchVideoPressed", [this] { watchVideoPressed(); });
    bindHandler("watchVideo500Pressed", [this] { watchVideo500Pressed(); });
    bindHandler("watchAndSharePressed", [this] { watchAndSharePressed(); });
    bindHandler("watchVideoDailyContinuePressed", [this] { watchVideoDailyContinuePressed(); });
    bindHandler("tutorialSpeedContinuePressed", [this] { tutorialSpeedContinuePressed(); });
    bindHandler("brakeHelperPressed", [this] { brakeHelperPressed(); });
    bindHandler("gasHelperPressed", [this] { gasHelperPressed(); });
    bindHandler("autoAccHelperPressed", [this] { autoAccHelperPressed(); });
    bindHandler("videoRewardBackPressed", [this] { videoRewardBackPressed(); });
    bindHandler("dailyContinueRejected", [this] { dailyContinueRejected(); });
    bindHandler("dailyContinueAccepted", [this] { dailyContinueAccepted(); });
    bindHandler("sirenPressed", [this] { sirenPressed(); });
    bindHandler("adEnded", HandlerFn([this](const HandlerArg& a) {
        // A message whose argument is missing or not a bool gives a null pointer, which counts as
        // an ad that was not watched to the end.
        const bool* full = argAs<bool>(a);
        adEnded(full && *full);
    }));
}

}  // namespace cc
