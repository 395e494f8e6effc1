/*
 * Translates SDL events and sampled device state into the InputState the game reads. In a frame,
 * beginFrame clears the per-frame flags, handleEvent takes the events one at a time, and endFrame
 * then samples sticks, triggers and the accelerometer; it reads keys the events have set, so it
 * has to come last. Keyboard and controller keys are recorded apart and merged, and mouse and
 * fingers share one numbering of touches. When no sensor reading can be had, the tilt emulator
 * supplies the acceleration.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <cmath>

namespace cc {

// Scancodes stand for positions on the keyboard, not letters, so the WASD block keeps its shape on
// other layouts.
Key keyForScancode(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_LEFT: case SDL_SCANCODE_A: return Key::Left;
        case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_D: return Key::Right;
        case SDL_SCANCODE_UP: case SDL_SCANCODE_W: return Key::Up;
        case SDL_SCANCODE_DOWN: case SDL_SCANCODE_S: return Key::Down;
        case SDL_SCANCODE_ESCAPE: case SDL_SCANCODE_AC_BACK: return Key::Back;
        case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: case SDL_SCANCODE_SPACE: return Key::Confirm;
        case SDL_SCANCODE_H: return Key::Horn;
        case SDL_SCANCODE_P: case SDL_SCANCODE_PAUSE: return Key::Pause;
        case SDL_SCANCODE_F11: return Key::FullscreenToggle;
        case SDL_SCANCODE_Q: return Key::TiltLeft;
        case SDL_SCANCODE_E: return Key::TiltRight;
        default: return Key::Count;
    }
}

// The d-pad arrives here as plain Left and Right; endFrame turns those into full steering.
Key keyForControllerButton(SDL_GameControllerButton b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return Key::Confirm;
        case SDL_CONTROLLER_BUTTON_B: return Key::Back;
        case SDL_CONTROLLER_BUTTON_Y: return Key::Horn;
        case SDL_CONTROLLER_BUTTON_START: return Key::Pause;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::Down;
        default: return Key::Count;
    }
}

// What lies beyond the dead zone is stretched back over 0..1, so steering starts from 0 without a
// jump. Raw 16384 is about 0.5 and gives (0.5 - 0.15) / 0.85, about 0.41. Raw -32768 would come to
// just under -1, hence the max.
float stickValue(int16_t raw) {
    constexpr float kDeadZone = 0.15f;
    const float v = std::max(-1.0f, float(raw) / 32767.0f);
    const float mag = std::abs(v);
    if (mag < kDeadZone) return 0;
    return std::copysign((mag - kDeadZone) / (1 - kDeadZone), v);
}

// The sensor subsystem has to be up before this runs, or the emulator is used from then on. An
// accelerometer that fails to open leaves sensor_ null, and the search goes on.
SdlInput::SdlInput() {
    if (SDL_WasInit(SDL_INIT_SENSOR))
        for (int i = 0; i < SDL_NumSensors() && !sensor_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor_ = SDL_SensorOpen(i);
    // Controllers present at start arrive as SDL_CONTROLLERDEVICEADDED events.
}

SdlInput::~SdlInput() {
    for (SDL_GameController* c : controllers_) SDL_GameControllerClose(c);
    if (sensor_) SDL_SensorClose(sensor_);
}

void SdlInput::beginFrame(InputState& input) { input.beginFrame(); }

// The state gets the OR of both sources: with Left held on the keyboard and the d-pad, letting go
// of the d-pad leaves it down.
void SdlInput::setKey(InputState& input, Key k, Source s, bool down) {
    // Count is one past the end of the held_ rows, so it must not reach the indexing below.
    if (k == Key::Count) return;
    held_[s][size_t(k)] = down;
    input.setKey(k, held_[Keyboard][size_t(k)] || held_[Pad][size_t(k)]);
}

// SDL's finger ids can be any 64-bit number; this maps them to slots 0 to 9, which stay with a
// finger until it lifts.
int SdlInput::fingerSlot(SDL_FingerID id, bool allocate) {
    for (int i = 0; i < kMaxFingers; ++i)
        if (fingerUsed_[size_t(i)] && fingers_[size_t(i)] == id) return i;
    // A move or lift of a finger without a slot, such as an eleventh one, ends here.
    if (!allocate) return -1;
    for (int i = 0; i < kMaxFingers; ++i)
        if (!fingerUsed_[size_t(i)]) {
            fingerUsed_[size_t(i)] = true;
            fingers_[size_t(i)] = id;
            return i;
        }
    return -1;  // more fingers than we track: ignored
}

// Takes a device index, which can shift as devices come and go, so duplicates are found by the
// instance id.
void SdlInput::openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        for (SDL_GameController* o : controllers_)
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(o)) == id) {
                // SDL counts opens of the same device, so this close gives back the second one and
                // the stored pointer stays valid.
                SDL_GameControllerClose(c);  // already open (added twice at start-up)
                return;
            }
        controllers_.push_back(c);
    }
}

void SdlInput::closeController(SDL_JoystickID id) {
    for (size_t i = 0; i < controllers_.size(); ++i)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controllers_[i])) == id) {
            SDL_GameControllerClose(controllers_[i]);
            controllers_.erase(controllers_.begin() + std::ptrdiff_t(i));
            return;
        }
}

void SdlInput::handleEvent(const SDL_Event& e, InputState& input, int dw, int dh, int ww, int wh) {
    // Mouse positions come in window points, y down; touches want drawable pixels, y up.
    const float sx = ww > 0 ? float(dw) / float(ww) : 1.0f;
    const float sy = wh > 0 ? float(dh) / float(wh) : 1.0f;
    // With a 2560x1440 surface in a 1280x720 window, the mouse at (100, 50) becomes (200, 1340).
    auto mousePixel = [&](int x, int y) { return glm::vec2(float(x) * sx, float(dh) - float(y) * sy); };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat says nothing new: the key is already held.
            if (e.key.repeat) break;
            setKey(input, keyForScancode(e.key.keysym.scancode), Keyboard, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the touch itself arrives as a finger
            if (e.button.button == SDL_BUTTON_LEFT) {
                leftDown_ = true;
                input.touchDown(0, mousePixel(e.button.x, e.button.y));
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                tilt_.beginDrag(mousePixel(e.button.x, e.button.y).x);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (leftDown_) input.touchMove(0, mousePixel(e.motion.x, e.motion.y));
            // Does nothing unless the right button has begun a drag.
            tilt_.drag(mousePixel(e.motion.x, e.motion.y).x, float(dw));
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            input.scrollSteps += e.wheel.preciseY;
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // After releaseAll leftDown_ is false, so the late button-up does not end the touch a
            // second time.
            if (e.button.button == SDL_BUTTON_LEFT && leftDown_) {
                leftDown_ = false;
                input.touchUp(0, mousePixel(e.button.x, e.button.y));
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                tilt_.endDrag();
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as 0..1 with y down: (0.25, 0.25) on 1280x720 becomes
            // (320, 540).
            const glm::vec2 p(e.tfinger.x * float(dw), (1.0f - e.tfinger.y) * float(dh));
            const int slot = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            const int id = slot + 1;  // touch 0 is the mouse
            if (e.type == SDL_FINGERDOWN) input.touchDown(id, p);
            else if (e.type == SDL_FINGERMOTION) input.touchMove(id, p);
            else {
                input.touchUp(id, p);
                fingerUsed_[size_t(slot)] = false;
            }
            break;
        }
        // For an added device this field is a device index, for a removed one an instance id.
        case SDL_CONTROLLERDEVICEADDED: openController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closeController(e.cdevice.which);
            if (controllers_.empty()) held_[Pad] = {};
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            setKey(input, keyForControllerButton(SDL_GameControllerButton(e.cbutton.button)), Pad,
                   e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        default: break;
    }
}

void SdlInput::endFrame(InputState& input, float realDelta, int orientation) {
    float steer = 0, gas = 0, brake = 0;
    for (SDL_GameController* c : controllers_) {
        const float s = stickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
        // Of several controllers the one pushed furthest steers: -0.8 wins over 0.5.
        if (std::abs(s) > std::abs(steer)) steer = s;
        gas = std::max(gas, std::max(0.0f, float(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT)) / 32767.0f));
        brake = std::max(brake, std::max(0.0f, float(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT)) / 32767.0f));
    }
    // The d-pad overrides the sticks when exactly one side is held; both sides together leave the
    // stick in charge.
    if (held_[Pad][size_t(Key::Left)] != held_[Pad][size_t(Key::Right)]) steer = held_[Pad][size_t(Key::Left)] ? -1.0f : 1.0f;
    input.axisSteer = steer;
    input.axisGas = std::min(gas, 1.0f);
    input.axisBrake = std::min(brake, 1.0f);

    float data[3];
    // SDL returns 0 on success; a failed read falls back to the emulator for this frame.
    if (sensor_ && SDL_SensorGetData(sensor_, data, 3) == 0) {
        input.acceleration = accelerationFromSensor(data, orientation);
    } else {
        tilt_.update(realDelta, input.getKey(Key::TiltLeft), input.getKey(Key::TiltRight));
        input.acceleration = tilt_.acceleration();
    }
    input.hasAccelerometer = true;  // real or emulated
}

// The tables here are cleared along with the state. A stale entry in held_ would be ORed back in
// by the next setKey for that key and hold it down. Fingers still on the glass lose their slots
// and are ignored until they touch again.
void SdlInput::releaseAll(InputState& input) {
    held_ = {};
    fingerUsed_ = {};
    leftDown_ = false;
    tilt_.endDrag();
    input.releaseAll();
}

}  // namespace cc
