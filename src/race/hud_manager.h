#pragma once
// The race-rules and HUD controller of a race scene (object "HUDManager"). This holds the
// operations the car, its controls and the traffic call; the scoring, mode rules, race flow and
// panels grow around them.

#include "core/game_enums.h"
#include "platform/engine/component.h"

namespace cc {

class CarMover;

class HUDManager : public Component {
public:
    static inline float curScore = 0;   // the run's score; process-wide, reset at each race start

    // Control panels of the race interface (found by these object names when the scene starts).
    GameObject* analogSteerPanel = nullptr;              // the touch zones of tilt + manual
    GameObject* button_brakeForAutoAccAnalog = nullptr;
    GameObject* digitalSteerPanel = nullptr;
    GameObject* digitalGasBrakePanel = nullptr;
    GameObject* digitalSteerAutoAccPanel = nullptr;
    GameObject* button_brakeForAutoAccDigital = nullptr;
    GameObject* wheelSteerPanel = nullptr;

    // Combo (scoring).
    GameObject* comboPanel = nullptr;   // "Panel_Combo"; shown while its x is above -0.01
    bool comboIndicatorActive = false;
    float comboTimer = 0;               // seconds left before a shown combo lapses
    int curOverTakeCombos = 0;
    int maxOverTakeCombos = 0;
    float spriteComboBackgroundWidth = 180;

    CarMover* carMover = nullptr;       // the player's car (object tagged "body")

    void start() override;

    // The on-screen controls' entry points.
    void gasPressed(bool p);
    void brakePressed(bool p);           // counts a press during RUNNING
    void leftPressed(bool p);
    void rightPressed(bool p);
    void selektorPressed(bool p);
    // Shows the controls of the chosen scheme, hides the rest, releases the brake (and the gas for
    // MANUAL) and stores both modes in GameStateManager.
    void SwitchSteeringPanelTo(ControllerMode controllerMode, AccelerationMode accelerationMode);

    // Scoring.
    // A traffic car reports a close overtake once the player is safely past it. posX is the screen x
    // of the floating text (the car's x × 5.7); carSpeed the player's speed at the report.
    void playWow(float posX, float carSpeed);
    int curCloseOvertakes = 0;          // close overtakes reported this run
    void breakCombo();                  // ends a shown combo at once (the car scraped the road edge)
    float decideSpriteComboBackgroundWidth() const;  // 180 below 10 combos, 200 from 10, 220 from 100

    // The rain's lightning: a flash of the screen, 0.75 s before the thunder.
    void animateThunder();
    int thundersShown = 0;

    // Police chase, called by the suspect.
    void reduceHealth(float x, float amount, float health);
    void increaseNeutralizedSuspects();
    void deactivateSuspectHealthPanel();
    void activateSuspectHealthPanel();
    void switchAISprite();
    void resetHealthSlider();
    int neutralizedSuspects = 0;
    float suspectHealth = 100;          // shown on the suspect's health slider
    bool suspectHealthPanelActive = false;

private:
    void sendComboPanelOut();
    CarMover* car();
};

}  // namespace cc
