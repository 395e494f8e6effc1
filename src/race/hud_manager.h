#pragma once
// The race-rules and HUD controller of a race scene (object "HUDManager"): the score and combo, the
// rules and clocks of each mode and the police chase, the course of a run from the countdown to the
// game-over earnings, and the in-race panels. Its helpers own one concern each:
//   HudScoring    score per step, close-overtake rewards, combo, score indicators and texts
//   ModeRules     which rules each mode runs, the idle limit and the end rules
//   PoliceChase   activation, distance, escape, close chase, health panel, pointers
//   EarningsTable income rates, the animated table, the one credit of the run's cash
//   RaceFlow      countdown, pause menu and options, resume, back key, background, game over
//   HudPanels     the scene objects and their slides, fader, floating texts and effects
// The documented operations stay here and hand over to them. A helper owns the state it alone uses;
// HUDManager keeps the documented names of those fields as references to the helper's own.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "platform/engine/component.h"

namespace cc {

class AmbulanceController;
class CarMover;
class EarningsTable;
class HudPanels;
class HudScoring;
class ModeRules;
class PoliceChase;
class RaceFlow;
class SoundManager;

class HUDManager : public Component {
    // The helpers come first: the documented fields they own are bound to them when HUDManager is made.
    std::unique_ptr<HudPanels> panels_;
    std::unique_ptr<HudScoring> scoring_;
    std::unique_ptr<ModeRules> modeRules_;
    std::unique_ptr<PoliceChase> police_;
    std::unique_ptr<EarningsTable> earnings_;
    std::unique_ptr<RaceFlow> flow_;

public:
    HUDManager();
    ~HUDManager() override;

    static inline float curScore = 0;   // the run's score; process-wide, reset at each race start
    // Handler the back key calls instead of its usual action while a modal panel is open; cleared
    // when used and at each race start.
    static inline std::string closeDialogCallback;

    // ---- control panels of the race interface (found by these object names when the scene starts) ----
    GameObject* analogSteerPanel = nullptr;              // the touch zones of tilt + manual
    GameObject* button_brakeForAutoAccAnalog = nullptr;
    GameObject* digitalSteerPanel = nullptr;
    GameObject* digitalGasBrakePanel = nullptr;
    GameObject* digitalSteerAutoAccPanel = nullptr;
    GameObject* button_brakeForAutoAccDigital = nullptr;
    GameObject* wheelSteerPanel = nullptr;

    // ---- scoring: the run's figures several helpers read ----
    float speed = 0;                    // the player's speed, copied each step
    float curMiles = 0;                 // speed units × hours
    int curCloseOvertakes = 0;          // close overtakes reported this run
    float totalTimeAtTopSpeed = 0;      // seconds
    float totalTimeAtOpposite = 0;      // seconds
    int dailyCash = 0;                  // DAILY: cash earned by close overtakes
    int DAILY_OVERTAKE_BONUS = 50;      // doubled at race start: 100 per close overtake
    bool canUpdateGUITexts = false;
    float canUpdateGUITextsTimer = 0;   // seconds of game time since the last text refresh
    bool playedSpeedTutorial = false;

    // ---- mode state ----
    float curTime = 100;                // seconds on the clock of TIME_ATTACK, DAILY and POLICE
    bool dailyContinuedOnce = false;
    float totalCloseChaseTime = 0;      // seconds
    int curNumNeutralizedSuspects = 0;
    int totalMoneyFromSuspects = 0;
    GameObject* sprite_aiCars[5] = {};  // "Sprite_aiCar1".."Sprite_aiCar5"
    // The reward for the next neutralised suspect and its growth, multiplied at race start with the
    // table's rates (EarningsTable).
    float MONEY_PER_NEUTRALIZED_SUSPECTS = 200;
    float MONEY_PER_NEUTRALIZED_SUSPECTS_INCREMENT = 100;

    // ---- flow ----
    bool paused = false;
    bool lastButtonSetPlayed = false;
    int totalMoney = 0;                 // cash of this run, summed while the table counts
    float realDeltaTime = 0, lastRealTime = 0;

    // ---- layout ----
    bool isPhoneX = false;              // notched screen
    void applyLayout();                 // slideAmount and slideDiff for isPhoneX (done when created)
    float slideAmount = 600;            // 641 with isPhoneX
    float slideDiff = 0;                // 41 with isPhoneX
    float menuDiff = 1152;
    static constexpr int MODAL_LEVEL_1 = 50, MODAL_LEVEL_2 = 255;
    static constexpr float SPRITE_COMBO_BACKGROUND_WIDTH_1 = 180, SPRITE_COMBO_BACKGROUND_WIDTH_2 = 200,
                           SPRITE_COMBO_BACKGROUND_WIDTH_3 = 220;

