#pragma once
// The driving component of a car body: the player's car and each police-chase suspect (isAI).
// It turns three inputs — gasPressed, brakePressed and horizontal (-1 full left .. +1 full right) —
// into speed, gears, engine revolutions, lean, yaw, sideways and forward motion, and keeps the car
// inside the road edge. Traffic, collision, camera and HUD read it through its getters.
//
// Units: speed is in speedometer units; one unit moves the car speedFactor (3.23) world units per
// second along +z. x runs across the road (centre line 0, edge 50), y up.

#include <vector>

#include "core/game_enums.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

struct AudioClip;
class CameraShakerMover;
class HUDManager;
class Light;
class MeshRenderer;
class ParticleSystem;
class RandomCarSpawner;
class ShadowMover;
class SoundManager;
class SpriteManager;
class SteeringController;
class TrafficMover;
class WheelMover;

class CarMover : public Component {
public:
    // ---- per-model tuning (set on each car model; these are the defaults) ----
    bool isAI = false;                  // a police-chase suspect
    float powerConstant = 1;            // scales the gear-change speeds, divides the acceleration
    bool hasBlowOff = false;            // blow-off sound on each up-shift (player only)
    float extraCameraDistance = 0;      // world units added to the chase camera's distance
    float defaultOneEgiklik = 0;        // constant nose pitch, degrees
    float engineVolume = 0.5f;          // 0..1, handed to the audio
    std::shared_ptr<AudioClip> engineSound, hornSound;
    float extraPitch = 0;               // added to the engine pitch
    float hornPitch = 1;
    float carWidth = 6.2f;              // world units; the road-edge limit is 50 - carWidth
    float frontLength = 17.2f;          // world units ahead of the car's origin
    float oneArkayaYatmaAcisi = 3.15f;  // fore-aft tilt, degrees per unit of vertical
    float yanaYatmaKatsayisi = 4;       // base sideways lean at full steering, degrees
    Transform* wheelFL = nullptr;       // spun by speed each physics step
    Transform* wheelFR = nullptr;
    Transform* wheelRL = nullptr;
    Transform* wheelRR = nullptr;
    GameObject* lightGround = nullptr;  // ground light pool of the headlights
    ParticleSystem* chaseEffect = nullptr;  // on a suspect chased closely
    Color aiColor = Color::white();     // paint of a suspect model
    ParticleSystem* impactEffectLeft = nullptr;
    ParticleSystem* impactEffectRight = nullptr;
    ParticleSystem* impactEffectBack = nullptr;

    // ---- fixed constants ----
    float baseSpeed = 25;               // idle cruising speed; never braked or slowed below it
    static constexpr float speedFactor = 3.23f;   // world units per second per speed unit
    static constexpr float sensH = 6;             // tilt sensitivity, per g
    static constexpr float yanaYatmaSmooth = 10;  // rotation smoothing rate, per second
    static constexpr float maxRpm = 3000;         // revolutions for one octave of extra pitch
    static constexpr float baseRpm = 0;
    static constexpr float DONME_KATSAYISI = 3;   // base yaw at full steering, degrees
    static constexpr float DONME_SABITI = 0.035f; // extra yaw per speed unit at full steering, degrees
    static constexpr float resetPosition = 78;    // a reset car appears this far ahead of the camera

    // ---- derived from the ratings: the player's car when it is created (so every component's
    // start already reads them), a suspect at each myStart ----
    float maxSpeed = 0;                 // speed units
    float baseStrafeSpeed = 0;          // sideways speed at full lean
    float braking = 0;                  // speed units lost per second of braking
    float maxAcceleration = 0;          // maxSpeed² / 700, speed units per second in gear 1
    float changeGearSpeed = 0;          // revolutions per second lost during a gear change
    bool canBurnOut = false;            // launch skid allowed
    float YOL_KENARINA_MESAFE = 0;      // centre line to the road edge for this car
    Vec3 initPos{0, 0, 0};
    float speedAtGear1 = 25, speedAtGear2 = 50, speedAtGear3 = 82, speedAtGear4 = 105;
    float speedAtGear5 = 130, speedAtGear6 = 150, speedAtGear7 = 175;

