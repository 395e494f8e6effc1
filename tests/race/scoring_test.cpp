// Score per step, close-overtake rewards, combo and double bonus, daily cash, final rounding.
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "race/hud_scoring.h"
#include "platform/ui/number_format.h"
#include "platform/ui/widget.h"
#include "race_test_scene.h"
#include "support/case_names.h"

namespace cc::test {
namespace {

struct BaseCase {
    float speed;
    double perStep;  // base + top-speed points of one step
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// struct it prints.
void PrintTo(const BaseCase& c, std::ostream* os) { test::printCase(os, "speed", c.speed); }
class ScorePerStep : public testing::TestWithParam<BaseCase> {};

// At 60 nothing accrues; above it speed³·1e-6; from 100 the top-speed bonus speed²/3000 joins.
TEST_P(ScorePerStep, OneStepOfSprint) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(GetParam().speed);
    // No frame runs between setting the car's speed and the direct call to the step, so the HUD's
    // own copy of the speed is set by hand.
    s.hud->speed = GetParam().speed;
    // Zeroed only after the countdown, so that points from frames already run do not count.
    HUDManager::curScore = 0;
    s.hud->scoring().stepEndlessAndTimed(0.02f);
    EXPECT_NEAR(HUDManager::curScore, GetParam().perStep, 1e-4);
}
// The cases sit on both sides of each threshold: 61 gives 0.227, 99.9 gives 0.997 without the
// bonus, and 100 gives 1 + 3.333 = 4.333. The amounts are per step and are not multiplied by the
// 0.02 passed in.
INSTANTIATE_TEST_SUITE_P(Speeds, ScorePerStep,
                         testing::Values(BaseCase{60, 0}, BaseCase{61, 61.0 * 61 * 61 * 1e-6},
                                         BaseCase{99.9f, 99.9 * 99.9 * 99.9 * 1e-6},
                                         BaseCase{100, 1 + 100.0 * 100 / 3000}), test::PrintedCaseName());

struct ComboCase {
    int combo;
    float speed;
    int amount;
};
void PrintTo(const ComboCase& c, std::ostream* os) { test::printCase(os, "combo", c.combo, "speed", c.speed); }
class ComboAmount : public testing::TestWithParam<ComboCase> {};
// At speed 120 the cap is 20 × 20 + 500 = 900, so nine combos just reach it and twelve gain
// nothing more. At 100.9 the excess floors to 0 and the cap is 500, which cuts even six combos.
TEST_P(ComboAmount, Pays) {
    EXPECT_EQ(HudScoring::comboAmount(GetParam().combo, GetParam().speed), GetParam().amount);
}
// Below six combos c × 100; from six min(100 c, ⌊speed − 100⌋ × 20 + 500).
INSTANTIATE_TEST_SUITE_P(Table, ComboAmount,
                         testing::Values(ComboCase{1, 150, 100}, ComboCase{5, 150, 500}, ComboCase{6, 120, 600},
                                         ComboCase{9, 120, 900}, ComboCase{12, 120, 900}, ComboCase{6, 100.9f, 500},
                                         ComboCase{20, 100.9f, 500}), test::PrintedCaseName());

TEST(Scoring, OvertakeOutsideTheTopSpeedStreakPaysHundredWithoutCombo) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(90);
    s.tw.frames(3);
    // At 90 each step adds about 0.73 points, so no frame may run between this reset and the score
    // check.
    HUDManager::curScore = 0;
    s.hud->playWow(0, 90);
    EXPECT_FLOAT_EQ(HUDManager::curScore, 100);
    EXPECT_EQ(s.hud->curOverTakeCombos, 0);
    EXPECT_EQ(s.hud->curCloseOvertakes, 1);
    EXPECT_EQ(s.hud->curOvertakeSpeeds, std::vector<float>{90});
}

TEST(Scoring, TwoOvertakesWithinAWindowPayTheDoubleBonusOnce) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(55);  // no points per step
    s.tw.frames(2);
    HUDManager::curScore = 0;
    s.hud->playWow(-20, 90);
    // Still inside the double window, so the next overtake earns 100 for itself and 2500 for the
    // pair.
    s.tw.frames(6);  // 0.1 s
    s.hud->playWow(20, 90);
    // The car's own speed of 55 adds nothing in the frames between, which lets the sum be checked
    // exactly: 2700 here, and 2800 after a third overtake that pays only its own 100.
    EXPECT_FLOAT_EQ(HUDManager::curScore, 100 + 100 + 2500);
    EXPECT_EQ(s.text(HudObj::WowText_Double), "+2500");
    EXPECT_FLOAT_EQ(s.hud->panels().obj(HudObj::WowText_Double)->transform().localPosition().x, 0);
    s.tw.frames(12);  // the window has closed
    s.hud->playWow(0, 55);
    EXPECT_FLOAT_EQ(HUDManager::curScore, 2800);
}

