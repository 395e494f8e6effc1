/*
 * Turns the touch and key events a host reports into per-frame state. beginFrame has to come
 * before a frame's events, since it clears what the last frame left.
 */
#include "platform/input/input_state.h"

#include <algorithm>

namespace cc {

void InputState::beginFrame() {
    // An ended touch stays readable for the frame it ended in and goes here.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    pressed_.fill(false);
    released_.fill(false);
    scrollSteps = 0;
}

void InputState::touchDown(int fingerId, glm::vec2 pixel) {
    // A finger already known restarts its touch instead of getting a second entry.
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = {0, 0};
            t.position = pixel;
            return;
        }
    touches_.push_back({fingerId, TouchPhase::Began, pixel, {0, 0}});
}

void InputState::touchMove(int fingerId, glm::vec2 pixel) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) {
            // Several moves in one frame add up: 10 to 14 to 20 gives 10. A touch that began this
            // frame stays Began.
            t.deltaPosition += pixel - t.position;
            t.position = pixel;
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
            return;
        }
}

void InputState::touchUp(int fingerId, glm::vec2 pixel, bool canceled) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) {
            t.deltaPosition += pixel - t.position;
            t.position = pixel;
            t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            return;
        }
}

const Touch* InputState::touch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputState::setKey(Key k, bool down) {
    const size_t i = size_t(k);
    // Only a change counts, so a repeated down is not a new press. Down and up within one frame
    // set both flags.
    if (down && !held_[i]) pressed_[i] = true;
    if (!down && held_[i]) released_[i] = true;
    held_[i] = down;
}

void InputState::releaseAll() {
    // Going through setKey makes held keys report their release.
    for (size_t i = 0; i < held_.size(); ++i) setKey(Key(i), false);
    for (Touch& t : touches_) t.phase = TouchPhase::Canceled;
    axisSteer = axisGas = axisBrake = 0;
}

}  // namespace cc