    // ---- running state ----
    float curSpeed = 25;                // speed units
    float curRpm = 0;
    int curGear = 1;                    // 1..7
    float curStrafeSpeed = 0;
    float horizontal = 0;               // steering, -1 full left .. +1 full right (may overshoot slightly)
    float vertical = 0;                 // -1 braking, 0 coasting, +1 accelerating
    bool gasPressed = false, brakePressed = false, leftPressed = false, rightPressed = false;
    bool arrowKeysHeld[4] = {};  // left, right, up, down as the controls last saw them
    bool triggersHeld[2] = {};   // a controller's gas and brake triggers past half, likewise
    bool changingGear = false;
    bool stopsOn = false;               // brake lights lit
    bool canPlayHit = false;            // road-edge hit armed
    float timeGasPressed = 0;           // seconds of continuous gas
    bool brakeToSkid = false, leftToSkid = false, rightToSkid = false, atLaunchToSkid = false;
    float yanaYatmaAcisi = 0, donmeAcisi = 0, oneArkayaTilt = 0, yanaTilt = 0, donmeTilt = 0;
    Quat targetRotation{1, 0, 0, 0};

    // ---- player controls (touch zones in screen pixels, y from the bottom) ----
    float calibOffset = 0;              // accelerometer x at calibration
    int halfScreenWidth = 0;
    float halfScreenHeightForBrake = 0; // lower 35 % brakes (left half)
    float halfScreenHeightForGas = 0;   // lower 40 % accelerates (right half)

    // ---- suspect state (police chase) ----
    float aiHealth = 100;
    bool isWowing = false;              // 0.25 s after a health loss; no further loss meanwhile
    int curLaneNo = 0;
    float seritDegistirmeUzakligi = 200;
    float aiRandomnessTimer = 0;
    AIRandomState aiRandomState = AIRandomState::NONE;
    int aiStateTimer = 0;               // frames in the current phase
    bool aiShouldReactToHit = false;
    bool strafing = false;
    float aiSpinAngle = 0;              // yaw while neutralised, degrees
    int curBlinkNo = 0;
    float curBlinkTimer = 0;
    CarMover* aiToMyCarMover = nullptr; // the player's car
    WheelMover* wheelMover = nullptr;
    std::vector<MeshRenderer*> fullBodyComponents;

    // ---- scene links (found at myStart) ----
    SteeringController* steeringController = nullptr;
    CameraShakerMover* cameraShakerMover = nullptr;
    SoundManager* soundManager = nullptr;
    HUDManager* hudManager = nullptr;   // may be absent
    RandomCarSpawner* randomCarSpawner = nullptr;
    GameObject* stopLeft = nullptr;     // brake lights
    GameObject* stopRight = nullptr;
    GameObject* stopMiddle = nullptr;   // optional
    GameObject* farLights = nullptr;
    Light* spotLight = nullptr;
    GameObject* lightGroundDummy = nullptr;
    float spotLightIntensity = 0, spotLightRange = 0;  // as authored
    GameObject* farLightsCopy = nullptr;     // high-beam set of the dark races
    GameObject* lightGroundCopy = nullptr;
    GameObject* lightGroundDummyCopy = nullptr;
    SpriteManager* muzzleFlash = nullptr;
    SpriteManager* muzzleFlashSecond = nullptr;

    // ---- engine entry points ----
    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onDestroy() override;

    // Starts or restarts the car: scene links, lights, audio, speeds. The player's car calls it
    // itself at scene start; a suspect is started by GameStateManager::summonAI.
    void myStart();
    // Top speed, lateral speed, braking and what follows from them: the player's from the
    // GameStateManager ratings, a suspect's from how many suspects came before it.
    void deriveCarValues();

