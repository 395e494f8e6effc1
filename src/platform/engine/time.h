#pragma once
// The engine's clocks. Game time is scaled by timeScale (pausing sets 1e-8); real time is not.

#include <cstdint>

namespace cc {

struct Time {
    static constexpr double kFixedDeltaTime = 0.02;  // seconds of game time per physics step
    static constexpr float kPausedTimeScale = 0.00000001f;

    float deltaTime = 0;             // seconds of game time this frame (the step length inside fixedUpdate)
    float unscaledDeltaTime = 0;     // seconds of real time this frame, after the cap
    float fixedDeltaTime = float(kFixedDeltaTime);
    float timeScale = 1;             // 1 = normal speed; 1e-8 = paused
    float maximumDeltaTime = 1.0f / 3.0f;  // cap on one frame's delta, seconds
    double time = 0;                 // game time since start-up, seconds
    double fixedTime = 0;            // game time of the last physics step, seconds
    double realtimeSinceStartup = 0; // real seconds since start-up
    int64_t frameCount = 0;
    int64_t physicsStepCount = 0;
    bool inFixedStep = false;        // true while fixedUpdate and trigger callbacks run
};

}  // namespace cc
