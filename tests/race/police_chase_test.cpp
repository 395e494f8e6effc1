// The police chase from activation through three suspects, and an escape.
#include <gtest/gtest.h>

#include "car/car_mover.h"
#include "core/game_state_manager.h"
#include "platform/ui/ui_slider.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "race/police_chase.h"
#include "race/race_flow.h"
#include "race_test_scene.h"
#include "support/case_names.h"

namespace cc::test {
namespace {

// Plays the police mode with a suspect whose position the cases set themselves. placeSuspect moves
// the suspect's root to dz units ahead of the player along z, with x taken as an absolute position
// across the road. From that distance the HUD derives the close chase, the arrows and the escape,
// at 14.5 units to the metre. policeState says whether a suspect is in play and curAINo which one
// it is; both are static, and the ram score, the health loss and the sprite depend on the number.
void placeSuspect(RaceTestScene& s, float dz, float x = 0) {
    Transform& root = s.suspect->transform().root();
    const float pz = s.car->getPosZ();
    root.setLocalPosition({x, 0, pz + dz});
}

// What the suspect's car does when its health is gone and the next one is summoned.
void neutraliseAndSummonNext(RaceTestScene& s) {
    // The reward and the panel's slide out belong to the old suspect, so they come before curAINo
    // moves on.
    GameStateManager::policeState = PoliceState::DEAD;
    s.hud->increaseNeutralizedSuspects();
    s.hud->deactivateSuspectHealthPanel();
    // One second for the panel to leave, and another below for it to return; the clock loses these
    // two seconds in each change.
    s.tw.frames(60);
    // The number has to rise before switchAISprite, which picks the sprite by it: 2 shows
    // Sprite_aiCar2.
    GameStateManager::curAINo += 1;
    GameStateManager::policeState = PoliceState::ACTIVE;
    s.hud->switchAISprite();
    s.hud->resetHealthSlider();
    s.hud->activateSuspectHealthPanel();
    s.tw.frames(60);
}

TEST(PoliceChase, ActivatesTwoPointSevenSecondsAfterTheGoText) {
    RaceTestScene s({.mode = GameMode::POLICE, .suspect = true});
    // Read before the race runs, while the panel is still parked; shown, it stands 600 units to
    // the left of this.
    const float parked = s.hud->panels().x(HudObj::Panel_Suspect_Health);
    s.untilRunning();
    placeSuspect(s, 300);
    // 156 frames are 2.6 s, just short of the activation at 2.7 s, and the 12 frames that follow
    // bring it to 2.8 s.
    s.tw.frames(int(2.6 * 60));
    EXPECT_EQ(GameStateManager::policeState, PoliceState::IDLE);
    s.tw.frames(12);
    EXPECT_EQ(GameStateManager::policeState, PoliceState::ACTIVE);
    s.tw.frames(60);
    EXPECT_FLOAT_EQ(s.hud->panels().x(HudObj::Panel_Suspect_Health), parked - 600);
}

struct ChaseCase {
    float dz, dx, speed;
    bool close;
};
void PrintTo(const ChaseCase& c, std::ostream* os) { test::printCase(os, "ahead", c.dz, "across", c.dx, "speed", c.speed); }
class CloseChase : public testing::TestWithParam<ChaseCase> {};
// The suspect must be ahead (level counts), within 120 ahead and 12 across, the player at 60 or more.
TEST_P(CloseChase, Geometry) {
    RaceTestScene s({.mode = GameMode::POLICE, .suspect = true});
    // No frame is stepped, so the cars stay exactly where they are put and the limits can be tried
    // to the half unit.
    s.setSpeed(GetParam().speed);
    placeSuspect(s, GetParam().dz, GetParam().dx);
    EXPECT_EQ(s.hud->isCloseChasing(), GetParam().close);
}
// The limits themselves still count: 120 ahead, 12 across and a speed of 60 all sit on the edge in
// one row and pass. Each failing row breaks a single limit, so a failure points to the rule
// concerned.
INSTANTIATE_TEST_SUITE_P(Cases, CloseChase,
                         testing::Values(ChaseCase{0, 0, 80, true}, ChaseCase{-0.5f, 0, 80, false},
                                         ChaseCase{120, 12, 60, true}, ChaseCase{120.5f, 0, 80, false},
                                         ChaseCase{50, 12.5f, 80, false}, ChaseCase{50, 0, 59.9f, false}), test::PrintedCaseName());

TEST(PoliceChase, ThreeSuspectsRammedNeutralisedAndReplaced) {
    RaceTestScene s({.mode = GameMode::POLICE, .suspect = true});
    s.untilRunning();
    s.tw.frames(int(2.8 * 60));
    ASSERT_EQ(GameStateManager::policeState, PoliceState::ACTIVE);
    s.setSpeed(80);
    // 60 ahead is well within the 120 of a close chase, so one second of driving should add about
    // one second of chase time.
    placeSuspect(s, 60);
    s.tw.frames(60);
    EXPECT_GT(s.hud->totalCloseChaseTime, 0.9f);
    EXPECT_TRUE(s.hud->closeChaseIndicatorActive);

    // A ram of 30 on the first suspect: 30 × 1 × 50 points, the slider and its label follow.
    float score = HUDManager::curScore;
    // The second argument is the health lost and the third what is left: 70 puts the slider at
    // 0.7.
    s.hud->reduceHealth(0, 30, 70);
    EXPECT_NEAR(HUDManager::curScore - score, 1500, 0.01);
    EXPECT_FLOAT_EQ(s.hud->panels().slider(HudObj::Slider_Suspect_Health)->value(), 0.7f);
    EXPECT_EQ(s.text(HudObj::Label_Suspect_Health_Percent), "70.0%");
    score = HUDManager::curScore;
    // A remainder below zero makes this the last ram. It pays a flat 5000 instead of 80 × 1 × 50 =
    // 4000, and the label stops at 0.0% although −10 was passed.
    s.hud->reduceHealth(0, 80, -10);
    EXPECT_NEAR(HUDManager::curScore - score, 5000, 0.01) << "the neutralising ram pays curAINo × 5000";
    EXPECT_EQ(s.text(HudObj::Label_Suspect_Health_Percent), "0.0%");

    const float clock = s.hud->curTime;
    neutraliseAndSummonNext(s);
    EXPECT_NEAR(s.hud->curTime, clock + 15 - 2, 0.05);  // +15, minus the two seconds that passed
    EXPECT_EQ(s.text(HudObj::Label_plus500cash), "+400");
    EXPECT_TRUE(s.shown(HudObj::Sprite_aiCar2));
    EXPECT_FALSE(s.shown(HudObj::Sprite_aiCar1));
    EXPECT_EQ(s.text(HudObj::Label_Suspect_Health_Percent), "100%");
    neutraliseAndSummonNext(s);
    EXPECT_EQ(s.text(HudObj::Label_plus500cash), "+600");
    EXPECT_TRUE(s.shown(HudObj::Sprite_aiCar3));
    EXPECT_EQ(GameStateManager::curAINo, 3);

    score = HUDManager::curScore;
    s.hud->reduceHealth(0, 10, 50);
    // The ram score grows with the suspect's number: 10 × 3 × 50 = 1500 for the third.
    EXPECT_NEAR(HUDManager::curScore - score, 10 * 3 * 50 + 80 * 80 / 900.0f * 0, 1);
    neutraliseAndSummonNext(s);
    EXPECT_EQ(s.hud->curNumNeutralizedSuspects, 3);
    // Each suspect pays 200 more than the one before. After 400, 600 and 800 the rate stands at
    // 1000 for the next, and the run goes on.
    EXPECT_EQ(s.hud->totalMoneyFromSuspects, 400 + 600 + 800);
    EXPECT_FLOAT_EQ(s.hud->MONEY_PER_NEUTRALIZED_SUSPECTS, 1000);
    EXPECT_EQ(GameStateManager::gameState, GameState::RUNNING);
}

TEST(PoliceChase, AnEscapeEndsTheRunAndForfeitsTheNoCrashBonus) {
    RaceTestScene s({.mode = GameMode::POLICE, .suspect = true});
    s.untilRunning();
    s.setSpeed(80);
    // The escape limit is 200 m, or 200 × 14.5 = 2900 units. The suspect is put at 2890, still in
    // reach, and then at 2910, beyond it.
    placeSuspect(s, 200 * 14.5f - 10);
    s.tw.frames(10);
    EXPECT_EQ(GameStateManager::gameState, GameState::RUNNING);
    EXPECT_FALSE(GameStateManager::crashedOnce);
    placeSuspect(s, 200 * 14.5f + 10);
    s.tw.frames(2);
    EXPECT_EQ(GameStateManager::gameState, GameState::FINISHED);
    // An escape sets the same flag as a crash, and the table reads it for the no-crash bonus;
    // hence the red sprite and the 0.
    EXPECT_TRUE(GameStateManager::crashedOnce);
    EXPECT_EQ(s.text(HudObj::Label_GameOverMessage), "嫌犯逃跑了！");
    s.realSeconds(8);
    EXPECT_TRUE(s.shown(HudObj::Sprite_no_crash_red));
    EXPECT_EQ(s.text(HudObj::Value_Earned_No_Crash_Bonus), "0");
}

TEST(PoliceChase, PointersShowAnUnseenSuspectsDistance) {
    RaceTestScene s({.mode = GameMode::POLICE, .suspect = true});
    s.untilRunning();
    s.setSpeed(80);
    // Set by hand to skip the 2.7 s wait, since the arrows are for a suspect in play.
    GameStateManager::policeState = PoliceState::ACTIVE;
    // 14.5 × 50 = 725 units ahead, shown as 50.0 m.
    placeSuspect(s, 14.5f * 50, 10);
    s.tw.frames(2);
    EXPECT_TRUE(s.shown(HudObj::Sprite_Up_Arrow_Police));
    EXPECT_FALSE(s.shown(HudObj::Sprite_Down_Arrow_Police));
    EXPECT_EQ(s.text(HudObj::Label_Up_Arrow_Distance), "50.0 m");
    EXPECT_FLOAT_EQ(s.hud->panels().x(HudObj::Sprite_Up_Arrow_Police), 25.5f);
    placeSuspect(s, 14.5f * 61.2f, 10);
    s.tw.frames(2);
    EXPECT_EQ(s.text(HudObj::Label_Up_Arrow_Distance), "61.2 m") << "the text follows the distance";
    // 43.5 units behind the player: the arrows swap, and the upper one must go as the lower one
    // appears.
    placeSuspect(s, -14.5f * 3, 1);
    s.tw.frames(2);
    EXPECT_FALSE(s.shown(HudObj::Sprite_Up_Arrow_Police));
    EXPECT_TRUE(s.shown(HudObj::Sprite_Down_Arrow_Police));
    GameStateManager::policeState = PoliceState::DEAD;
    s.tw.frames(2);
    EXPECT_FALSE(s.shown(HudObj::Sprite_Down_Arrow_Police));
}

TEST(PoliceChase, ClockGainsFifteenSecondsPerSuspect) {
    RaceTestScene s({.mode = GameMode::POLICE, .suspect = true});
    s.untilRunning();
    s.setSpeed(80);
    placeSuspect(s, 500);
    const double start = s.w.time().time;
    for (int i = 0; i < 4; ++i) s.hud->increaseNeutralizedSuspects();
    ASSERT_TRUE(s.untilFinished(200));
    // The clock starts at 100 s, and four suspects add 4 × 15 = 60 s, so the run lasts 160 s.
    EXPECT_NEAR(s.w.time().time - start, 160, 0.1);
}

}  // namespace
}  // namespace cc::test

