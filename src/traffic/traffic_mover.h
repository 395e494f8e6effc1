#pragma once
// One traffic car. It drives along its lane at its own speed — with the road's traffic (direction
// 1) or, in the oncoming lanes of a two-way road, against it (-1) — brakes behind a slower car ahead,
// now and then speeds up or slows down a little, sometimes changes lanes with the turn signal on,
// notices the player passing close by, and once it is far behind or far ahead of the player, has
// stopped or has been pushed off the road, blinks out and goes back to the spawner's park.
// Pooled: a car lives many lives; reset() ends one and leaves nothing running into the next.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace cc {

class AmbulanceController;
class AudioSource;
class Collider;
class CarMover;
class HUDManager;
class MeshRenderer;
class RandomCarSpawner;
class SignalBlinker;
class SoundManager;
class TrafficCrashedMover;

class TrafficMover : public Component {
public:
    static constexpr float kParkedZ = -2000;  // z of a parked car, out of sight behind the camera

    // Per-model values, set on each model.
    float halfWidth = 5;          // half the car's width, world units
    float frontLength = 10;       // from the car's origin to its front bumper along the road
    float backLength = 10;        // from the car's origin to its rear bumper
    int hornType = 1;             // 1 car, 2 minibus, 3 truck horn when hit; other values: none
    float twoWayShadowPosX = 0;   // shadow offset when driving oncoming; 0 = not set
    float twoWayShadowPosZ = 0;
    float twoWayShadowPosY = 0;
    bool isSpeedy = false;        // spawned at 105 on the road's own side
    bool isAmbulance = false;     // has a siren

    // Run-time state. Speeds in speed units (1 unit = 3.23 world units per second).
    int direction = 1;            // 1 with the road's traffic, -1 oncoming
    float curSpeed = 0;
    float initSpeed = 0;
    int laneNo = 0;               // 0..3, the spawner's lane order
    int ghostLaneNo = 0;          // during a lane change, the lane being left
    bool laneSwitched = false;    // a lane change is in progress
    bool canSwitchLane = false;   // the car may start a lane change
    float SWITCH_LANE_SPEED = 0.1f;  // lateral speed factor; 0.18 after the player flashed at the car
    float FREN_GUCU = 0;          // braking strength, 0.6 x current speed
    float MAX_FREN_GUCU = 0;      // the largest braking strength so far; kept for the car's whole life in the pool
    bool isStopsOn = false;       // brake lights lit
    bool slowingDown = false;     // the slow-down routine is running
    float intervalForTryChangeSpeed = 7;  // seconds between speed-change draws
    float timerForChangeSpeed = 0;        // seconds since the last draw
    TrafficMover* aheadTraffic = nullptr; // car found ahead in the last physics step
    float carPosZ = 0, myPosZ = 0;
    float distanceToCar = 0;      // own z - player z; negative: the car is behind the player
    float carHalfWidth = 6.2f;    // the player car's half width
    int minOvertakeSpeed = 100;   // player speed a close overtake must exceed: 70 in DAILY
    bool gectiGitti = false;      // the close-overtake test has fired in this life
    bool yakinGecti = false;      // the player passed close
    float xFark = 0;              // last lateral distance between the two cars' centres
    bool wowScored = false;       // reported, or its moment has passed
    bool blinkCarOn = false;
    int curBlinkNo = 0;
    float curBlinkTimer = 0;
    float singleBlinkLength = 0.1f;  // seconds per blink
    float finishPos = -140;       // how far behind the player the car is removed
    Quat initRot{1, 0, 0, 0};     // rotation restored on reset
    Vec3 orjShadowPos{0, 0, 0};   // the shadow's local position for driving with the traffic

    float getSpeed() const { return curSpeed; }
    void setSpeed(float newSpeed) { curSpeed = newSpeed; }
    void setInitSpeed(float speed) { curSpeed = initSpeed = speed; }
    float getPosZ() const;
    void setPosZ(float z);
    void setPosX(float x);
    float getCurPosX() const;
    int getLaneNo() const { return laneNo; }
    void setLaneNo(int lane) { laneNo = lane; }
    int getGhostLaneNo() const { return ghostLaneNo; }
    float getFrontLength() const { return frontLength; }
    float getBackLength() const { return backLength; }
    float getHalfWidth() const { return halfWidth; }
    int getHornType() const { return hornType; }
    void setLaneSwitched(bool b) { laneSwitched = b; }
    bool getLaneSwitched() const { return laneSwitched; }
    void setCanSwitchLane(int can) { canSwitchLane = (can == 0); }  // 0 permits; any other value forbids
    void increaseSwitchLaneSpeed() { SWITCH_LANE_SPEED = 0.18f; }
    void setDirection(int dir);
    int getDirection() const { return direction; }
    void setShadowPosOneWay();
    void setShadowPosTwoWay();
    void setSiren(bool turnOn);
    void turnOnBackFlares(bool turn);
    void turnOnFrontFlares(bool turn);
    void tinyHitFront();          // 1 unit towards -z
    void reset();                 // park the car
    Routine switchLane(int laneToSwitch);
    int findLaneToSwitch();
    bool onundekininIcindeMi(const TrafficMover& ahead) const;  // already reaches into the car ahead
    bool isCrashed() const;       // its TrafficCrashedMover is enabled
    TrafficCrashedMover* getCrashedMover() const { return crashedMover_; }

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    // A parked car's volumes are off: parked cars pile up at z -2000 and the warm-up shows them at
    // the player's z; neither may touch anything.
    void onEnable() override;
    void onDisable() override;

private:
    void tryToChangeSpeed();
    Routine slowlyIncreaseSpeed();
    Routine slowlyDecreaseSpeed();
    void checkCloseOvertake();
    void followAhead(float dt);
    void tryLaneChange();
    bool blinkOut(float dt);      // true once the car has been parked
    void setStops(bool on);
    void setSignal(SignalBlinker* s, bool on);
    void setFlares(GameObject* const* flares, bool on);
    void showRenderers(bool on);

    SoundManager* soundManager_ = nullptr;
    HUDManager* hudManager_ = nullptr;
    RandomCarSpawner* spawner_ = nullptr;
    CarMover* carMover_ = nullptr;
    TrafficCrashedMover* crashedMover_ = nullptr;
    SignalBlinker* leftSignal_ = nullptr;
    SignalBlinker* rightSignal_ = nullptr;
    MeshRenderer* lightGround_ = nullptr;
    Transform* shadow_ = nullptr;
    GameObject* backFlares_[4] = {};   // left, right and their mirror flares
    GameObject* frontFlares_[4] = {};
    std::vector<MeshRenderer*> renderers_;
    std::vector<Collider*> volumes_;
    AmbulanceController* ambulance_ = nullptr;
    AudioSource* siren_ = nullptr;
    RoutineId speedUpRoutine_ = 0;
    RoutineId slowDownRoutine_ = 0;
    bool rendererShown_ = true;
    int life_ = 0;                     // counts parkings, so a routine of an earlier life can tell
};

}  // namespace cc
