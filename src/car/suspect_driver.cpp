// CarMover as the police-chase suspect's driver: it keeps to its lane, changes lanes around
// traffic, weaves now and then and recoils from side rams; neutralised, it spins, brakes, blinks
// out and the next suspect is summoned ahead of the player. Phases are counted in frames.

#include <algorithm>
#include <cmath>

#include "car/car_mover.h"
#include "car/wheel_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "race/hud_manager.h"
#include "traffic/random_car_spawner.h"

namespace cc {

namespace {
// These are frame counts, so a swing lasts longer in time when the frame rate is lower.
constexpr int kWeaveStartFrames = 23, kWeaveGoFrames = 26;
constexpr int kRecoilStartFrames = 8, kRecoilGoFrames = 14;
constexpr float kWeaveAfterSeconds = 5;
}  // namespace

// Gives 0 for an unknown lane or without a spawner, which a caller can't tell from a lane centred
// on 0.
float CarMover::laneX(int laneNo) const {
    if (!randomCarSpawner) return 0;
    const std::vector<float>& lanes = randomCarSpawner->getLanes();
    return laneNo >= 0 && laneNo < int(lanes.size()) ? lanes[size_t(laneNo)] : 0;
}

// Without a spawner the road counts as open: 9999 exceeds the thresholds tryToChangeLane() sets.
float CarMover::freeRoad(int laneNo) const {
    if (!randomCarSpawner) return 9999;
    return randomCarSpawner->isLaneEmptyV2(laneNo, getPosZ(), getPosX(), frontLength, curSpeed);
}

void CarMover::aiDrive(float dt) {
    aiRandomnessTimer += dt;
    gasPressed = true;
    curLaneNo = getCurLaneNo();
    const float d = freeRoad(curLaneNo);
    float offset = 0;
    // With enough road ahead the car holds its lane. The offset is measured only here, so the lane
    // centring below is skipped while the car looks for another lane.
    if (d >= seritDegistirmeUzakligi) {
        gasPressed = true;
        brakePressed = false;
        if (aiRandomnessTimer > kWeaveAfterSeconds) weaveStep(dt);
        offset = getPosX() - laneX(curLaneNo);
    } else {
        tryToChangeLane(d);
    }
    // A recoil replaces lane centring, which would pull against it.
    if (aiShouldReactToHit) {
        recoilStep(dt);
    } else if (offset > 0.1f || offset < -0.1f) {
        // Lane centring moves the car directly; it is not a steering input.
        Vec3 p = transform().position();
        // Moves 2.5 units a second toward the lane centre; the 0.1 dead band keeps the car from
        // jittering around it.
        p.x += offset > 0.1f ? -2.5f * dt : 2.5f * dt;
        transform().setPosition(p);
    }
}

// The swing both the idle weave and the recoil from a ram make: steer one way at startRate for
// startFrames frames, then the other way at goRate for goFrames frames, then straighten up.
CarMover::Swing CarMover::swingStep(float dt, float startRate, int startFrames, float goRate, int goFrames) {
    // At 60 frames a second a weave that starts right from 0 reaches 23 × 0.5 / 60 = 0.19, then
    // swings 26 × 1.2 / 60 = 0.52 the other way to -0.33 before horizontal is set to 0.
    switch (aiRandomState) {
        case AIRandomState::START_LEFT:
        case AIRandomState::START_RIGHT:
            horizontal += (aiRandomState == AIRandomState::START_RIGHT ? startRate : -startRate) * dt;
            if (++aiStateTimer >= startFrames) {
                aiStateTimer = 0;
                aiRandomState =
                    aiRandomState == AIRandomState::START_LEFT ? AIRandomState::GOING_RIGHT : AIRandomState::GOING_LEFT;
            }
            return Swing::Swinging;
        case AIRandomState::GOING_RIGHT:
        case AIRandomState::GOING_LEFT:
            horizontal += (aiRandomState == AIRandomState::GOING_RIGHT ? goRate : -goRate) * dt;
            if (++aiStateTimer >= goFrames) {
                aiStateTimer = 0;
                horizontal = 0;
                aiRandomState = AIRandomState::NONE;
                return Swing::Done;
            }
            return Swing::Swinging;
        default: return Swing::NotSwinging;
    }
}

void CarMover::weaveStep(float dt) {
    if (aiRandomState == AIRandomState::NONE)
        aiRandomState = random().range(0, 1) ? AIRandomState::START_RIGHT : AIRandomState::START_LEFT;
    // The timer restarts only when the swing is complete, so the swing can run to its end and the
    // next weave waits another 5 seconds.
    if (swingStep(dt, 0.5f, kWeaveStartFrames, 1.2f, kWeaveGoFrames) == Swing::Done) aiRandomnessTimer = 0;
}

void CarMover::recoilStep(float dt) {
    const Swing s = swingStep(dt, 7.5f, kRecoilStartFrames, 9.4f, kRecoilGoFrames);
    // No swing was under way: the state and the hit flag are cleared so that aiDrive() goes back
    // to lane centring.
    if (s == Swing::NotSwinging) aiRandomState = AIRandomState::NONE;
    if (s != Swing::Swinging) aiShouldReactToHit = false;
}

void CarMover::tryToChangeLane(float d) {
    // Neighbours to try for lanes 0 to 3, in order, with -1 for none: lane 2 tries 1, then 3. Any
    // other lane number tries lane 0 alone.
    static constexpr int kChoices[4][2] = {{1, -1}, {2, 0}, {1, 3}, {2, -1}};
    const int* c = curLaneNo >= 0 && curLaneNo < 4 ? kChoices[curLaneNo] : nullptr;
    const int first = c ? c[0] : 0, second = c ? c[1] : -1;
    for (int lane : {first, second}) {
        if (lane < 0) continue;
        const float g = freeRoad(lane);
        if (g > d && g > -9999) {
            goToLane(lane);
            gasPressed = true;
            brakePressed = false;
            seritDegistirmeUzakligi = float(random().range(120, 219));
            return;
        }
    }
    if (d > -9999) {
        // Each blocked frame accepts a shorter gap, so the car comes to follow more closely: 120
        // falls to 0 in 30 frames, and the next one sets it to 50.
        seritDegistirmeUzakligi -= 4;
        if (seritDegistirmeUzakligi < 0) seritDegistirmeUzakligi = 50;
    }
    if (d >= -10000 && d <= -9999) {
        gasPressed = false;
        brakePressed = true;
    }
}

void CarMover::goToLane(int laneNo) {
    // One strafe at a time, as two routines would both write horizontal.
    if (strafing) return;
    const float target = laneX(laneNo), x = getPosX();
    const float amount = std::fabs(target - x);
    if (amount <= 5) return;
    startRoutine(playStrafeCar(amount, target > x ? 1 : -1));
}

Routine CarMover::playStrafeCar(float amount, int direction) {
    strafing = true;
    const float dir = float(direction);
    const float target = getPosX() + amount * dir;
    float remaining = amount;
    auto steer = [&] { horizontal = std::clamp(horizontal + time().deltaTime * dir * 4, -1.0f, 1.0f); };
    for (;;) {
        // Steers on until the distance left falls under a margin that grows with speed: at 140 it
        // is 140 / 35 + 5.2 = 9.2.
        if (remaining >= curSpeed / 35 + 5.2f) {
            steer();
            remaining = direction > 0 ? target - getPosX() : getPosX() - target;
            co_await nextFrame();
        } else if (horizontal >= 0) {
            horizontal += time().deltaTime * dir * -17;
            co_await nextFrame();
            steer();
            co_await nextFrame();
        } else {
            break;
        }
    }
    strafing = false;
    horizontal = 0;
}

void CarMover::aiNeutralised(float dt) {
    gasPressed = false;
    brakePressed = true;
    aiSpinAngle += 10 * dt;
    // At 60 frames a second the timer passes 0.07 on every fifth frame, so 16 toggles take about
    // 1.3 seconds.
    if (curBlinkTimer > 0.07f) {
        for (MeshRenderer* r : aiBlinkRenderers_) r->setEnabled(!r->enabled());
        curBlinkNo += 1;
        curBlinkTimer = 0;
    }
    curBlinkTimer += dt;
    if (curBlinkNo >= 16 && !nextSuspectStarted_) {
        // Keeps a further call from starting a second summons.
        nextSuspectStarted_ = true;
        if (wheelMover) wheelMover->setEnabled(false);
        setEnabled(false);
        startRoutine(summonNextSuspect());
    }
}

Routine CarMover::summonNextSuspect() {
    if (GameStateManager::policeState == PoliceState::DEAD && hudManager) hudManager->deactivateSuspectHealthPanel();
    co_await waitSeconds(3);
    // Read after the wait, so the 1100 units count from where the player is by then; without a
    // player car its own position serves.
    const float playerZ = aiToMyCarMover ? aiToMyCarMover->getPosZ() : getPosZ();
    GameStateManager::summonAI(playerZ + 1100, PoliceState::ACTIVE);
    if (hudManager) {
        hudManager->switchAISprite();
        hudManager->resetHealthSlider();
        hudManager->activateSuspectHealthPanel();
    }
}

}  // namespace cc
