/*
 * Turns speed, lane position and overtakes into points on HUDManager::curScore, or into cash in
 * the daily mode, and drives the indicators that go with them. stepEndlessAndTimed keeps the
 * player's x and the streak timers up to date; playWow reads them to price an overtake. Slides are
 * relative, so the step waits until a panel rests at one end before moving it and changing its
 * flag. After the run, finalizeScore has to come before saveIfBestScore, which compares the
 * rounded result.
 */
#include "race/hud_scoring.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "platform/engine/routine.h"
#include "platform/ui/widget.h"
#include "platform/ui/number_format.h"
#include "race/race_flow.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"

namespace cc {

namespace {
bool notCrashed() { return GameStateManager::carState != CarState::CRASHED; }
}  // namespace

HudScoring::HudScoring(HUDManager& hud) : hud_(hud) { curOvertakeSpeeds.reserve(256); }

// The amount is per call and takes no dt, so it scales with the step rate: speed 100 adds 1 point
// a step, speed 200 adds 8.
void HudScoring::baseScore() {
    if (notCrashed() && hud_.speed > 60) HUDManager::curScore += hud_.speed * hud_.speed * hud_.speed * 1e-6f;
}

void HudScoring::stepEndlessAndTimed(float dt) {
    // Speed is per hour and dt in seconds, hence 3600: speed 120 held for 30 s adds 1.
    hud_.curMiles += hud_.speed * dt / 3600.0f;
    baseScore();
    if (comboTimer > 0) {
        comboTimer -= dt;
        if (comboTimer < 0 && comboIndicatorActive && hud_.panels().at(HudObj::Panel_Combo, hud_.slideDiff))
            endCombo();
    }
    maxSpeedReached = std::max(maxSpeedReached, hud_.speed);
    if (CarMover* c = hud_.car()) carPosX = c->getPosX();
    if (GameStateManager::gameMode == GameMode::SPRINT && GameStateManager::twoWayRoad()) oncomingLane(dt);
    topSpeed(dt);
}

// The oncoming side is positive x with left-hand traffic and negative x otherwise. At speed 90
// each step adds 8100 / 900 = 9 points.
void HudScoring::oncomingLane(float dt) {
    const bool lht = GameStateManager::leftHandTrafficEnabled;
    const bool oncoming = hud_.speed > 60 && (lht ? carPosX > 5.45f : carPosX < -5.45f);
    HudPanels& p = hud_.panels();
    if (oncoming) {
        HUDManager::curScore += hud_.speed * hud_.speed / 900.0f;
        curOppositeTimer += dt;
        hud_.totalTimeAtOpposite += dt;
        // Points start at once, but the panel and the modifier wait until the panel rests at its
        // hidden x of -600; if it is still sliding out, a later step tries again.
        if (!oppositeIndicatorActive && p.at(HudObj::Panel_Opposite, -600)) {
            oppositeIndicatorActive = true;
            p.slideIndicator(HudObj::Panel_Opposite, hud_.slideAmount, 1800);
            increaseScoreModifier();
        }
    } else {
        curOppositeTimer = 0;
        // slideAmount has to carry the panel from -600 exactly to slideDiff, or this test never
        // passes and the modifier stays raised.
        if (oppositeIndicatorActive && p.at(HudObj::Panel_Opposite, hud_.slideDiff)) {
            oppositeIndicatorActive = false;
            p.slideIndicator(HudObj::Panel_Opposite, -hud_.slideAmount, 1800);
            decreaseScoreModifier();
        }
    }
}

// Speed 100 itself counts, and speed 150 adds 22500 / 3000 = 7.5 points a step. The panel rests at
// x 600 when hidden and 0 when shown. Slowing down or crashing zeroes the streak timer, which
// playWow tests to decide whether an overtake joins a combo.
void HudScoring::topSpeed(float dt) {
    HudPanels& p = hud_.panels();
    if (hud_.speed >= 100 && notCrashed()) {
        HUDManager::curScore += hud_.speed * hud_.speed / 3000.0f;
        curTopSpeedTimer += dt;
        hud_.totalTimeAtTopSpeed += dt;
        if (!topSpeedIndicatorActive && p.at(HudObj::Panel_TopSpeed, 600)) {
            topSpeedIndicatorActive = true;
            p.slideIndicator(HudObj::Panel_TopSpeed, -600, 1800);
            increaseScoreModifier();
        }
        if (!hud_.playedSpeedTutorial) {
            hud_.playedSpeedTutorial = true;
            hud_.flow().showSpeedTutorial();
        }
        return;
    }
    curTopSpeedTimer = 0;
    if (topSpeedIndicatorActive && p.at(HudObj::Panel_TopSpeed, 0)) {
        topSpeedIndicatorActive = false;
        p.slideIndicator(HudObj::Panel_TopSpeed, 600, 1800);
        decreaseScoreModifier();
    }
    // The combo needs the top-speed streak: it drops at once, even while its panel still moves.
    curOverTakeCombos = 0;
    spriteComboBackgroundWidth = decideSpriteComboBackgroundWidth();
    if (comboIndicatorActive && p.at(HudObj::Panel_Combo, hud_.slideDiff)) {
        comboIndicatorActive = false;
        p.slideIndicator(HudObj::Panel_Combo, -hud_.slideAmount, 1600);
    }
}

// The text and the background widget are not rewritten here, so the panel slides out still showing
// its last count.
void HudScoring::endCombo() {
    curOverTakeCombos = 0;
    spriteComboBackgroundWidth = decideSpriteComboBackgroundWidth();
    comboIndicatorActive = false;
    hud_.panels().slideIndicator(HudObj::Panel_Combo, -hud_.slideAmount, 1600);
}

void HudScoring::setComboTexts() {
    std::string buf;
    buf = "x" + std::to_string(curOverTakeCombos);
    hud_.panels().setText(HudObj::Value_Combo, buf);
    if (Widget* w = hud_.panels().widget(HudObj::Sprite_Combo_Background)) w->setWidth(spriteComboBackgroundWidth);
}

// Up to 5 the combo pays 100 each with no cap. From 6 the car's speed caps it: combo 12 at speed
// 120.7 gives min(1200, 20 * 20 + 500) = 900, while combo 6 at that speed keeps its 600.
int HudScoring::comboAmount(int c, float carSpeed) {
    if (c < 6) return c * 100;
    return int(std::min(float(c * 100), std::floor(carSpeed - 100) * 20 + 500));
}

// Counts the overtake into the combo before pricing it, so the second in a streak already pays
// 200. wowStarted comes last: called earlier, it would set isWowing and this overtake would earn
// the double bonus by itself.
void HudScoring::playWow(float posX, float carSpeed) {
    hud_.curCloseOvertakes += 1;
    curOvertakeSpeeds.push_back(carSpeed);
    int amount = 100;
    HudPanels& p = hud_.panels();
    if (curTopSpeedTimer > 0) {
        comboTimer = 4;
        curOverTakeCombos += 1;
        spriteComboBackgroundWidth = decideSpriteComboBackgroundWidth();
        setComboTexts();
        maxOverTakeCombos = std::max(maxOverTakeCombos, curOverTakeCombos);
        if (curOverTakeCombos > 1 && !comboIndicatorActive && p.at(HudObj::Panel_Combo, -600)) {
            comboIndicatorActive = true;
            p.slideIndicator(HudObj::Panel_Combo, hud_.slideAmount, 1600);
        }
        amount = comboAmount(curOverTakeCombos, carSpeed);
    }
    const bool daily = GameStateManager::gameMode == GameMode::DAILY;
    Color color = GameStateManager::selectedLevel == Level::DESERT ? WOW_YELLOW_DESERT : WOW_YELLOW;
    if (GameStateManager::twoWayRoad() && !daily) {
        const bool lht = GameStateManager::leftHandTrafficEnabled;
        // Tests the player's x from the last step, not posX; on the oncoming side a combo amount
        // of 600 becomes 1800.
        if (lht ? carPosX > 1 : carPosX < -1) {
            amount *= 3;
            color = WOW_GREEN;
        }
    }
    static constexpr HudObj kTexts[] = {HudObj::WowText_1, HudObj::WowText_2, HudObj::WowText_3, HudObj::WowText_4};
    static constexpr HudObj kIcons[] = {HudObj::Wow_Cash1, HudObj::Wow_Cash2, HudObj::Wow_Cash3, HudObj::Wow_Cash4};
    const int slot = selectEmptyWowText();
    std::string buf;
    if (daily) {
        hud_.dailyCash += hud_.DAILY_OVERTAKE_BONUS;
        buf = formatGrouped(int64_t(hud_.dailyCash));
        p.setText(HudObj::Value_Cash, buf);
        p.animateWow(HudObj::Count, kIcons[slot], posX, -80, "", color);
    } else {
        HUDManager::curScore += float(amount);
        buf = "+" + std::to_string(amount);
        p.animateWow(kTexts[slot], HudObj::Count, posX, -80, buf, color);
    }
    if (isWowing) {
        const float x = (curWowingPosX + posX) / 2;
        if (daily) {
            hud_.dailyCash += 2 * hud_.DAILY_OVERTAKE_BONUS;
            buf = formatGrouped(int64_t(hud_.dailyCash));
            p.setText(HudObj::Value_Cash, buf);
            p.animateWow(HudObj::Count, HudObj::Wow_Cash_Double, x, -20, "", WOW_GREEN);
        } else {
            HUDManager::curScore += 2500;
            p.animateWow(HudObj::WowText_Double, HudObj::Count, x, -20, "+2500", WOW_GREEN);
        }
    }
    wowStarted(posX);
}

// A curHealth of zero or below pays the larger reward: 15000 points when curAINo is 3. Otherwise
// amount loses its fraction first, so 12.7 pays 12 * 3 * 50 = 1800.
void HudScoring::playWowHealth(float posX, float amount, float curHealth) {
    const int n = GameStateManager::curAINo;
    const int points = curHealth <= 0 ? n * 5000 : int(amount) * n * 50;
    std::string buf;
    buf = "+" + std::to_string(points);
    static constexpr HudObj kTexts[] = {HudObj::WowText_1, HudObj::WowText_2, HudObj::WowText_3, HudObj::WowText_4};
    hud_.panels().animateWow(kTexts[selectEmptyWowText()], HudObj::Count, posX * 5.7f, -80, buf, WOW_YELLOW);
    HUDManager::curScore += float(points);
}

float HudScoring::decideSpriteComboBackgroundWidth() const {
    if (curOverTakeCombos >= 100) return HUDManager::SPRITE_COMBO_BACKGROUND_WIDTH_3;
    if (curOverTakeCombos >= 10) return HUDManager::SPRITE_COMBO_BACKGROUND_WIDTH_2;
    return HUDManager::SPRITE_COMBO_BACKGROUND_WIDTH_1;
}

void HudScoring::wowStarted(float posX) {
    isWowing = true;
    curWowingPosX = posX;
    // self is a parameter, not a capture: parameters are copied into the coroutine frame, while
    // captures would die with the temporary lambda before the wait ends. The pointer is raw, so
    // this object must outlive the routine.
    hud_.startRoutine([](HudScoring* self) -> Routine {
        co_await waitSeconds(0.15);
        self->isWowing = false;
    }(this));
}

int HudScoring::selectEmptyWowText() {
    const int slot = curWowTextNo % 4;
    curWowTextNo = (curWowTextNo + 1) % 4;
    return slot;
}

// Ignored while the panel is left of x -0.01, so a combo whose panel is still sliding in from -600
// survives. Clearing comboTimer stops the countdown until the next combo overtake.
void HudScoring::breakCombo() {
    if (!comboIndicatorActive || hud_.panels().x(HudObj::Panel_Combo) <= -0.01f) return;
    comboTimer = 0;
    endCombo();
}

// Called when an indicator's flag turns on, and decreaseScoreModifier when it turns off, so the
// two stay paired. The first two bonuses have a sprite; a third raises only the count.
void HudScoring::increaseScoreModifier() {
    HudPanels& p = hud_.panels();
    if (curScoreModifier == 0) p.show(HudObj::Sprite_Score_Up_1, true);
    if (curScoreModifier == 1) p.show(HudObj::Sprite_Score_Up_2, true);
    curScoreModifier += 1;
    p.setColor(HudObj::Value_Score, SCORE_GREEN);
}

// Going from 3 to 2 changes no sprite, 2 to 1 hides the second, and 1 to 0 hides the first and
// brings back yellow. A call at 0 leaves the count at 0.
void HudScoring::decreaseScoreModifier() {
    HudPanels& p = hud_.panels();
    if (curScoreModifier == 2) p.show(HudObj::Sprite_Score_Up_2, false);
    if (curScoreModifier == 1) {
        p.show(HudObj::Sprite_Score_Up_1, false);
        p.setColor(HudObj::Value_Score, SCORE_YELLOW);
    }
    curScoreModifier = std::max(0, curScoreModifier - 1);
}

void HudScoring::refreshTexts() {
    HudPanels& p = hud_.panels();
    std::string buf;
    // The cast cuts the fraction while finalizeScore rounds, so 1234.9 is shown as 1234 during the
    // run but ends as 1235.
    buf = formatGrouped(int64_t(int64_t(HUDManager::curScore)));
    p.setText(HudObj::Value_Score, buf);
    buf = formatRounded(hud_.speed);
    p.setText(HudObj::Value_Speed, buf);
    buf = formatFixed(hud_.curMiles, 2);
    p.setText(HudObj::Value_Distance, buf);
    buf = formatFixed(curTopSpeedTimer, 1);
    p.setText(HudObj::TopSpeedTimer, buf);
    buf = formatFixed(curOppositeTimer, 1);
    p.setText(HudObj::Value_Opposite, buf);
}

void HudScoring::finalizeScore() {
    // Clamped in 64 bits before narrowing, so a huge score becomes INT32_MAX instead of wrapping.
    finalizedScore = int(std::clamp<int64_t>(roundHalfToEven(HUDManager::curScore), INT32_MIN, INT32_MAX));
    if (GameStateManager::gameMode == GameMode::DAILY) return;
    std::string buf;
    buf = formatGrouped(int64_t(finalizedScore));
    hud_.panels().setText(HudObj::Label_FINAL_SCORE, buf);
}

// A tie is not a new best. SPRINT keeps separate records for two-way and other roads.
bool HudScoring::saveIfBestScore() {
    const int s = finalizedScore;
    switch (GameStateManager::gameMode) {
        case GameMode::SPRINT:
            if (GameStateManager::twoWayRoad()) {
                if (s <= SaveGameManager::getBestExtremeScoreNormal()) return false;
                SaveGameManager::saveBestExtremeScoreNormal(s);
            } else {
                if (s <= SaveGameManager::getBestSprintScoreNormal()) return false;
                SaveGameManager::saveBestSprintScoreNormal(s);
            }
            return true;
        case GameMode::TIME_ATTACK:
            if (s <= SaveGameManager::getBestTimeAttackScoreNormal()) return false;
            SaveGameManager::saveBestTimeAttackScoreNormal(s);
            return true;
        case GameMode::POLICE:
            if (s <= SaveGameManager::getBestPoliceChaseScore()) return false;
            SaveGameManager::saveBestPoliceChaseScore(s);
            return true;
        case GameMode::RELAX:
        case GameMode::DAILY: break;
    }
    return false;
}

}  // namespace cc
