#include "tools/bot/bot_driver.h"

#include <algorithm>
#include <cmath>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/engine/world.h"
#include "platform/input/input_state.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_mover.h"

namespace cc {

namespace {
constexpr float kUnits = 3.23f;          // world units per second per speed unit
constexpr float kComfortSeconds = 3.0f;  // a lane this long from the next car is fine to stay in
constexpr float kBrakeSeconds = 0.9f;    // closer than this with nowhere to go: brake
constexpr float kBehindMargin = 22;      // a car this far behind our origin still blocks a lane change
constexpr float kSideMargin = 16;        // and this far ahead of our front
constexpr float kDeadband = 0.8f;        // world units of lateral error left alone
constexpr float kLookAheadSeconds = 0.22f;
constexpr float kCloseShift = 3.6f;      // leaves about 4.6 units between the sides at lane centres 20 apart
}  // namespace

bool BotDriver::findCar() {
    if (sceneLoads_ != world_.scenes().sceneLoadCount() || !car_) {
        sceneLoads_ = world_.scenes().sceneLoadCount();
        GameObject* body = world_.findWithTag("body");
        car_ = body ? body->getComponent<CarMover>() : nullptr;
        GameObject* sp = world_.find("RandomCarSpawner");
        spawner_ = sp ? sp->getComponent<RandomCarSpawner>() : nullptr;
        if (car_) lastX_ = desiredX_ = car_->getPosX();
    }
    return car_ && spawner_ && spawner_->getLanes().size() == 4 && car_->isActiveAndEnabled();
}

void BotDriver::look(LaneView (&lanes)[4]) const {
    const bool twoWay = GameStateManager::twoWayRoad();
    const bool lht = GameStateManager::leftHandTrafficEnabled;
    for (int i = 0; i < 4; ++i) lanes[i].oncoming = twoWay && ((i <= 1) != lht);
    const float z = car_->getPosZ(), v = car_->getSpeed();
    const float front = z + car_->getFrontLength();
    auto consider = [&](const TrafficMover* t, int lane) {
        if (lane < 0 || lane > 3) return;
        const float tz = t->getPosZ();
        const int dir = t->getDirection();
        const float nearEnd = dir == 1 ? tz - t->getBackLength() : tz - t->getFrontLength();
        const float farEnd = dir == 1 ? tz + t->getFrontLength() : tz + t->getBackLength();
        LaneView& l = lanes[lane];
        if (farEnd >= z - kBehindMargin && nearEnd <= front + kSideMargin) {
            l.occupiedBeside = true;
            l.besideRel = std::max(l.besideRel, dir == 1 ? std::fabs(v - t->getSpeed()) : 999.0f);
        }
        const float gap = nearEnd - front;
        if (gap < -8) return;  // beside or behind us
        const float closing = (v - t->getSpeed() * float(dir)) * kUnits;
        const float ttc = closing > 0.1f ? std::max(0.0f, gap) / closing : 1e9f;
        l.gap = std::min(l.gap, gap);
        l.timeToCar = std::min(l.timeToCar, ttc);
    };
    for (const TrafficMover* t : spawner_->activeTrafficList) consider(t, t->getLaneNo());
    for (const TrafficMover* t : spawner_->ghostSwitchingTrafficList) consider(t, t->getGhostLaneNo());
}

int BotDriver::chooseLane(const LaneView (&lanes)[4], int current) {
    auto score = [&](int i) {
        float s = std::min(lanes[i].timeToCar, 8.0f);
        if (lanes[i].oncoming) s += oncomingSpell_ ? 1.5f : -6.0f;
        if (lanes[i].oncoming && lanes[i].timeToCar < 2.0f) s -= 4;  // braking does not help here: leave
        if (i == targetLane_) s += 0.4f;  // a little loyalty against dithering
        return s;
    };
    const bool inOncoming = lanes[current].oncoming;
    if (holdTimer_ > 0 && !inOncoming && lanes[targetLane_].timeToCar > kBrakeSeconds * 1.5f) return targetLane_;
    int best = targetLane_;
    // Closing on an oncoming car, a scrape beside a car of our speed is the lesser evil.
    const bool escaping = inOncoming && lanes[current].timeToCar < 2.0f;
    for (int d = -1; d <= 1; d += 2) {
        const int i = current + d;
        if (i < 0 || i > 3) continue;
        if (lanes[i].occupiedBeside && !(escaping && !lanes[i].oncoming && lanes[i].besideRel < 25)) continue;
        if (lanes[i].oncoming && !inOncoming) {
            // Into the oncoming lanes only the inner one, only when clear, and outside a spell only
            // as an escape from a lane closing up.
            if (i == 0 || i == 3 || lanes[i].timeToCar < 2.5f) continue;
            if (!oncomingSpell_ && lanes[current].timeToCar > 1.5f) continue;
        }
        if (lanes[i].oncoming && inOncoming && (i == 0 || i == 3)) continue;  // never further out
        if (lanes[i].timeToCar < 0.6f) continue;  // reached before the lane change is over
        if (score(i) > score(best) + 0.3f) best = i;
    }
    const bool stayFine = lanes[targetLane_].timeToCar > kComfortSeconds && !(lanes[targetLane_].oncoming && !oncomingSpell_);
    if (stayFine && best != targetLane_ && score(best) < score(targetLane_) + 1.5f) best = targetLane_;
    if (best != targetLane_) holdTimer_ = 0.8f;
    return best;
}

float BotDriver::closePassOffset(int lane) const {
    const std::vector<float>& xs = spawner_->getLanes();
    const float z = car_->getPosZ(), v = car_->getSpeed();
    float shift = 0, bestGap = 1e9f;
    for (const TrafficMover* t : spawner_->activeTrafficList) {
        const int other = t->getLaneNo();
        if (std::abs(other - lane) != 1 || t->getLaneSwitched() || t->isCrashed()) continue;
        const float dz = t->getPosZ() - z;
        // Passing at more than 100, never an oncoming car (any touch of one is a crash).
        if (dz < -10 || dz > 70 || v <= 100.5f || t->getDirection() != 1) continue;
        if (dz < bestGap) {
            bestGap = dz;
            shift = (xs[size_t(other)] > xs[size_t(lane)] ? 1.0f : -1.0f) * kCloseShift;
        }
    }
    return shift;
}

// In the police chase, close behind the suspect in its lane: its own line, to ram it square.
const float* BotDriver::ramLine(int lane) {
    const CarMover* suspect = GameStateManager::activeAIMover;
    if (GameStateManager::gameMode != GameMode::POLICE || !suspect || !suspect->isActiveAndEnabled() ||
        GameStateManager::policeState != PoliceState::ACTIVE)
        return nullptr;
    const float dz = suspect->getPosZ() - car_->getPosZ();
    const std::vector<float>& xs = spawner_->getLanes();
    if (dz < 0 || dz > 120 || std::fabs(suspect->getPosX() - xs[size_t(lane)]) > 8) return nullptr;
    ramX_ = suspect->getPosX();
    return &ramX_;
}

void BotDriver::chaseSuspect(const LaneView (&lanes)[4], int current) {
    const CarMover* suspect = GameStateManager::activeAIMover;
    if (!suspect || !suspect->isActiveAndEnabled() || GameStateManager::policeState == PoliceState::DEAD) return;
    if (suspect->getPosZ() < car_->getPosZ() - 20) return;  // passed it: it comes back into view by itself
    const std::vector<float>& xs = spawner_->getLanes();
    int lane = 0;
    for (int i = 1; i < 4; ++i)
        if (std::fabs(xs[size_t(i)] - suspect->getPosX()) < std::fabs(xs[size_t(lane)] - suspect->getPosX())) lane = i;
    const int next = current + (lane > current) - (lane < current);
    if (next == current) {
        targetLane_ = current;
    } else if (!lanes[next].occupiedBeside && lanes[next].timeToCar > 1.2f) {
        targetLane_ = next;
    }
}

bool BotDriver::decide(bool& left, bool& right, bool& gas, bool& brake) {
    left = right = brake = false;
    gas = car_ != nullptr;
    if (!findCar() || GameStateManager::gameState != GameState::RUNNING ||
        GameStateManager::carState == CarState::CRASHED)
        return false;
    const float dt = std::max(1e-4f, world_.time().unscaledDeltaTime > 0 ? world_.time().unscaledDeltaTime : 1 / 60.0f);
    holdTimer_ -= dt;
    spellTimer_ -= dt;
    if (spellTimer_ <= 0) {
        const bool twoWay = GameStateManager::twoWayRoad();
        oncomingSpell_ = twoWay && !oncomingSpell_;
        spellTimer_ = oncomingSpell_ ? 8.0f : 20.0f + 15.0f * world_.random().value();
    }

    LaneView lanes[4];
    look(lanes);
    const std::vector<float>& xs = spawner_->getLanes();
    const float x = car_->getPosX();
    const int current = car_->getCurLaneNo();
    targetLane_ = std::clamp(targetLane_, 0, 3);
    targetLane_ = chooseLane(lanes, current);
    if (GameStateManager::gameMode == GameMode::POLICE) chaseSuspect(lanes, current);

    // Boxed in: the lane ahead closes fast and no lane beside is open.
    const LaneView& ahead = lanes[current];
    braking_ = ahead.timeToCar < kBrakeSeconds && targetLane_ == current && !ahead.oncoming;
    // In an oncoming lane braking barely changes the closing speed: only when no way out is left.
    if (ahead.oncoming && targetLane_ == current && ahead.timeToCar < kBrakeSeconds * 0.6f) braking_ = true;
    if (lanes[targetLane_].timeToCar < kBrakeSeconds * 0.7f) braking_ = true;

    desiredX_ = xs[size_t(targetLane_)];
    if (const float* ram = ramLine(targetLane_)) desiredX_ = *ram;
    else if (!braking_ && std::fabs(x - desiredX_) < 6) desiredX_ += closePassOffset(targetLane_);

    const float vx = (x - lastX_) / dt;
    lastX_ = x;
    const float err = desiredX_ - (x + vx * kLookAheadSeconds);
    right = err > kDeadband;
    left = err < -kDeadband;
    gas = !braking_;
    brake = braking_;
    // Past the suspect in the police chase: ease off until it is ahead again, then ram it.
    if (const CarMover* suspect = GameStateManager::activeAIMover; GameStateManager::gameMode == GameMode::POLICE && suspect &&
                                                                  GameStateManager::policeState == PoliceState::ACTIVE) {
        const float dz = suspect->getPosZ() - car_->getPosZ();
        if (dz < 0) gas = false;
        if (dz < -40) brake = true;
    }
    return true;
}

void BotDriver::drive(InputState& input) {
    bool left, right, gas, brake;
    decide(left, right, gas, brake);
    if (!car_) return;
    press(input, Key::Right, right, car_->rightPressed);
    press(input, Key::Left, left, car_->leftPressed);
    press(input, Key::Up, gas, car_->gasPressed);
    press(input, Key::Down, brake, car_->brakePressed);
}

void BotDriver::press(InputState& input, Key k, bool down, bool carSees) {
    // The car reacts to key presses and releases, and misses those made while it is switched off
    // (a crash): when it disagrees with a key already in the wanted position, the key goes the other
    // way for one frame so the next frame makes the edge again.
    if (carSees != down && input.getKey(k) == down) input.setKey(k, !down);
    else input.setKey(k, down);
}

}  // namespace cc
