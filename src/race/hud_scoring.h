#pragma once
// The run's score: per physics step with speed, the top-speed and oncoming-lane bonuses, the
// close-overtake rewards with their combo and double bonus, the daily run's cash per overtake, the
// police rams, the score indicators and the score, speed and distance texts. It owns the state only
// scoring uses (HUDManager keeps its documented names as references to it); the run's figures
// other helpers read (score, distance, close overtakes, times at top speed and in the oncoming
// lanes, daily cash) stay on HUDManager.

#include <vector>

#include "platform/engine/math.h"

namespace cc {

class HUDManager;

class HudScoring {
public:
    static constexpr Color SCORE_YELLOW{1, 0.73f, 0, 1};
    static constexpr Color SCORE_GREEN{0.33f, 0.72f, 0.17f, 1};
    static constexpr Color WOW_YELLOW{1, 0.78f, 0, 1};
    static constexpr Color WOW_YELLOW_DESERT{0.8f, 0.51f, 0, 1};
    static constexpr Color WOW_GREEN{0.33f, 0.72f, 0.17f, 1};

    explicit HudScoring(HUDManager& hud);

    float carPosX = 0;                  // the player's x, copied each step (endless and timed modes)
    float maxSpeedReached = 0;
    std::vector<float> curOvertakeSpeeds;  // the player's speed at each close overtake
    int curOverTakeCombos = 0, maxOverTakeCombos = 0;
    float comboTimer = 0;               // seconds left before a shown combo lapses
    float curTopSpeedTimer = 0;         // seconds of the current top-speed streak
    float curOppositeTimer = 0;         // seconds of the current spell in the oncoming lanes
    int curScoreModifier = 0;           // bonus indicators shown now (0..3)
    bool topSpeedIndicatorActive = false, oppositeIndicatorActive = false, comboIndicatorActive = false;
    bool isWowing = false;              // a close overtake was rewarded less than 0.15 s ago
    float curWowingPosX = 0;
    int curWowTextNo = 0;
    int finalizedScore = 0;
    float spriteComboBackgroundWidth = 180;

    // speed³ × 1e-6 per step above speed 60 while not crashed (SPRINT, TIME_ATTACK, POLICE).
    void baseScore();
    // One step of SPRINT and TIME_ATTACK: distance and base score, combo timer, top speed seen,
    // player x, oncoming lane, top speed.
    void stepEndlessAndTimed(float dt);
    void playWow(float posX, float carSpeed);
    void playWowHealth(float posX, float amount, float curHealth);
    void breakCombo();
    void increaseScoreModifier();
    void decreaseScoreModifier();
    float decideSpriteComboBackgroundWidth() const;  // 180 below 10 combos, 200 from 10, 220 from 100
    void wowStarted(float posX);        // opens the 0.15 s window of the double bonus
    int selectEmptyWowText();           // curWowTextNo mod 4, then advances
    void refreshTexts();
    // At game over: finalizedScore (halves to even) and the final-score text.
    void finalizeScore();
    // Compares finalizedScore with the mode's stored best; true (and saved) when it is a new best.
    bool saveIfBestScore();
    // Amount of a close overtake before the oncoming tripling: 100, or the combo's.
    static int comboAmount(int combo, float carSpeed);

private:
    void oncomingLane(float dt);
    void topSpeed(float dt);
    void endCombo();
    void setComboTexts();

    HUDManager& hud_;
};

}  // namespace cc