    float getSpeed() const { return curSpeed; }
    void setSpeed(float speed) { curSpeed = speed; }
    float getPosX() const;
    float getPosZ() const;
    float getStrafeSpeed() const;       // present sideways speed: rotation q.z × curStrafeSpeed
    float getMaxSpeed() const { return maxSpeed; }
    float getHalfWidth() const { return carWidth; }
    float getFrontLength() const { return frontLength; }
    float getExtraCameraDistance() const { return extraCameraDistance; }
    float getHorizontal() const { return horizontal; }
    float getVertical() const { return vertical; }
    bool getBrakeToSkid() const { return brakeToSkid; }
    bool getLeftToSkid() const { return leftToSkid; }
    bool getRightToSkid() const { return rightToSkid; }
    bool getAtLaunchToSkid() const { return atLaunchToSkid; }
    void setGasPressed(bool p) { gasPressed = p; }
    void setBrakePressed(bool p) { brakePressed = p; }
    void setLeftPressed(bool p) { leftPressed = p; }
    void setRightPressed(bool p) { rightPressed = p; }
    // Index of the spawner's lane nearest to the car's x; the lower index on a tie; 0 without lanes.
    int getCurLaneNo() const;

    void resetStrafeSpeed() { curStrafeSpeed = baseStrafeSpeed; }
    void resetRotation();
    void resetEnginePitch();
    // Back on the road at x 0, resetPosition ahead of the camera, at baseSpeed in gear 1.
    void resetCar();
    void turnStopsOn(bool on);
    // The horn/flash button: high beams, horn, and the car ahead gives way 0.3-0.5 s later.
    void turnSelektorOn(bool isOn);
    void playMuzzle();

    // ---- contact responses (collision) ----
    void tinyHitFront();                // hit state TINY_HIT for 0.5 s
    void tinyHitLeft();                 // per physics step of side contact: -5 × dt
    void tinyHitRight();
    void tinyHitLeftAI();               // pushed 0.2 left off a suspect; steering into it slowed
    void tinyHitRightAI();

    // ---- suspect responses (police chase) ----
    void hitToAIFromBack();
    void hitToAIFromLeft();
    void hitToAIFromRight();
    void reduceHealth(float amount);
    void playImpactEffectBack();
    void playImpactEffectLeft();
    void playImpactEffectRight();
    void playChaseEffect();
    void stopChaseEffect();
    bool isVisible() const;             // a renderer of the suspect was on screen last frame

    // ---- the suspect's driver (per frame, instead of the player's controls) ----
    void aiDrive(float dt);             // keep to the lane, change lanes, weave, recoil
    void aiNeutralised(float dt);       // spin, brake, blink out, then the next suspect
    void tryToChangeLane(float d);      // d: free road ahead in the current lane
    void goToLane(int laneNo);

    // ---- one frame / one step of the model, in the documented order (tests call these) ----
    void updateSpeed(float dt);         // gas, brake, launch skid, side-skid flags (RUNNING only)
    void updateGears();
    void updateRpm();
    void updateLean(float dt);
    void updateMotion(float dt);
    void checkBoundary();
    void hitBoundary();

private:
    Routine changeGear(float targetRpm);
    Routine launchSkid();
    Routine tinyHitFrontRoutine();
    Routine giveWayAfterFlash(TrafficMover* ahead);
    Routine hitToAIFromBackRoutine();
    Routine wowingWindow();
    Routine playStrafeCar(float amount, int direction);
    Routine summonNextSuspect();
    enum class Swing { Swinging, Done, NotSwinging };
    Swing swingStep(float dt, float startRate, int startFrames, float goRate, int goFrames);
    void weaveStep(float dt);
    void recoilStep(float dt);
    float laneX(int laneNo) const;
    float freeRoad(int laneNo) const;
    void release();                     // neither gas nor brake acting
    void setStopsVisible(bool on);
    void buildHighBeams();
    void placeMuzzleFlashes();
    CarState ownState() const;
    CarHitState ownHitState() const;
    void setOwnHitState(CarHitState s);

    RoutineId launchSkidRoutine_ = 0;
    std::vector<MeshRenderer*> aiBlinkRenderers_;  // fullBodyComponents without the lamps
    bool nextSuspectStarted_ = false;
    bool myStarted_ = false;
};

}  // namespace cc