    // ---- documented fields the helper that alone uses them owns (references into it) ----
    // HudScoring
    float& carPosX;
    float& maxSpeedReached;
    std::vector<float>& curOvertakeSpeeds;
    int& curOverTakeCombos;
    int& maxOverTakeCombos;
    float& comboTimer;
    float& curTopSpeedTimer;
    float& curOppositeTimer;
    int& curScoreModifier;
    bool& topSpeedIndicatorActive;
    bool& oppositeIndicatorActive;
    bool& comboIndicatorActive;
    bool& isWowing;
    float& curWowingPosX;
    int& curWowTextNo;
    int& finalizedScore;
    float& spriteComboBackgroundWidth;
    // ModeRules
    float& noGasPressedTimer;
    // PoliceChase
    bool& closeChaseIndicatorActive;
    float& aiDistance;
    float& curCloseChaseTime;
    bool& isChaseEffectActive;
    bool& upArrowActive;
    bool& downArrowActive;
    // EarningsTable
    float& MONEY_PER_MILES;
    float& MONEY_PER_OVERTAKE;
    float& MONEY_PER_SPEED;
    float& MONEY_PER_OPPOSITE;
    float& MONEY_PER_CLOSE_CHASE;
    float& MONEY_NO_CRASH_BONUS;
    // RaceFlow
    int& curMenu;
    bool& exitButtonReady;
    bool& shouldRewardContinue;
    bool& shouldShowVideoOffer;
    bool& shouldPlayWatch500;
    float& GARAGE_BUTTON_GAMEOVER_POS;
    // HudPanels
    bool& lensAlphaUp;
    float& newLensAlpha;
    float& lensChangeSpeed;

    // ---- collaborators ----
    CarMover* carMover = nullptr;       // the player's car (object tagged "body")
    AmbulanceController* ambulanceController = nullptr;
    SoundManager* soundManager = nullptr;

    // ---- engine entry points ----
    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onApplicationPause(bool pausedNow) override;
    void onApplicationQuit() override;
    void onDestroy() override;

    // ---- the on-screen controls' entry points ----
    void gasPressed(bool p);
    void brakePressed(bool p);           // counts a press during RUNNING
    void leftPressed(bool p);
    void rightPressed(bool p);
    void selektorPressed(bool p);
    // The keyboard's and a controller's keys (P / Start, H / Y): the pause button's action during a
    // run, and the horn for as long as the key is held while the race runs.
    void pauseKeyPressed();
    void hornKeyPressed(bool down);
    // Shows the controls of the chosen scheme, hides the rest, releases the brake (and the gas for
    // MANUAL) and stores both modes in GameStateManager.
    void SwitchSteeringPanelTo(ControllerMode controllerMode, AccelerationMode accelerationMode);
    // Hides every control panel (the game-over screen and the daily continue offer cover the road);
    // SwitchSteeringPanelTo brings the chosen ones back.
    void hideControls();

    // ---- scoring ----
    // A traffic car reports a close overtake once the player is safely past it. posX is the screen x
    // of the floating text (the car's x × 5.7); carSpeed the player's speed at the report.
    void playWow(float posX, float carSpeed);
    void breakCombo();                  // ends a shown combo at once (the car scraped the road edge)
    void playWowHealth(float posX, float amount, float curHealth);
    void increaseScoreModifier();
    void decreaseScoreModifier();
    float decideSpriteComboBackgroundWidth() const;  // 180 below 10 combos, 200 from 10, 220 from 100
    void wowStarted(float posX);
    int selectEmptyWowText();           // curWowTextNo mod 4, then advances

    // ---- presentation ----
    void animateThunder();              // the rain's lightning flash
    int thundersShown = 0;
    void setupHUDForGameMode();
    void fadeBlackIn(float time);
    void fadeBlackOut(float time);
    void setModalLevel(int to);

    // ---- police chase (the suspect calls these) ----
    void reduceHealth(float posX, float amount, float curHealth);
    void increaseNeutralizedSuspects();
    void deactivateSuspectHealthPanel();
    void activateSuspectHealthPanel();
    void switchAISprite();
    void resetHealthSlider();
    bool isCloseChasing() const;
    void sirenPressed();
    void setSiren(bool turnOn);

    // ---- race flow (buttons, back key and services) ----
    void pausePressed();
    void optionsPressed();
    void optionsOKPressed();
    void steeringTypePressed();
    void accelerationTypePressed();
    void restartPressed();
    void mainMenuPressed();
    void garagePressed();
    void watchVideoPressed();
    void watchVideo500Pressed();
    void watchAndSharePressed();      // writes the run's recording and says where
    void watchVideoDailyContinuePressed();
    void tutorialSpeedContinuePressed();
    void brakeHelperPressed();
    void gasHelperPressed();
    void autoAccHelperPressed();
    void videoRewardBackPressed();
    void dailyContinueAccepted();
    void dailyContinueRejected();
    void adEnded(bool isWatchedFull);
    void pause(bool showBanner);        // toggles
    void forcePause(bool showBanner);
    void moveIn();
    void moveInFast();
    void moveOut();
    void playGameOverScreen();
    void setNewScore();

    // ---- helpers (tests and the scene builders reach them) ----
    HudScoring& scoring() { return *scoring_; }
    ModeRules& modeRules() { return *modeRules_; }
    PoliceChase& police() { return *police_; }
    EarningsTable& earnings() { return *earnings_; }
    RaceFlow& flow() { return *flow_; }
    HudPanels& panels() { return *panels_; }
    CarMover* car();

private:
    void bindHandlers();
    std::array<GameObject*, 7> controlPanels() const;
    void readControlsSetting();
};

}  // namespace cc
