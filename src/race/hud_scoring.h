#pragma once
// The run's score: per physics step with speed, the top-speed and oncoming-lane bonuses, the
// close-overtake rewards with their combo and double bonus, the daily run's cash per overtake, the
// police rams, the score indicators and the score, speed and distance texts. The state is the
// documented fields of HUDManager; this class holds the rules.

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

    explicit HudScoring(HUDManager& hud) : hud_(hud) {}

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
