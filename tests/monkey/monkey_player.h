#pragma once
// A monkey at the phone: random taps, drags, two-finger touches, arrow and action keys, back
// presses, tilts and trips to the background, fed to the headless host's input each frame. Every
// choice comes from its seed, so a failing run repeats exactly.

#include <cstdint>
#include <random>
#include <string>

#include "platform/engine/host.h"
#include "platform/input/input_state.h"

namespace cc {
class World;
}

namespace cc::test {

class MonkeyPlayer {
public:
    MonkeyPlayer(uint64_t seed, ScreenInfo screen) : rng_(seed), screen_(screen) {}

    // Plays one frame's input; may send the world to the background or bring it back.
    void play(InputState& in, World& world);
    // Lets go of everything and comes back from the background.
    void calmDown(InputState& in, World& world);

    int64_t backPresses() const { return backPresses_; }
    int64_t actions() const { return actions_; }

private:
    struct Finger {
        bool down = false;
        int framesLeft = 0;
        float x = 0, y = 0, dx = 0, dy = 0;
    };
    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }
    int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    void moveFinger(InputState& in, int id);

    std::mt19937_64 rng_;
    ScreenInfo screen_;
    Finger fingers_[2];
    Key heldKey_ = Key::Count;
    int keyFramesLeft_ = 0;
    bool backgrounded_ = false;
    int backgroundFramesLeft_ = 0;
    float tilt_ = 0;
    int64_t backPresses_ = 0, actions_ = 0;
};

}  // namespace cc::test
