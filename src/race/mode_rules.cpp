/*
 * Applies the end conditions of the current mode once per step and hands over to the flow when one
 * is met. Meeting one leaves the step at once, so a run is not ended twice in the same step.
 */
#include "race/mode_rules.h"

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "race/hud_manager.h"
#include "race/police_chase.h"
#include "race/race_flow.h"

namespace cc {

// Values follow the field order of ModeTraits, so DAILY has the clock and the idle limit only.
// step reads just idleLimit; its countdown comes from the switch, not from hasClock.
ModeTraits ModeRules::traits(GameMode mode) {
    switch (mode) {
        case GameMode::SPRINT: return {true, true, true, false, true, true};
        case GameMode::TIME_ATTACK: return {true, true, true, true, true, true};
        case GameMode::RELAX: return {false, false, false, false, false, false};
        case GameMode::DAILY: return {false, false, false, true, true, false};
        case GameMode::POLICE: return {true, false, true, true, true, true};
    }
    return {false, false, false, false, false, false};
}

void ModeRules::step(float dt) {
    const GameMode mode = GameStateManager::gameMode;
    RaceFlow& flow = hud_.flow();

    if (hud_.speed >= IDLE_SPEED) {
        noGasPressedTimer = 0;
    } else {
        noGasPressedTimer += dt;
        if (noGasPressedTimer > IDLE_LIMIT && traits(mode).idleLimit) {
            noGasPressedTimer = 0;
            flow.endRun(false);
            return;  // the run is over; no further rule of this step applies
        }
    }

    switch (mode) {
        case GameMode::SPRINT:
            if (GameStateManager::carState == CarState::CRASHED && !GameStateManager::leftExtraLife) {
                flow.endRun(true);
                return;
            }
            break;
        case GameMode::TIME_ATTACK:
        case GameMode::DAILY:
        case GameMode::POLICE:
            hud_.curTime -= dt;
            if (hud_.curTime < 0) {
                endByClock();
                return;
            }
            break;
        case GameMode::RELAX: break;
    }
    // Reached only if the clock has not run out, so the step that ends a police run scores no
    // chase points.
    if (mode == GameMode::POLICE && GameStateManager::activeAIMover) hud_.police().chaseStep(dt);
}

void ModeRules::endByClock() {
    if (GameStateManager::gameMode == GameMode::DAILY && offerDailyContinue()) return;
    hud_.flow().endRun(false);
}

// Reads dailyContinuedOnce but does not set it. A true result makes endByClock leave the run open.
bool ModeRules::offerDailyContinue() {
    if (hud_.dailyContinuedOnce) return false;
    if (!hud_.flow().videoReady(true)) return false;
    hud_.flow().showDailyContinue();
    return true;
}

}  // namespace cc