namespace cc::test {
namespace {

struct LossCase {
    int curAINo;
    float loss;  // health lost to a ram of 10
};
void PrintTo(const LossCase& c, std::ostream* os) { test::printCase(os, "suspect", c.curAINo, "loss", c.loss); }
class SuspectHealthLoss : public testing::TestWithParam<LossCase> {};
// 1.3 × the ram for the first suspect, 1.0 × for the fourth, never less than 0.1 × (no healing).
TEST_P(SuspectHealthLoss, FactorKeepsAFloor) {
    RaceTestScene s({.mode = GameMode::POLICE, .suspect = true});
    // The number is set directly, so the factor can be tried for late suspects without playing
    // through the earlier ones.
    GameStateManager::curAINo = GetParam().curAINo;
    GameStateManager::policeState = PoliceState::ACTIVE;
    s.suspect->aiHealth = 100;
    s.suspect->reduceHealth(10);
    EXPECT_NEAR(100 - s.suspect->aiHealth, GetParam().loss, 1e-4);
    s.suspect->reduceHealth(10);  // within the 0.25 s window: nothing
    EXPECT_NEAR(100 - s.suspect->aiHealth, GetParam().loss, 1e-4);
}
// The health text of a ram rises over the suspect, wherever the player is.
TEST(SuspectHealth, TheLossTextRisesOverTheSuspect) {
    RaceTestScene s({.mode = GameMode::POLICE, .suspect = true});
    s.suspect->myStart();  // links it to the HUD
    GameStateManager::curAINo = 1;
    GameStateManager::policeState = PoliceState::ACTIVE;
    // The player and the suspect stand at different places across the road. The text must be at 20
    // × 5.7 = 114; taken from the player it would be at −12 × 5.7 = −68.4.
    s.setX(-12);
    Transform& ai = s.suspect->transform().root();
    ai.setLocalPosition({20, 0, ai.localPosition().z});
    s.suspect->reduceHealth(10);
    EXPECT_FLOAT_EQ(s.hud->panels().x(HudObj::WowText_1), 20 * 5.7f);
}

// The expected values fall by a tenth of the ram per suspect: 13 for the first, 10 for the fourth,
// 1 for the thirteenth. Carried on, the fourteenth would lose nothing and the twentieth would gain
// 6, so from there the floor of 1 holds.
INSTANTIATE_TEST_SUITE_P(Suspects, SuspectHealthLoss,
                         testing::Values(LossCase{1, 13}, LossCase{4, 10}, LossCase{13, 1}, LossCase{14, 1},
                                         LossCase{20, 1}), test::PrintedCaseName());

}  // namespace
}  // namespace cc::test
