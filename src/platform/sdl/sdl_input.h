#pragma once
// Turns SDL events and device state into the device-neutral InputState:
//   mouse (left button) → touch 0; real touches → touches 1..; arrows or WASD → Left/Right/Up/Down;
//   Escape and Android back → Back; Enter/Space → Confirm; H → Horn; P → Pause; F11 → fullscreen;
//   game controllers: left stick and d-pad steer, right trigger gas, left trigger brake, A confirm,
//   B back, Start pause, Y horn; accelerometer from SDL sensors, else the TiltEmulator (Q/E, right drag).

#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/input/input_state.h"
#include "platform/sdl/tilt_emulator.h"

namespace cc {

class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;  // owns opened SDL devices
    SdlInput& operator=(const SdlInput&) = delete;

    // Before the frame's events: clears the per-frame flags of the state.
    void beginFrame(InputState& input);
    // One event. drawable: the size of the drawing surface in pixels; window: in window points.
    void handleEvent(const SDL_Event& e, InputState& input, int drawableW, int drawableH, int windowW, int windowH);
    // After the events: controller axes, accelerometer or emulated tilt.
    void endFrame(InputState& input, float realDelta, int orientation);
    // Focus lost: everything held is let go.
    void releaseAll(InputState& input);

    int controllerCount() const { return int(controllers_.size()); }
    bool hasSensor() const { return sensor_ != nullptr; }

private:
    static constexpr int kMaxFingers = 10;
    enum Source : uint8_t { Keyboard, Pad };

    void setKey(InputState& input, Key k, Source s, bool down);
    int fingerSlot(SDL_FingerID id, bool allocate);
    void openController(int deviceIndex);
    void closeController(SDL_JoystickID id);

    std::array<std::array<bool, size_t(Key::Count)>, 2> held_{};
    std::array<SDL_FingerID, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> fingerUsed_{};
    std::vector<SDL_GameController*> controllers_;
    SDL_Sensor* sensor_ = nullptr;
    TiltEmulator tilt_;
    bool leftDown_ = false;
};

// The key a scancode drives, or Key::Count for none.
Key keyForScancode(SDL_Scancode sc);
// The key a controller button drives, or Key::Count for none.
Key keyForControllerButton(SDL_GameControllerButton b);
// A stick reading -32768..32767 as -1..1 with the middle 15 % treated as rest.
float stickValue(int16_t raw);

}  // namespace cc
