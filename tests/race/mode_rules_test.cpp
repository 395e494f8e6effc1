// Each mode's clock and end rule, the idle limit, and game over started once per run.
#include <gtest/gtest.h>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "persistence/save_game_manager.h"
#include "race/earnings_table.h"
#include "race/hud_manager.h"
#include "race/mode_rules.h"
#include "race/race_flow.h"
#include "race_test_scene.h"
#include "support/case_names.h"

namespace cc::test {
namespace {

// Checks which rules each game mode plays by and that a run ends for the right reason at the right
// time. The traits table comes first; the other cases then drive a scene until the clock, the idle
// limit or a crash ends the run, and measure in world time, which all but stops while the game is
// paused. Ending has two stages: gameState turns FINISHED at once, and the game-over screen, the
// times-played count and the cash follow later. A daily run with a video ready puts its continue
// offer between the two.
TEST(ModeRules, TraitsOfEachMode) {
    struct Row {
        GameMode m;
        ModeTraits t;
    };
    // base score, top speed + combos, distance, clock, idle limit, best score
    const Row rows[] = {{GameMode::SPRINT, {true, true, true, false, true, true}},
                        {GameMode::TIME_ATTACK, {true, true, true, true, true, true}},
                        {GameMode::RELAX, {false, false, false, false, false, false}},
                        {GameMode::DAILY, {false, false, false, true, true, false}},
                        {GameMode::POLICE, {true, false, true, true, true, true}}};
    for (const Row& r : rows) {
        const ModeTraits t = ModeRules::traits(r.m);
        // Both sides are turned into arrays, so one comparison covers the six flags and a failure
        // prints them together with the mode's number.
        EXPECT_EQ((std::array{t.baseScore, t.topSpeedAndCombos, t.countsDistance, t.hasClock, t.idleLimit,
                              t.keepsBestScore}),
                  (std::array{r.t.baseScore, r.t.topSpeedAndCombos, r.t.countsDistance, r.t.hasClock, r.t.idleLimit,
                              r.t.keepsBestScore}))
            << int(r.m);
    }
}

struct ClockCase {
    GameMode mode;
    double endsAfter;  // seconds of RUNNING; 0 = never within the test
};
void PrintTo(const ClockCase& c, std::ostream* os) { test::printCase(os, "mode", c.mode, "endsAfter", c.endsAfter); }
class ModeClock : public testing::TestWithParam<ClockCase> {};

// At speed 80 (no idling): the timed modes end when their 100 s run out, the others never.
TEST_P(ModeClock, EndsWhenTheClockRunsOut) {
    RaceTestScene s({.mode = GetParam().mode, .suspect = GetParam().mode == GameMode::POLICE});
    s.untilRunning();
    s.setSpeed(80);
    if (s.suspect) s.suspect->setSpeed(80);
    const double start = s.w.time().time;
    // The wait of 120 s lies beyond the 100 s clock and short of the 180 s idle limit, so a mode
    // without a clock has had its chance to end wrongly.
    const bool ended = s.untilFinished(120);
    if (GetParam().endsAfter == 0) {
        EXPECT_FALSE(ended);
    } else {
        ASSERT_TRUE(ended);
        EXPECT_NEAR(s.w.time().time - start, GetParam().endsAfter, 0.1);
    }
}
INSTANTIATE_TEST_SUITE_P(Modes, ModeClock,
                         testing::Values(ClockCase{GameMode::TIME_ATTACK, 100}, ClockCase{GameMode::DAILY, 100},
                                         ClockCase{GameMode::SPRINT, 0}, ClockCase{GameMode::RELAX, 0}), test::PrintedCaseName());

TEST(ModeRules, RelaxNeverEndsAtStandstillSprintEndsAfterThreeMinutes) {
    RaceTestScene relax({.mode = GameMode::RELAX});
    relax.untilRunning();
    relax.setSpeed(0);
    // 200 s of standstill is past the 180 s that end the sprint below, so the missing idle limit
    // is really put to the proof.
    EXPECT_FALSE(relax.untilFinished(200));

    RaceTestScene sprint;
    sprint.untilRunning();
    sprint.setSpeed(0);
    const double start = sprint.w.time().time;
    ASSERT_TRUE(sprint.untilFinished(200));
    EXPECT_NEAR(sprint.w.time().time - start, 180, 0.1);
}

TEST(ModeRules, SprintCrashEndsOnlyWithoutAnExtraLife) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(80);
    // The car stays CRASHED throughout; the extra life alone holds the run open for ten frames,
    // and the run ends in the first frame after it is gone.
    GameStateManager::leftExtraLife = true;
    GameStateManager::carState = CarState::CRASHED;
    s.tw.frames(10);
    EXPECT_EQ(GameStateManager::gameState, GameState::RUNNING);
    GameStateManager::leftExtraLife = false;
    s.tw.frames(1);
    EXPECT_EQ(GameStateManager::gameState, GameState::FINISHED);
    EXPECT_FALSE(s.hud->exitButtonReady);
    EXPECT_FALSE(s.shown(HudObj::Pause_Button));
    EXPECT_FALSE(s.shown(HudObj::Panel_GameOver)) << "the game-over screen waits 0.9 s";
    // With the frame above this makes 57 frames, 0.95 s, just past the 0.9 s delay.
    s.tw.frames(56);
    EXPECT_TRUE(s.shown(HudObj::Panel_GameOver));
}

TEST(ModeRules, TimedModesRecoverFromACrash) {
    RaceTestScene s({.mode = GameMode::TIME_ATTACK});
    s.untilRunning();
    GameStateManager::carState = CarState::CRASHED;
    // A full second in the crashed state leaves a timed run going, where a sprint without an extra
    // life ends within one frame.
    s.tw.frames(60);
    EXPECT_EQ(GameStateManager::gameState, GameState::RUNNING);
}

// An idle run that crashes in the very step its idle clock runs out starts game over once: the
// times-played count and the cash both move once.
TEST(ModeRules, TwoEndRulesInOneStepStartGameOverOnce) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(0);
    // 179.99 + 0.02 = 180.01 passes the idle limit of 180 in the same step that sees the crash.
    s.hud->noGasPressedTimer = 179.99f;
    s.hud->curMiles = 2;
    GameStateManager::carState = CarState::CRASHED;
    const int played = SaveGameManager::getTimesPlayed();
    // The rules are stepped by hand to fix the step at 0.02 s. The second step and the direct
    // endRun ask for an end again, and both must find it already started.
    s.hud->modeRules().step(0.02f);
    s.hud->modeRules().step(0.02f);
    s.hud->flow().endRun(true);
    // Game over counts the run and credits the cash after a delay, so a second start would show up
    // only once these seconds have passed.
    s.realSeconds(8);
    EXPECT_EQ(SaveGameManager::getTimesPlayed(), played + 1);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), s.hud->earnings().creditedAmount());
    EXPECT_EQ(s.hud->earnings().creditedAmount(), 2 * 300);
}

