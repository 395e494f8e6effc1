#include "monkey/monkey_player.h"

#include <cmath>

#include "platform/engine/world.h"

namespace cc::test {

namespace {
// The keys a player reaches: arrows, confirm, horn, pause; the back key is played on its own.
constexpr Key kPlayKeys[] = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Confirm, Key::Horn, Key::Pause};
}  // namespace

void MonkeyPlayer::moveFinger(InputState& in, int id) {
    Finger& f = fingers_[id];
    if (--f.framesLeft <= 0) {
        in.touchUp(id, {f.x, f.y}, chance(0.05));
        f.down = false;
        return;
    }
    if (f.dx != 0 || f.dy != 0) {
        f.x = std::clamp(f.x + f.dx, 0.f, float(screen_.width - 1));
        f.y = std::clamp(f.y + f.dy, 0.f, float(screen_.height - 1));
        in.touchMove(id, {f.x, f.y});
    }
}

void MonkeyPlayer::play(InputState& in, World& world) {
    for (int id = 0; id < 2; ++id)
        if (fingers_[id].down) moveFinger(in, id);
    // A new touch: mostly taps, some drags (a wheel, a slider, a scroll panel), now and then a
    // second finger while the first is down.
    for (int id = 0; id < 2; ++id) {
        Finger& f = fingers_[id];
        if (f.down || !chance(id == 0 ? 0.08 : 0.015)) continue;
        f.down = true;
        f.x = uniform(0, float(screen_.width - 1));
        f.y = uniform(0, float(screen_.height - 1));
        const bool drag = chance(0.3);
        f.framesLeft = drag ? between(5, 60) : between(1, 6);
        f.dx = drag ? uniform(-25, 25) : 0;
        f.dy = drag ? uniform(-15, 15) : 0;
        in.touchDown(id, {f.x, f.y});
        ++actions_;
    }
    if (keyFramesLeft_ > 0 && --keyFramesLeft_ == 0) in.setKey(heldKey_, false);
    if (keyFramesLeft_ == 0 && chance(0.04)) {
        heldKey_ = kPlayKeys[between(0, int(std::size(kPlayKeys)) - 1)];
        keyFramesLeft_ = between(1, 90);
        in.setKey(heldKey_, true);
        ++actions_;
    }
    if (in.getKey(Key::Back)) in.setKey(Key::Back, false);
    if (chance(0.01)) {
        in.setKey(Key::Back, true);
        ++backPresses_;
        ++actions_;
    }
    // Tilt: the phone swings now and then; some frames it is held at an angle.
    if (chance(0.02)) tilt_ = uniform(-50, 50);
    in.hasAccelerometer = true;
    const float a = tilt_ * 3.14159265f / 180.f;
    in.acceleration = {std::sin(a), 0, -std::cos(a)};
    // The background: the player takes a call and comes back a moment later.
    if (backgrounded_ && --backgroundFramesLeft_ <= 0) {
        backgrounded_ = false;
        world.applicationPaused(false);
    } else if (!backgrounded_ && chance(0.002)) {
        backgrounded_ = true;
        backgroundFramesLeft_ = between(1, 120);
        world.applicationPaused(true);
        ++actions_;
    }
}

void MonkeyPlayer::calmDown(InputState& in, World& world) {
    for (int id = 0; id < 2; ++id)
        if (fingers_[id].down) {
            in.touchUp(id, {fingers_[id].x, fingers_[id].y});
            fingers_[id].down = false;
        }
    if (keyFramesLeft_ > 0) in.setKey(heldKey_, false);
    keyFramesLeft_ = 0;
    in.setKey(Key::Back, false);
    tilt_ = 0;
    in.acceleration = {0, 0, -1};
    if (backgrounded_) {
        backgrounded_ = false;
        world.applicationPaused(false);
    }
}

}  // namespace cc::test
