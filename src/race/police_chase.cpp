/*
 * Runs the police chase: the distance to the suspect, the close-chase bonus, the suspect's health
 * display and the arrows to a suspect out of view. ModeRules calls chaseStep from its own step;
 * that refreshes aiDistance, which updatePointers turns into arrow texts. Hits arrive through
 * reduceHealth, which has the points paid before it updates the slider. Each neutralised suspect
 * adds clock time and changes the reward for the next.
 */
#include "race/police_chase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "race/hud_scoring.h"
#include "platform/ui/number_format.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/widget.h"
#include "race/race_flow.h"

namespace cc {

void PoliceChase::startActivation() { hud_.startRoutine(activation()); }

// updatePointers shows no arrow until policeState is ACTIVE, which is set here once the 2 s have
// passed.
Routine PoliceChase::activation() {
    co_await waitSeconds(2);
    hud_.panels().slideIndicator(HudObj::Panel_Suspect_Health, -600, 1800);
    GameStateManager::policeState = PoliceState::ACTIVE;
}

void PoliceChase::bind() { camera_ = hud_.world().findComponent<Camera>(); }

// Without a bound camera the position is taken as 78 behind the player's car, or 0 when there is
// no car.
float PoliceChase::cameraZ() const {
    if (camera_) return camera_->transform().position().z;
    CarMover* car = hud_.carMover;
    return car ? car->getPosZ() - 78 : 0;
}

void PoliceChase::chaseStep(float dt) {
    CarMover* ai = GameStateManager::activeAIMover;
    if (!ai) return;
    hud_.scoring().baseScore();
    hud_.curMiles += hud_.speed * dt / 3600.0f;
    // The escape test below and updatePointers both use this value, so it has to be refreshed
    // first.
    aiDistance = displayedDistance(ai->getPosZ(), cameraZ());
    HudPanels& p = hud_.panels();
    if (aiDistance > ESCAPE_DISTANCE) {
        GameStateManager::crashedOnce = true;  // an escape forfeits the no-crash bonus
        p.setText(HudObj::Label_GameOverMessage, LocalizeAtlas::getSuspectEscapedLabel());
        hud_.flow().endRun(false);
        return;
    }
    if (isCloseChasing()) {
        hud_.totalCloseChaseTime += dt;
        curCloseChaseTime += dt;
        HUDManager::curScore += hud_.speed * hud_.speed / 900.0f;
        if (!isChaseEffectActive) {
            isChaseEffectActive = true;
            ai->playChaseEffect();
        }
        // Bonus points begin at once, while the panel and the modifier wait for the panel to rest
        // at -600, because slides are relative.
        if (!closeChaseIndicatorActive && p.at(HudObj::Panel_Close_Chase_Timer, -600)) {
            closeChaseIndicatorActive = true;
            p.slideIndicator(HudObj::Panel_Close_Chase_Timer, hud_.slideAmount, 1800);
            hud_.increaseScoreModifier();
        }
    } else {
        if (isChaseEffectActive) {
            isChaseEffectActive = false;
            ai->stopChaseEffect();
        }
        curCloseChaseTime = 0;
        if (closeChaseIndicatorActive && p.at(HudObj::Panel_Close_Chase_Timer, hud_.slideDiff)) {
            closeChaseIndicatorActive = false;
            p.slideIndicator(HudObj::Panel_Close_Chase_Timer, -hud_.slideAmount, 1800);
            hud_.decreaseScoreModifier();
        }
    }
}

// The suspect must be level or ahead, with dz from 0 to CLOSE_CHASE_AHEAD; once the player passes
// it, dz turns negative and the close chase ends.
bool PoliceChase::isCloseChasing() const {
    CarMover* ai = GameStateManager::activeAIMover;
    CarMover* car = hud_.carMover;
    if (!ai || !car || car->getSpeed() < CLOSE_CHASE_SPEED) return false;
    const float dz = ai->getPosZ() - car->getPosZ();
    return dz >= 0 && dz <= CLOSE_CHASE_AHEAD && std::fabs(ai->getPosX() - car->getPosX()) <= CLOSE_CHASE_SIDE;
}

void PoliceChase::reduceHealth(float posX, float amount, float curHealth) {
    hud_.playWowHealth(posX, amount, curHealth);
    HudPanels& p = hud_.panels();
    float value = 1;
    if (UiSlider* s = p.slider(HudObj::Slider_Suspect_Health)) {
        s->setValue(s->value() - amount / 100);
        value = s->value();
    }
    if (Widget* f = p.widget(HudObj::Slider_Suspect_Health_Foreground)) {
        Color c = f->color();
        c.r = 1 - value;
        f->setColor(c);
    }
    std::string buf;
    buf = formatFixed(std::max(0.0f, curHealth), 1) + "%";
    p.setText(HudObj::Label_Suspect_Health_Percent, buf);
}

// The text and the total use the present reward, before the increment changes it for the next
// suspect.
void PoliceChase::increaseNeutralizedSuspects() {
    HudPanels& p = hud_.panels();
    std::string buf;
    buf = "+" + formatFixed(hud_.MONEY_PER_NEUTRALIZED_SUSPECTS, 0);
    p.setText(HudObj::Label_plus500cash, buf);
    p.playSuspectNeutralized();
    p.playTimePlus();
    hud_.curNumNeutralizedSuspects += 1;
    hud_.totalMoneyFromSuspects += int(hud_.MONEY_PER_NEUTRALIZED_SUSPECTS);
    hud_.MONEY_PER_NEUTRALIZED_SUSPECTS += hud_.MONEY_PER_NEUTRALIZED_SUSPECTS_INCREMENT;
    hud_.curTime += 15;
}

void PoliceChase::deactivateSuspectHealthPanel() { hud_.panels().slideIndicator(HudObj::Panel_Suspect_Health, 600, 1800); }

void PoliceChase::activateSuspectHealthPanel() { hud_.panels().slideIndicator(HudObj::Panel_Suspect_Health, -600, 1800); }

void PoliceChase::switchAISprite() {
    // The five sprites repeat: suspect 7 gives 6 % 5 + 1 = 2, and numbers below 1 count as 1.
    const int n = ((std::max(1, GameStateManager::curAINo) - 1) % 5) + 1;
    for (int i = 0; i < 5; ++i)
        if (hud_.sprite_aiCars[i]) hud_.sprite_aiCars[i]->setActive(i + 1 == n);
}

// Red 0 matches what reduceHealth computes for a full slider, 1 - 1.
void PoliceChase::resetHealthSlider() {
    HudPanels& p = hud_.panels();
    if (UiSlider* s = p.slider(HudObj::Slider_Suspect_Health)) s->setValue(1);
    if (Widget* f = p.widget(HudObj::Slider_Suspect_Health_Foreground)) {
        Color c = f->color();
        c.r = 0;
        f->setColor(c);
    }
    p.setText(HudObj::Label_Suspect_Health_Percent, "100%");
}

// An arrow needs an ACTIVE chase and a suspect out of view; a distance of exactly 0 shows neither.
void PoliceChase::updatePointers() {
    CarMover* ai = GameStateManager::activeAIMover;
    if (!ai) return;
    HudPanels& p = hud_.panels();
    bool up = false, down = false;
    if (GameStateManager::policeState == PoliceState::ACTIVE && !ai->isVisible()) {
        up = aiDistance > 0;
        down = aiDistance < 0;
    }
    if (up || down) {
        const HudObj arrow = up ? HudObj::Sprite_Up_Arrow_Police : HudObj::Sprite_Down_Arrow_Police;
        // The two arrows scale differently: a suspect at x 10 puts the up arrow at 25.5 and the
        // down arrow at 120.
        p.setX(arrow, ai->getPosX() * (up ? 2.55f : 12.0f));
        // The text is made again only when the tenth of a metre it shows changes.
        const long tenths = std::lround(double(aiDistance) * 10);
        long& shown = shownTenths_[up ? 0 : 1];
        if (tenths != shown) {
            shown = tenths;
            p.setText(up ? HudObj::Label_Up_Arrow_Distance : HudObj::Label_Down_Arrow_Distance,
                      formatFixed(double(tenths) / 10, 1) + " m");
        }
    }
    // show is called only on a change, so the flags must match what is on screen.
    if (up != upArrowActive) p.show(HudObj::Sprite_Up_Arrow_Police, up);
    if (down != downArrowActive) p.show(HudObj::Sprite_Down_Arrow_Police, down);
    upArrowActive = up;
    downArrowActive = down;
}

}  // namespace cc
