/*
 * Compares each frame's input with a snapshot of the previous state and appends an event for each
 * difference. capture does the comparison and ends by calling settle, which takes the new
 * snapshot. If something else writes input later in the frame, settle has to be called again, or
 * the next capture records those changes as the player's.
 */
#include "tools/script/input_recorder.h"

#include <algorithm>

#include "platform/ui/ui_screen.h"

namespace cc {

void InputRecorder::touchEvent(int64_t frame, ScriptAction a, int finger, glm::vec2 pixel, const ScreenInfo& screen) {
    if (finger < 0 || finger >= kScriptFingers) return;  // the window host never makes these
    // In double, so the replay turns the units back into exactly these float pixels.
    const double h = std::max(screen.height, 1), w = std::max(screen.width, 1);
    // Both axes are scaled by the height, so a unit has the same length across and down. The lower
    // bound of 1 above prevents a division by zero on an empty screen.
    const double perPixel = double(UiScreen::kUnitsTall) / h;
    ScriptEvent e;
    e.frame = frame;
    e.action = a;
    e.finger = finger;
    e.x = {ScriptCoord::From::Centre, (double(pixel.x) - w * 0.5) * perPixel};
    e.y = {ScriptCoord::From::Centre, (double(pixel.y) - h * 0.5) * perPixel};
    events_.push_back(e);
}

void InputRecorder::keyEvent(int64_t frame, Key k, bool down) {
    ScriptEvent e;
    e.frame = frame;
    e.action = down ? ScriptAction::KeyDown : ScriptAction::KeyUp;
    e.key = k;
    events_.push_back(e);
}

void InputRecorder::capture(int64_t frame, const InputState& input, const ScreenInfo& screen) {
    // Touches: the phase says what happened to each this frame.
    for (const Touch& t : input.touches()) {
        const bool wasDown = std::any_of(last_.touches.begin(), last_.touches.end(),
                                         [&](const Touch& o) { return o.fingerId == t.fingerId; });
        // Where the touch was before this frame's movement.
        const glm::vec2 start = t.position - t.deltaPosition;
        switch (t.phase) {
            case TouchPhase::Began:
                touchEvent(frame, ScriptAction::TouchDown, t.fingerId, start, screen);
                // A touch that lands and moves within one frame needs two events: the down at its
                // start and a move to its end. A single down at the end position would lose the
                // delta.
                if (t.deltaPosition != glm::vec2(0, 0)) touchEvent(frame, ScriptAction::TouchMove, t.fingerId, t.position, screen);
                break;
            case TouchPhase::Moved: touchEvent(frame, ScriptAction::TouchMove, t.fingerId, t.position, screen); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // The finger came and went within one frame, so no earlier event put it down. The
                // replay needs the down first, or the up would have no touch to end.
                if (!wasDown) touchEvent(frame, ScriptAction::TouchDown, t.fingerId, start, screen);
                touchEvent(frame, t.phase == TouchPhase::Ended ? ScriptAction::TouchUp : ScriptAction::TouchCancel,
                           t.fingerId, t.position, screen);
                break;
            case TouchPhase::Stationary: break;
        }
    }
    // Keys: the held state and this frame's edges give the shortest sequence with the same result.
    for (size_t i = 0; i < size_t(Key::Count); ++i) {
        const Key k = Key(i);
        // A key without a script name cannot be written to a script, so it is not recorded.
        if (!scriptKeyName(k)) continue;
        const bool was = last_.held[i], now = input.getKey(k);
        const bool down = input.getKeyDown(k), up = input.getKeyUp(k);
        // Both edges in one frame: up to three events rebuild them. A key that was up and ends up
        // gives down, up; one that was up and ends held gives down, up, down; one held before and
        // after gives up, down.
        if (down && up) {
            keyEvent(frame, k, !was);
            keyEvent(frame, k, was);
            if (now != was) keyEvent(frame, k, now);
        } else if (down || up || now != was) {
            keyEvent(frame, k, now);
        }
    }
    // Only changes are recorded. The first frame is measured against the snapshot's defaults, so a
    // device that reports exactly those produces no event.
    if (input.acceleration != last_.acceleration || input.hasAccelerometer != last_.hasAccelerometer) {
        ScriptEvent e;
        e.frame = frame;
        e.action = ScriptAction::Accel;
        for (int c = 0; c < 3; ++c) e.values[c] = input.acceleration[c];
        events_.push_back(e);
    }
    // The index is cast to ScriptAxis, so this order, the enum's and the one in settle must agree.
    const float axes[3] = {input.axisSteer, input.axisGas, input.axisBrake};
    for (int a = 0; a < 3; ++a)
        if (axes[a] != last_.axes[a]) {
            ScriptEvent e;
            e.frame = frame;
            e.action = ScriptAction::Axis;
            e.axis = ScriptAxis(a);
            e.values[0] = axes[a];
            events_.push_back(e);
        }
    settle(input);
}

void InputRecorder::settle(const InputState& input) {
    // Finished touches are dropped, so a finger id that is used again next frame counts as a new
    // touch.
    last_.touches.clear();
    for (const Touch& t : input.touches())
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) last_.touches.push_back(t);
    for (size_t i = 0; i < size_t(Key::Count); ++i) last_.held[i] = input.getKey(Key(i));
    last_.acceleration = input.acceleration;
    last_.hasAccelerometer = input.hasAccelerometer;
    last_.axes[0] = input.axisSteer;
    last_.axes[1] = input.axisGas;
    last_.axes[2] = input.axisBrake;
}

}  // namespace cc
