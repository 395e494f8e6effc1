#pragma once
// The police chase as the HUD runs it: activation after the countdown, distance to the suspect and
// its escape, the close-chase bonus, the health panel, the reward per neutralised suspect, the
// next-suspect panel swap and the off-screen pointers.

#include <climits>

#include "platform/engine/routine.h"

namespace cc {

class HUDManager;

class PoliceChase {
public:
    static constexpr float ESCAPE_DISTANCE = 200;   // displayed metres
    static constexpr float CLOSE_CHASE_AHEAD = 120; // world units ahead of the player at most
    static constexpr float CLOSE_CHASE_SIDE = 12;   // world units across at most
    static constexpr float CLOSE_CHASE_SPEED = 60;

    explicit PoliceChase(HUDManager& hud) : hud_(hud) {}

    bool closeChaseIndicatorActive = false;
    float aiDistance = 0;               // displayed metres to the suspect (negative when behind)
    float curCloseChaseTime = 0;        // seconds of the current close-chase streak
    bool isChaseEffectActive = false;
    bool upArrowActive = false, downArrowActive = false;

    void bind();  // finds the main camera once, when the race starts

    // 2 s after the countdown text goes: the health panel slides in and the suspect becomes ACTIVE.
    void startActivation();
    void chaseStep(float dt);
    bool isCloseChasing() const;
    void reduceHealth(float posX, float amount, float curHealth);
    void increaseNeutralizedSuspects();
    void deactivateSuspectHealthPanel();
    void activateSuspectHealthPanel();
    void switchAISprite();
    void resetHealthSlider();
    void updatePointers();  // every physics step while a suspect exists
    // (suspect z − camera z − 78) / 14.5: the displayed distance.
    static float displayedDistance(float suspectZ, float cameraZ) { return (suspectZ - cameraZ - 78) / 14.5f; }

private:
    Routine activation();
    float cameraZ() const;

    HUDManager& hud_;
    class Camera* camera_ = nullptr;
    long shownTenths_[2] = {LONG_MIN, LONG_MIN};  // the distance each pointer's label shows, in tenths
};

}  // namespace cc
