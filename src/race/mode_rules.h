#pragma once
// What each mode runs, and the clock, idle limit and end rules applied each physics step while the
// race is RUNNING.

#include "core/game_enums.h"

namespace cc {

class HUDManager;

struct ModeTraits {
    bool baseScore, topSpeedAndCombos, countsDistance, hasClock, idleLimit, keepsBestScore;
};

class ModeRules {
public:
    static constexpr float IDLE_SPEED = 26;      // below this the idle clock runs
    static constexpr float IDLE_LIMIT = 180;     // seconds below IDLE_SPEED that end a run
    static constexpr float START_TIME = 100;     // seconds on the clock of the timed modes
    static constexpr float DAILY_CONTINUE_TIME = 50;
    static constexpr float SUSPECT_TIME_BONUS = 15;

    static ModeTraits traits(GameMode mode);

    explicit ModeRules(HUDManager& hud) : hud_(hud) {}

    float noGasPressedTimer = 0;        // seconds below IDLE_SPEED

    // Idle limit, then the mode's end rules and clock, then the police chase step (in that order).
    void step(float dt);
    // Offers the daily continue when a video is ready and it was not offered yet; false otherwise.
    bool offerDailyContinue();

private:
    void endByClock();

    HUDManager& hud_;
};

}  // namespace cc
