#pragma once
// On the player's car body: classifies each trigger contact with a traffic car or a suspect as a
// scrape, a push or a crash and applies it to both cars; runs the revival blink and the
// stuck-car reset.

#include <vector>

#include "platform/engine/component.h"

namespace cc {

class AmbulanceController;
class CameraShakerMover;
class CarCrashedMover;
class CarMover;
class Collider;
class MeshRenderer;
class SoundManager;
class TrafficCrashedMover;
class TrafficMover;

class CarCollisionDetector : public Component {
public:
    Transform* smokeSprite = nullptr;  // smoke puff copied at a crash

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    bool isBlinking() const { return blinkCarOn; }
    // Starts the one-second revival blink with the box off.
    void startBlinking();

    // Which side of the other car a tag names; None for any other tag.
    enum class Side { None, Left, Right, Back };
    static Side sideOf(const std::string& tag);
    // A traffic contact is a crash when the player is 35 or more faster, or the car is oncoming.
    static bool isCrash(float playerSpeed, float trafficSpeed, int direction);
    // Ram strength on a suspect: max((v - w) × 0.85, |strafe / 5|).
    static float ramStrength(float playerSpeed, float suspectSpeed, float strafeSpeed);

private:
    void enterTraffic(Side side, TrafficMover& traffic, TrafficCrashedMover* crashed);
    void enterSuspect(Side side, CarMover& suspect);
    void crash(Side side, float v, float u, int dir, TrafficCrashedMover* crashed);
    void stepBlink(float dt);
    Routine recovery();

    float singleBlinkLength = 0.1f;    // seconds between two toggles
    bool blinkCarOn = false;
    int curBlinkNo = 0;
    float curBlinkTimer = 0;
    std::vector<MeshRenderer*> fullBodyComponents;  // every renderer under "full_body"
    std::vector<MeshRenderer*> blinkRenderers;      // those minus the lights
    Collider* carBoxCollider = nullptr;
    CarMover* carMover = nullptr;
    CarCrashedMover* carCrashedMover = nullptr;
    AmbulanceController* ambulanceController = nullptr;
    SoundManager* soundManager = nullptr;
    CameraShakerMover* cameraShakerMover = nullptr;
    MeshRenderer* ownRenderer = nullptr;
};

}  // namespace cc
