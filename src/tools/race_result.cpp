/*
 * Polls the HUD once per frame and keeps copies of its figures, so the result outlives the scene
 * it came from. The HUD is looked up again only when the scene load count changes, and fill hands
 * the copies to the summary.
 */
#include "tools/race_result.h"

#include <string>

#include "platform/engine/world.h"
#include "race/earnings_table.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "race/race_flow.h"
#include "tools/run_summary.h"

namespace cc {

void RaceResultWatch::frame(World& world) {
    if (world.scenes().sceneLoadCount() != sceneLoads_) {
        sceneLoads_ = world.scenes().sceneLoadCount();
        GameObject* o = world.find("HUDManager");
        hud_ = o ? o->getComponent<HUDManager>() : nullptr;
        if (hud_ && !hud_->panels().hasHud()) hud_ = nullptr;
        // The bot needs no lesson: its runs skip the speed tutorial and its pause.
        if (hud_ && closeTutorials) hud_->playedSpeedTutorial = true;
    }
    // In a scene without a usable HUD the figures of the last race stay as they are.
    if (!hud_) return;
    raced = true;
    score = HUDManager::curScore;
    maxCombo = hud_->maxOverTakeCombos;
    suspectsNeutralised = hud_->curNumNeutralizedSuspects;
    // Latched: once a game over has been seen, a later race in the same run does not clear it.
    gameOver = gameOver || hud_->flow().gameOverStarted();
    if (hud_->earnings().credited()) cashEarned = hud_->earnings().creditedAmount();
    if (hud_->earnings().finished()) tableTotal = hud_->totalMoney;
    if (stopAtGameOver && hud_->lastButtonSetPlayed) world.requestQuit();
}

void RaceResultWatch::fill(RunSummary& s) const {
    if (!raced) return;
    s.score = score;
    s.maxCombo = maxCombo;
    s.cashEarned = cashEarned;
    s.gameOver = gameOver;
    // Extra values are written out as raw JSON, so a total that was never read (-1) becomes a bare
    // null.
    s.extra.emplace_back("earningsTableTotal", tableTotal < 0 ? "null" : std::to_string(tableTotal));
}

}  // namespace cc