TEST(Scoring, DailyPaysCashNotPoints) {
    RaceTestScene s({.mode = GameMode::DAILY});
    s.untilRunning();
    HUDManager::curScore = 0;
    s.hud->playWow(0, 80);
    // Three frames are 0.05 s, so the second overtake falls in the double window: 100 for each
    // overtake and 200 for the pair make 400.
    s.tw.frames(3);
    s.hud->playWow(10, 80);
    EXPECT_EQ(s.hud->dailyCash, 100 + 100 + 200);
    EXPECT_FLOAT_EQ(HUDManager::curScore, 0);
    EXPECT_EQ(s.text(HudObj::Value_Cash), "400");
    EXPECT_EQ(s.text(HudObj::WowText_Cash1), "+100");
    EXPECT_EQ(s.text(HudObj::WowText_Cash_Double), "+200");
}

struct OncomingCase {
    bool leftHand;
    float x;
    bool tripled;
};
void PrintTo(const OncomingCase& c, std::ostream* os) { test::printCase(os, "leftHand", c.leftHand, "x", c.x); }
class OncomingOvertake : public testing::TestWithParam<OncomingCase> {};
// On a two-way road an overtake beyond x = ±1 on the oncoming side is tripled and green.
TEST_P(OncomingOvertake, Tripled) {
    RaceTestScene s({.road = DifficultyMode::CIFT_YON});
    // The flag is static and is put back at the end of the test. The checks between are EXPECTs,
    // which do not return, so the reset is reached even when one fails.
    GameStateManager::leftHandTrafficEnabled = GetParam().leftHand;
    s.untilRunning();
    s.setSpeed(90);
    s.setX(GetParam().x);
    s.tw.frames(3);
    HUDManager::curScore = 0;
    s.hud->playWow(0, 90);
    EXPECT_FLOAT_EQ(HUDManager::curScore, GetParam().tripled ? 300 : 100);
    const Color c = s.widget(HudObj::WowText_1)->color();  // its alpha already fades
    // Checks both directions: the label must be green when the overtake is tripled and must not be
    // green otherwise.
    EXPECT_EQ(c.r == HudScoring::WOW_GREEN.r && c.g == HudScoring::WOW_GREEN.g, GetParam().tripled);
    GameStateManager::leftHandTrafficEnabled = false;
}
// Right-hand traffic has its oncoming side at negative x and left-hand traffic at positive x, so x
// = -3 is tripled in one and not in the other. At -0.5 the car is on the oncoming side but still
// within the limit of 1.
INSTANTIATE_TEST_SUITE_P(Sides, OncomingOvertake,
                         testing::Values(OncomingCase{false, -3, true}, OncomingCase{false, -0.5f, false},
                                         OncomingCase{false, 3, false}, OncomingCase{true, 3, true},
                                         OncomingCase{true, -3, false}), test::PrintedCaseName());

TEST(Scoring, ComboOfOneSurvivesTheTimerComboOfTwoLapses) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(120);
    s.tw.frames(3);
    s.hud->playWow(0, 120);
    EXPECT_EQ(s.hud->curOverTakeCombos, 1);
    // The speed stays at 120 throughout, so a lapse can come only from the timer and not from
    // losing the top-speed streak.
    s.tw.frames(5 * 60);
    EXPECT_EQ(s.hud->curOverTakeCombos, 1) << "a combo of one has no panel to end";
    s.hud->playWow(0, 120);
    EXPECT_EQ(s.hud->curOverTakeCombos, 2);
    EXPECT_TRUE(s.hud->comboIndicatorActive);
    s.tw.frames(60);  // the panel has arrived
    EXPECT_TRUE(s.hud->panels().at(HudObj::Panel_Combo, 0));
    // With the 60 frames above this makes 5 s since the second overtake, the same wait that left
    // the combo of one alone.
    s.tw.frames(4 * 60);
    EXPECT_EQ(s.hud->curOverTakeCombos, 0);
    EXPECT_FALSE(s.hud->comboIndicatorActive);
    // The best combo of the run outlives the lapse.
    EXPECT_EQ(s.hud->maxOverTakeCombos, 2);
}