// The continue offer depends on a ready video. None is set here, so the run goes straight to its
// end and the one offer stays unused.
TEST(ModeRules, DailyWithoutAVideoEndsAtTheClock) {
    RaceTestScene s({.mode = GameMode::DAILY});
    s.untilRunning();
    s.setSpeed(80);
    ASSERT_TRUE(s.untilFinished(101));
    EXPECT_FALSE(s.hud->dailyContinuedOnce);
    EXPECT_FALSE(s.shown(HudObj::Panel_Daily_Continue));
}

TEST(ModeRules, DailyContinueAcceptedGivesFiftySecondsOnce) {
    RaceTestScene s({.mode = GameMode::DAILY});
    s.untilRunning();
    s.setSpeed(80);
    s.setVideoReady(true);
    s.hud->curTime = 0.5f;
    ASSERT_TRUE(s.untilFinished(1));
    // The flag is set when the offer is made, not when it is accepted, which is what keeps a
    // second offer away.
    EXPECT_TRUE(s.hud->dailyContinuedOnce);
    s.realSeconds(0.5);
    EXPECT_TRUE(s.hud->paused);
    // The back key runs the handler named here, so the offer counts as declined unless the video
    // clears the name.
    EXPECT_EQ(HUDManager::closeDialogCallback, "dailyContinueRejected");
    s.hud->watchVideoDailyContinuePressed();
    // A video watched to its end puts the run back to RUNNING with 50 s at once. The game is still
    // paused at this point, so the clock reads exactly 50.
    s.hud->adEnded(true);
    EXPECT_EQ(GameStateManager::gameState, GameState::RUNNING);
    EXPECT_FLOAT_EQ(s.hud->curTime, 50);
    EXPECT_TRUE(HUDManager::closeDialogCallback.empty());
    for (int i = 0; i < 200 && s.hud->paused; ++i) s.tw.frames(1);  // the resume countdown
    EXPECT_FALSE(s.hud->paused);
    // Taken after the countdown, so the 50 s are measured from the moment the clock runs again.
    const double start = s.w.time().time;
    ASSERT_TRUE(s.untilFinished(60));
    EXPECT_NEAR(s.w.time().time - start, 50, 0.2);
    s.realSeconds(1);
    EXPECT_FALSE(s.shown(HudObj::Panel_Daily_Continue)) << "the continue is offered once";
    EXPECT_TRUE(s.shown(HudObj::Panel_GameOver));
}

TEST(ModeRules, DailyContinueDeclinedByTheBackKeyEndsTheRun) {
    RaceTestScene s({.mode = GameMode::DAILY});
    s.untilRunning();
    s.setSpeed(80);
    s.setVideoReady(true);
    s.hud->curTime = 0.1f;
    s.untilFinished(1);
    s.realSeconds(0.5);
    // The key runs dailyContinueRejected, which closes the offer and brings up the game-over
    // screen without a further wait.
    s.pressBack();
    EXPECT_FALSE(s.shown(HudObj::Panel_Daily_Continue));
    EXPECT_TRUE(s.shown(HudObj::Panel_GameOver));
    EXPECT_TRUE(s.hud->flow().gameOverStarted());
}

}  // namespace
}  // namespace cc::test
