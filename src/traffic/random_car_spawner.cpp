/*
 * Recycles a fixed set of traffic cars: each model is instantiated once, then moves between the
 * passive list (waiting) and the active list (on the road). awake sets the limits, start measures
 * the player's car and fills the lists, and fixedUpdate then puts at most one car per step on the
 * road through SpawnCar until disableTraffic hands it back. The lane queries read the active list,
 * so a car missing from it does not exist for them; isLaneEmptyV2 also reads the ghost list, which
 * holds cars that count in a second lane.
 */
#include "traffic/random_car_spawner.h"

#include <algorithm>
#include <cmath>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "core/globals.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "traffic/traffic_mover.h"

namespace cc {

namespace {
constexpr int kMinAhead = 775, kMaxAhead = 999;  // spawn distance ahead of the player, units
constexpr float kAreaMargin = 5;        // free road kept around a new car
constexpr int kDensityCap = 14;         // the ramp falls back to kDensityRestart past this
constexpr int kDensityRestart = 6;
constexpr double kRampSeconds = 27;
constexpr float kWarmUpWait = 0.0005f;  // seconds each model is shown during the warm-up
constexpr float kWarmUpX = -30;
constexpr float kWideHalfWidth = 8;     // trucks and buses: never change lanes
constexpr float kSpeedySpeed = 105;
constexpr float kOncomingMin = 25, kOncomingMax = 35;

// The result tells whether the car was in the list; SpawnCar uses it to refuse a car that is not
// waiting.
bool removeFrom(std::vector<TrafficMover*>& list, TrafficMover* tm) {
    auto it = std::find(list.begin(), list.end(), tm);
    if (it == list.end()) return false;
    list.erase(it);  // keeps the spawn order the queries rely on for ties
    return true;
}
bool contains(const std::vector<TrafficMover*>& list, const TrafficMover* tm) {
    return std::find(list.begin(), list.end(), tm) != list.end();
}
}  // namespace

void RandomCarSpawner::awake() {
    activeTrafficList.clear();
    passiveTrafficList.clear();
    ghostSwitchingTrafficList.clear();
    nextSpawnTime = time().time + spawnInterval;
    switch (GameStateManager::gameMode) {
        // A density of 0 or less gives a limit of 0, and fixedUpdate then spawns nothing.
        case GameMode::RELAX: maxActiveTrafficNo = std::max(0, GameStateManager::trafficDensity); break;
        case GameMode::POLICE: maxActiveTrafficNo = 4; break;
        // Only a starting value: in these modes difficultyManager raises it. The RELAX and POLICE
        // limits stay as set here.
        default: maxActiveTrafficNo = 5; break;
    }
}

void RandomCarSpawner::start() {
    if (GameObject* body = world().findWithTag("body")) carMover = body->getComponent<CarMover>();
    carMaxSpeed = carMover ? carMover->getMaxSpeed() : 0;
    // The speed range follows the player's top speed: 200 gives about 44 to 88, and without a
    // player it is 9 to 51.5.
    trafficMinSpeed = carMaxSpeed / 5.7f + 9;
    trafficMaxSpeed = carMaxSpeed / 5.5f + 51.5f;
    initTraffic();
    if (GameStateManager::gameMode != GameMode::RELAX && GameStateManager::gameMode != GameMode::POLICE)
        startRoutine(difficultyManager());
}

void RandomCarSpawner::initTraffic() {
    // Room for the whole set is taken now, so moving cars between the lists during play does not
    // reallocate them.
    pool_.reserve(traffics.size());
    activeTrafficList.reserve(traffics.size());
    passiveTrafficList.reserve(traffics.size());
    ghostSwitchingTrafficList.reserve(traffics.size());
    for (size_t i = 0; i < traffics.size(); ++i) {
        GameObject* copy = world().instantiate(traffics[i]);
        TrafficMover* tm = copy ? copy->getComponent<TrafficMover>() : nullptr;
        if (!tm) {  // a model without its driver cannot take part
            if (copy) world().destroy(copy);
            continue;
        }
        tm->setPosZ(TrafficMover::kParkedZ);
        if (GameStateManager::nightLevel()) {
            // Materials are numbered by the model's place in traffics, not in pool_, so a skipped
            // model does not shift the ones after it.
            setTrafficMaterial2Night(int(i), copy);
        } else {
            if (Transform* pool = copy->transform().findDeep("tr_light_ground"))
                if (auto* r = pool->gameObject().getComponent<MeshRenderer>()) r->setEnabled(false);
            if (GameStateManager::gfxQuality == GfxQuality::HIGH) setTrafficMaterial2High(int(i), copy);
        }
        pool_.push_back(tm);
        passiveTrafficList.push_back(tm);
    }
    if (!Globals::trafficWarmedUp) startRoutine(warmUp());
}

void RandomCarSpawner::replaceFirstMaterial(GameObject* car, const std::string& path) {
    MeshRenderer* r = car ? car->getComponentInChildren<MeshRenderer>(true) : nullptr;
    if (!r || r->materials.empty()) return;
    // When the material is not found, the model keeps the one it has. Only the first slot is
    // replaced.
    if (MaterialPtr m = world().resources().material(path)) r->materials[0] = std::move(m);
}

void RandomCarSpawner::setTrafficMaterial2Night(int carNo, GameObject* car) {
    replaceFirstMaterial(car, "trafficMat/traffic_night_" + std::to_string(carNo));
}

void RandomCarSpawner::setTrafficMaterial2High(int carNo, GameObject* car) {
    replaceFirstMaterial(car, "trafficMat/hi/traffic_hi_" + std::to_string(carNo));
}

Routine RandomCarSpawner::warmUp() {
    // Every model is drawn once before it is first needed. A car spawned meanwhile is left alone.
    for (size_t i = 0; i < passiveTrafficList.size(); ++i) {
        // The pointer is held across the wait because the list can change meanwhile, and index i
        // may then name another car.
        TrafficMover* tm = passiveTrafficList[i];
        const float z = carMover ? carMover->getPosZ() : 0;
        tm->setPosZ(z);
        tm->setPosX(kWarmUpX);
        co_await waitSeconds(kWarmUpWait);
        // SpawnCar enables the mover, so a disabled one is still waiting and can be parked again.
        if (!tm->enabled()) tm->setPosZ(TrafficMover::kParkedZ);
    }
    // Set only after the whole pass, so a pass cut short is started again by the next spawner.
    Globals::trafficWarmedUp = true;
}

Routine RandomCarSpawner::difficultyManager() {
    for (;;) {
        // The ramp ends once the limit covers all models: with 10 models it goes from 5 to 10 and
        // stops. With more than 14 it never ends, running up to 14, back to 6 and up again.
        if (maxActiveTrafficNo >= int(traffics.size())) co_return;
        co_await waitSeconds(kRampSeconds);
        if (++maxActiveTrafficNo > kDensityCap) maxActiveTrafficNo = kDensityRestart;
    }
}

void RandomCarSpawner::fixedUpdate() {
    if (GameStateManager::gameState != GameState::RUNNING) return;
    if (int(activeTrafficList.size()) >= maxActiveTrafficNo || passiveTrafficList.empty()) return;
    if (time().time <= nextSpawnTime || !carMover || lanes.empty()) return;
    // Set before the area check, so a blocked spot costs a full interval instead of being retried
    // on the next step.
    nextSpawnTime = time().time + spawnInterval;

    // At most the first four lanes are used, even when the road has more.
    const int lane = random().range(0, std::min(3, int(lanes.size()) - 1));
    const int index = random().range(0, int(passiveTrafficList.size()) - 1);
    const int ahead = random().range(kMinAhead, kMaxAhead);
    TrafficMover* candidate = passiveTrafficList[size_t(index)];
    if (!isAreaEmpty(lane, carMover->getPosZ() + float(ahead), candidate)) return;
    SpawnCar(candidate, lane, random().range(trafficMinSpeed, trafficMaxSpeed), ahead);
}

void RandomCarSpawner::SpawnCar(TrafficMover* traffic, int laneNo, float speed, int randomZAhead) {
    // Taking the car off the passive list comes first and doubles as the guard: a car already on
    // the road is left untouched.
    if (!traffic || !removeFrom(passiveTrafficList, traffic)) return;
    if (laneNo < 0 || size_t(laneNo) >= lanes.size()) laneNo = 0;
    if (traffic->isAmbulance) traffic->setSiren(random().range(0, 21) == 5);
    traffic->setInitSpeed(traffic->isSpeedy ? kSpeedySpeed : speed);
    traffic->setLaneNo(laneNo);
    traffic->setPosX(lanes[size_t(laneNo)]);
    traffic->setPosZ((carMover ? carMover->getPosZ() : 0) + float(randomZAhead));
    traffic->setLaneSwitched(false);
    traffic->setEnabled(true);
    activeTrafficList.push_back(traffic);
    ++spawnedCount_;

    const bool lht = GameStateManager::leftHandTrafficEnabled;
    // On a two-way road lanes 0 and 1 are oncoming when traffic keeps right, lanes 2 and 3 when it
    // keeps left.
    const bool oncoming = GameStateManager::twoWayRoad() &&
                          (((laneNo == 0 || laneNo == 1) && !lht) || ((laneNo == 2 || laneNo == 3) && lht));
    if (oncoming) {
        traffic->setDirection(-1);
        traffic->setCanSwitchLane(5);
        traffic->setShadowPosTwoWay();
        // Replaces the speed set above, also for a speedy car: a drawn speed of 80 becomes 35 and
        // one of 10 becomes 25.
        traffic->setInitSpeed(std::clamp(speed, kOncomingMin, kOncomingMax));
        if (GameStateManager::canShowFlares()) traffic->turnOnFrontFlares(true);
    } else {
        traffic->setDirection(1);
        traffic->setShadowPosOneWay();
        traffic->setCanSwitchLane(random().range(0, 6));
        if (GameStateManager::canShowFlares()) traffic->turnOnBackFlares(true);
    }
    // Must come after both branches, because it overrides the random value a wide vehicle may have
    // just been given.
    if (traffic->getHalfWidth() > kWideHalfWidth) traffic->setCanSwitchLane(5);
}

// Calling it twice is harmless, since a car already waiting is not added again. It only moves the
// list entry; the car's position, enabled state and ghost entry are left as they are.
void RandomCarSpawner::disableTraffic(TrafficMover* tm) {
    if (!tm) return;
    removeFrom(activeTrafficList, tm);
    if (!contains(passiveTrafficList, tm)) passiveTrafficList.push_back(tm);
}

void RandomCarSpawner::addTrafficToGhost(TrafficMover* tm) {
    // A car is listed once at most, so a single removal clears it.
    if (tm && !contains(ghostSwitchingTrafficList, tm)) ghostSwitchingTrafficList.push_back(tm);
}

void RandomCarSpawner::removeTrafficFromGhost(TrafficMover* tm) { removeFrom(ghostSwitchingTrafficList, tm); }

// Tests whether the new car's length, plus the margin, overlaps an active car of the lane. With 5
// units at each end and a car at 800, a centre at 815 is refused (810 <= 810) and 816 is free. A
// null car is treated as a point.
bool RandomCarSpawner::isAreaEmpty(int laneNo, float checkPosZ, const TrafficMover* our) const {
    const float F = our ? our->getFrontLength() : 0;
    const float B = our ? our->getBackLength() : 0;
    for (const TrafficMover* t : activeTrafficList) {
        if (t->getLaneNo() != laneNo) continue;
        const float z = t->getPosZ();
        if (checkPosZ - B <= z + t->getFrontLength() + kAreaMargin &&
            checkPosZ + F >= z - t->getBackLength() - kAreaMargin)
            return false;
    }
    return true;
}

TrafficMover* RandomCarSpawner::getTrafficAhead(int laneNo, float ourPosZ, float frontLength, float backLength,
                                                float from, float to) const {
    // A window starting at 0 or more is measured from the nose, a negative one from the tail. At z
    // 100 with front 5 and back 6, from 0 to 30 covers 105 to 135, while from -10 starts at 84.
    const float S = (from >= 0 ? ourPosZ + frontLength : ourPosZ - backLength) + from;
    const float E = ourPosZ + frontLength + to;
    TrafficMover* best = nullptr;
    float bestRear = 0;
    for (TrafficMover* t : activeTrafficList) {
        if (t->getLaneNo() != laneNo) continue;
        const float z = t->getPosZ();
        const float rear = z - t->getBackLength();
        // Any overlap with the window counts, and the lowest rear wins. The strict comparison
        // leaves a tie to the car listed first.
        if (S <= z + t->getFrontLength() && rear <= E && (!best || rear < bestRear)) {
            best = t;
            bestRear = rear;
        }
    }
    // The nearest car is reported only when its rear is at z 0 or beyond.
    return best && bestRear >= 0 ? best : nullptr;
}

TrafficMover* RandomCarSpawner::getTrafficAhead_Karsi_Yon(int laneNo, const TrafficMover* our, float from,
                                                          float to) const {
    if (!our) return nullptr;
    const float z = our->getPosZ();
    // The same search for a car whose nose points to lower z, so the signs are turned round: at z
    // 100 with front 5, from 0 to 30 covers 95 down to 65, and the car with the highest far edge
    // is the nearest.
    const float S = (from >= 0 ? z - our->getFrontLength() : z + our->getBackLength()) - from;
    const float E = z - our->getFrontLength() - to;
    TrafficMover* best = nullptr;
    float bestFar = 0;
    for (TrafficMover* t : activeTrafficList) {
        if (t->getLaneNo() != laneNo) continue;
        const float zt = t->getPosZ();
        const float far = zt + t->getBackLength();
        if (zt - t->getFrontLength() <= S && far >= E && (!best || far > bestFar)) {
            best = t;
            bestFar = far;
        }
    }
    return best && bestFar >= 0 ? best : nullptr;
}

float RandomCarSpawner::getTrafficSpeedAheadV2(int laneNo, float ourPosZ, float frontLength, float backLength,
                                               float from, float to) const {
    const TrafficMover* t = getTrafficAhead(laneNo, ourPosZ, frontLength, backLength, from, to);
    // -1 means no car in the window, which keeps it apart from a stopped car at speed 0.
    return t ? t->getSpeed() : -1;
}

float RandomCarSpawner::getTrafficSpeedAheadV2_Karsi_Yon(int laneNo, const TrafficMover* our, float from,
                                                         float to) const {
    const TrafficMover* t = getTrafficAhead_Karsi_Yon(laneNo, our, from, to);
    return t ? t->getSpeed() : -1;
}

// Negative results mean the lane is taken: -9999.9 by traffic, -9999 or -11000 by the player.
// Otherwise the result is the smallest gap in front of the window, or 9999 when nothing is there.
float RandomCarSpawner::isLaneEmptyV2(int laneNo, float carPosZ, float carPosX, float frontLength,
                                      float carSpeed) const {
    const float W0 = carPosZ - frontLength - 12;  // window rear
    const float W1 = carPosZ + frontLength + 10;  // window front
    // Prediction horizon: turns a speed difference into a distance.
    const float K = ((carSpeed + 100) * -0.0016f + 1) / 2.5f * 3.23f;
    float result = 9999;

    auto traffic = [&](const TrafficMover* t) {
        const float rel = t->getSpeed() - carSpeed;
        const float p = t->getPosZ() + K * rel;
        // The speed difference counts once more for the rear, so a slower car reaches further
        // back. For a car at z 100, front 5, speed 60, the window is 83 to 115 and K about 0.96;
        // traffic at 150 with speed 50 and back 5 has p 140.4 and r 125.4, a gap of 10.4.
        const float r = rel + p - t->getBackLength();
        if (W0 <= p + t->getFrontLength() && W1 >= r) return true;
        const float gap = r - W1;
        // A gap of 0 or less here belongs to a car wholly behind the window, so it does not limit
        // the result.
        if (gap > 0 && gap < result) result = gap;
        return false;
    };
    for (const TrafficMover* t : activeTrafficList)
        if (t->getLaneNo() == laneNo && traffic(t)) return -9999.9f;
    // Cars in the ghost list are matched by their ghost lane, so such a car can block that lane
    // besides its own.
    for (const TrafficMover* t : ghostSwitchingTrafficList)
        if (t->getGhostLaneNo() == laneNo && traffic(t)) return -9999.9f;

    // Without a player or with a lane number outside the road, only traffic decides.
    if (!carMover || laneNo < 0 || size_t(laneNo) >= lanes.size()) return result;
    const float v = carMover->getSpeed(), z = carMover->getPosZ(), px = carMover->getPosX();
    const float L = carMover->getFrontLength();
    const float h = carMover->getHorizontal(), g = carMover->getVertical();
    const float rel = v - carSpeed;
    const float p = z + K * rel;
    // Sideways reach of the player, at least 15 each way. Steering widens one side only: h of 1
    // gives -20 to 15, h of -1 gives -15 to 20.
    float R = std::max(15 - 5 * h, 15.0f);
    float Lf = std::min(-15 - 5 * h, -15.0f);
    // When the predicted player is within 27 units along the road, the reach grows by 20 more,
    // towards lower x if the player is at or below carPosX, else towards higher x.
    if (std::fabs(p - carPosZ) < 27) {
        if (px <= carPosX) Lf -= 20;
        else R += 20;
    }
    // Extra length at both ends of the player's car: 18 normally, growing when g is negative, to
    // 31 at -1.
    const float M = std::max(18 - 13 * g, 18.0f);
    const float lane = lanes[size_t(laneNo)];
    if (!(px + Lf < lane && lane < px + R)) return result;
    // The code tells where the player is now: -9999 at or past this car's nose, -11000 further
    // back.
    if (W0 <= p + L + M && W1 >= rel + p - L - M) return z >= carPosZ + frontLength ? -9999.0f : -11000.0f;
    // The gap is measured to the player's real rear, without M; the margin serves only the
    // blocking test.
    const float gap = rel + p - L - W1;
    if (gap > 0 && gap < result) result = gap;
    return result;
}

}  // namespace cc