TEST(Scoring, DroppingBelowTopSpeedResetsTheComboAtOnce) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(120);
    s.tw.frames(3);
    s.hud->playWow(0, 120);
    s.hud->playWow(0, 120);
    s.tw.frames(2);  // the combo panel is still sliding in
    // Guards the premise: the reset has to work while the panel is still on its way, so the test
    // stops if it has already arrived.
    ASSERT_FALSE(s.hud->panels().at(HudObj::Panel_Combo, 0));
    s.setSpeed(95);
    s.tw.frames(2);
    EXPECT_EQ(s.hud->curOverTakeCombos, 0);
    EXPECT_EQ(s.hud->curTopSpeedTimer, 0);
}

TEST(Scoring, IndicatorsDriveTheArrowsAndTheScoreColour) {
    RaceTestScene s({.road = DifficultyMode::CIFT_YON});
    s.untilRunning();
    s.setSpeed(120);
    s.setX(-20);
    s.tw.frames(60);
    // Driving on the oncoming side and driving above top speed are both active here, and the
    // modifier is 2 with both arrows lit.
    EXPECT_EQ(s.hud->curScoreModifier, 2);
    EXPECT_TRUE(s.shown(HudObj::Sprite_Score_Up_1));
    EXPECT_TRUE(s.shown(HudObj::Sprite_Score_Up_2));
    EXPECT_EQ(s.widget(HudObj::Value_Score)->color(), HudScoring::SCORE_GREEN);
    EXPECT_TRUE(s.hud->panels().at(HudObj::Panel_Opposite, 0));
    EXPECT_TRUE(s.hud->panels().at(HudObj::Panel_TopSpeed, 0));
    // Only the speed changes. The car is still at x = -20, so the oncoming indicator must also go
    // away when the car is slow.
    s.setSpeed(50);
    s.tw.frames(60);
    EXPECT_EQ(s.hud->curScoreModifier, 0);
    EXPECT_FALSE(s.shown(HudObj::Sprite_Score_Up_1));
    EXPECT_EQ(s.widget(HudObj::Value_Score)->color(), HudScoring::SCORE_YELLOW);
    EXPECT_TRUE(s.hud->panels().at(HudObj::Panel_Opposite, -600));
    EXPECT_TRUE(s.hud->panels().at(HudObj::Panel_TopSpeed, 600));
}

TEST(Scoring, BreakComboOnlyEndsAShownCombo) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(120);
    s.tw.frames(3);
    s.hud->playWow(0, 120);
    // With a combo of one this call must leave the count alone; the second call, made once the
    // panel is in, clears count and timer at once, with no frame between.
    s.hud->breakCombo();
    EXPECT_EQ(s.hud->curOverTakeCombos, 1) << "no combo panel shown yet";
    s.hud->playWow(0, 120);
    s.tw.frames(60);
    s.hud->breakCombo();
    EXPECT_EQ(s.hud->curOverTakeCombos, 0);
    EXPECT_EQ(s.hud->comboTimer, 0);
}

TEST(Scoring, TextsShowGroupedScoreAndRoundedSpeed) {
    RaceTestScene s;
    s.untilRunning();
    s.setSpeed(55.4f);  // below 60: the score stands still
    s.tw.frames(12);
    // The fraction of about .8 tells truncation from rounding: the running score must read
    // 1,234,567 and not 1,234,568. Frames have to run afterwards, because the assignment itself
    // does not touch the label.
    HUDManager::curScore = 1234567.8f;
    s.tw.frames(12);
    EXPECT_EQ(s.text(HudObj::Value_Score), "1,234,567");
    EXPECT_EQ(s.text(HudObj::Value_Speed), "55");
}

TEST(Scoring, FinalScoreRoundsHalvesToEven) {
    struct Case {
        float score;
        int finalized;
        const char* text;
    };
    // Both halves are exact in a float. Rounding half up would turn 1234.5 into 1235, while half
    // to even gives 1234; 1235.5 goes to 1236 under either rule.
    for (const Case c : {Case{1234.5f, 1234, "1,234"}, Case{1235.5f, 1236, "1,236"}, Case{0, 0, "0"}}) {
        RaceTestScene s;
        // The score is static, so it is set after the scene's constructor has reset the process
        // state.
        HUDManager::curScore = c.score;
        s.hud->scoring().finalizeScore();
        EXPECT_EQ(s.hud->finalizedScore, c.finalized);
        EXPECT_EQ(s.text(HudObj::Label_FINAL_SCORE), c.text);
    }
}

}  // namespace
}  // namespace cc::test
