// Income factors, count steps, the count-up, halves to even, the one credit of a run's cash.
#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "persistence/save_game_manager.h"
#include "race/earnings_table.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "race/race_flow.h"
#include "race_test_scene.h"
#include "support/case_names.h"

namespace cc::test {
namespace {

// Drives short races on a RaceTestScene and compares what the end-of-run table pays with
// hand-computed cash. A case sets the run's totals on the HUD between untilRunning and
// untilFinished, ends the run by the clock or a crash, then lets real seconds pass while the table
// counts. The cash reaches SaveGameManager in a single credit as the table starts, while the HUD's
// totalMoney climbs row by row to the same sum. The two therefore differ during the count and
// agree once the table has finished.
struct FactorCase {
    Level level;
    bool cityHas2X;
    float factor;
};
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of its
// case type. The expected factor is not printed, just the inputs that select it.
void PrintTo(const FactorCase& c, std::ostream* os) { test::printCase(os, "level", c.level, "cityHas2X", c.cityHas2X); }
class IncomeFactor : public testing::TestWithParam<FactorCase> {};
TEST_P(IncomeFactor, LocationThenDoubling) {
    RaceTestScene s({.level = GetParam().level, .cityHas2X = GetParam().cityHas2X});
    // The location factor is doubled for the cash rates: SNOW pays 150 × 1.1 × 2 = 330 per mile,
    // and a level of factor 1 pays 300, the rate the later cases reckon with.
    const float f = GetParam().factor * 2;
    EXPECT_FLOAT_EQ(s.hud->MONEY_PER_MILES, 150 * f);
    EXPECT_FLOAT_EQ(s.hud->MONEY_PER_OVERTAKE, 12.5f * f);
    EXPECT_FLOAT_EQ(s.hud->MONEY_PER_SPEED, 6.25f * f);
    EXPECT_FLOAT_EQ(s.hud->MONEY_PER_OPPOSITE, 10.625f * f);
    EXPECT_FLOAT_EQ(s.hud->MONEY_PER_NEUTRALIZED_SUSPECTS, 200 * f);
    EXPECT_FLOAT_EQ(s.hud->MONEY_PER_NEUTRALIZED_SUSPECTS_INCREMENT, 100 * f);
    EXPECT_FLOAT_EQ(s.hud->MONEY_PER_CLOSE_CHASE, 12 * f);
    EXPECT_FLOAT_EQ(s.hud->MONEY_NO_CRASH_BONUS, 250 * f);
    EXPECT_EQ(s.hud->DAILY_OVERTAKE_BONUS, 100) << "the daily bonus takes no location factor";
}
// With cityHas2X the night city's factor becomes 2 in place of 1.4; the two are not multiplied to
// 2.8.
INSTANTIATE_TEST_SUITE_P(Levels, IncomeFactor,
                         testing::Values(FactorCase{Level::SUBURB, false, 1}, FactorCase{Level::DESERT, false, 1},
                                         FactorCase{Level::SNOW, false, 1.1f}, FactorCase{Level::RAINY, false, 1.2f},
                                         FactorCase{Level::CITY_NIGHT, false, 1.4f},
                                         FactorCase{Level::CITY_NIGHT, true, 2}, FactorCase{Level::AUTUMN, false, 1}), test::PrintedCaseName());

// The steps are whole numbers and stay at 1 for small values and for zero, since a step of 0 would
// never move a count. The 3 for a value of 10 gives the 0, 3, 6, 9 of the distance case below.
TEST(Earnings, CountSteps) {
    EXPECT_EQ(EarningsTable::countStep(10), 3);
    EXPECT_EQ(EarningsTable::countStep(2.5f), 1);
    EXPECT_EQ(EarningsTable::countStep(0), 1);
    EXPECT_EQ(EarningsTable::overtakeStep(2), 1);
    EXPECT_EQ(EarningsTable::overtakeStep(3), 1);
    EXPECT_EQ(EarningsTable::overtakeStep(10), 3);
    EXPECT_EQ(EarningsTable::dailyOvertakeStep(5), 1);
    EXPECT_EQ(EarningsTable::dailyOvertakeStep(13), 2);
}

// Ten units of distance count 0, 3, 6, 9 and then show the exact value, paying 10 × MONEY_PER_MILES.
TEST(Earnings, DistanceCountsUpThenShowsTheExactValue) {
    RaceTestScene s({.mode = GameMode::TIME_ATTACK});
    s.untilRunning();
    s.setSpeed(55);
    s.hud->curMiles = 10;
    // A clock of 0.01 s is shorter than one frame of 1/60 s, so the run ends at once and the
    // totals set above stay practically as they are.
    s.hud->curTime = 0.01f;
    ASSERT_TRUE(s.untilFinished(1));
    std::vector<std::string> seen;
    // The text is read before each frame is stepped, so the opening 0 is caught, and repeats are
    // dropped to leave the sequence of changes. After 9 a further step would give 12, past the
    // target, so the exact value takes its place.
    for (int i = 0; i < 240; ++i) {
        const std::string t = s.text(HudObj::Value_Miles_Driven);
        if (seen.empty() || seen.back() != t) seen.push_back(t);
        s.tw.frames(1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "3", "6", "9", "10.00"}));
    EXPECT_EQ(s.text(HudObj::Value_Earned_Miles_Driven), "3,000");
}

// The two halves tell the rounding rules apart: rounding halves up would give 13 and 14,
// truncating 12 and 13, and halves to even gives 12 and 14. The row of 3 × 25 = 75 has nothing to
// round.
struct RoundCase {
    int overtakes;
    float rate;  // MONEY_PER_OVERTAKE as set after the factors
    int credited;
};
void PrintTo(const RoundCase& c, std::ostream* os) { test::printCase(os, "overtakes", c.overtakes, "rate", c.rate); }
class HalvesToEven : public testing::TestWithParam<RoundCase> {};
// A cash count of 12.5 is credited as 12, one of 13.5 as 14.
TEST_P(HalvesToEven, CashCounts) {
    RaceTestScene s({.mode = GameMode::TIME_ATTACK});
    s.untilRunning();
    s.setSpeed(55);
    // Written straight to the field once the scene has worked out its rates, so neither the
    // location factor nor the doubling touches it.
    s.hud->MONEY_PER_OVERTAKE = GetParam().rate;
    s.hud->curCloseOvertakes = GetParam().overtakes;
    s.hud->curTime = 0.01f;
    ASSERT_TRUE(s.untilFinished(1));
    // Six seconds let the count finish; before that totalMoney and its label would still lag
    // behind the credited amount.
    s.realSeconds(6);
    EXPECT_EQ(s.hud->earnings().creditedAmount(), GetParam().credited);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), GetParam().credited);
    EXPECT_EQ(s.hud->totalMoney, GetParam().credited);
    EXPECT_EQ(s.text(HudObj::Label_Total), std::to_string(GetParam().credited));
}
INSTANTIATE_TEST_SUITE_P(Cases, HalvesToEven,
                         testing::Values(RoundCase{1, 12.5f, 12}, RoundCase{1, 13.5f, 14}, RoundCase{3, 25, 75}), test::PrintedCaseName());

TEST(Earnings, TheWholeTableIsCreditedOnceWhenItStartsCounting) {
    RaceTestScene s({.mode = GameMode::SPRINT, .road = DifficultyMode::CIFT_YON});
    s.untilRunning();
    s.setSpeed(55);
    s.hud->curMiles = 1.234f;
    s.hud->curCloseOvertakes = 7;
    s.hud->totalTimeAtTopSpeed = 12.3f;
    s.hud->totalTimeAtOpposite = 4.56f;
    // A sprint has no clock to run out, so a crash ends this run.
    GameStateManager::carState = CarState::CRASHED;
    ASSERT_TRUE(s.untilFinished(1));
    s.realSeconds(1.5);  // the crash delay and the panel's arrival: the table has just started
    ASSERT_TRUE(s.hud->earnings().credited());
    // Each row is rounded to a whole amount before the sum: 370.2 gives 370, 175 stays, 153.75
    // gives 154 and 96.9 gives 97, together 796.
    const int expected = int(std::nearbyint(1.234 * 300)) + int(std::nearbyint(7 * 25.0)) +
                         int(std::nearbyint(12.3f * 12.5)) + int(std::nearbyint(4.56f * 21.25));
    EXPECT_EQ(SaveGameManager::getTotalMoney(), expected);
    EXPECT_LT(s.hud->totalMoney, expected) << "the table is still counting";
    s.realSeconds(10);
    EXPECT_TRUE(s.hud->earnings().finished());
    EXPECT_EQ(s.hud->totalMoney, expected);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), expected) << "credited once";
    EXPECT_TRUE(s.hud->lastButtonSetPlayed);
    EXPECT_TRUE(s.shown(HudObj::PlayAgain_Button));
}

// Two miles at 300 are 600. Pausing and quitting half a second after the end must leave that sum
// saved, and the eight seconds that follow must not add it a second time.
TEST(Earnings, LeavingDuringTheTableKeepsTheCashOnce) {
    RaceTestScene s({.mode = GameMode::TIME_ATTACK});
    s.untilRunning();
    s.setSpeed(55);
    s.hud->curMiles = 2;
    s.hud->curTime = 0.01f;
    ASSERT_TRUE(s.untilFinished(1));
    s.realSeconds(0.5);
    s.w.applicationPaused(true);
    s.w.applicationQuit();
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 600);
    s.realSeconds(8);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 600);
}

// Miles pay 1 × 300, the chase 10 × 24 = 240 and the clean run 250 × 2 = 500. A suspect is paid at
// the current rate, which then rises by 200, so two of them bring 400 + 600 = 1000 and the table
// comes to 2040.
TEST(Earnings, PoliceTablePaysSuspectsChaseAndTheNoCrashBonus) {
    RaceTestScene s({.mode = GameMode::POLICE, .suspect = true});
    s.untilRunning();
    s.hud->curMiles = 1;
    s.hud->totalCloseChaseTime = 10;
    s.hud->increaseNeutralizedSuspects();  // 400 (200 doubled)
    s.hud->increaseNeutralizedSuspects();  // 600
    // Set after the suspects on purpose of order: each of them adds 15 s to the clock, and a value
    // set earlier would leave about 30 s, too long for untilFinished(1).
    s.hud->curTime = 0.01f;
    ASSERT_TRUE(s.untilFinished(1));
    s.realSeconds(10);
    EXPECT_EQ(s.hud->totalMoneyFromSuspects, 1000);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 300 + 1000 + 240 + 500);
    EXPECT_EQ(s.hud->totalMoney, 300 + 1000 + 240 + 500);
    EXPECT_TRUE(s.shown(HudObj::Sprite_no_crash_green));
    EXPECT_FALSE(s.shown(HudObj::Sprite_no_crash_red));
    EXPECT_EQ(s.text(HudObj::Value_Earned_No_Crash_Bonus), "500");
}

// Two rewards at DAILY_OVERTAKE_BONUS make 2 × 100 = 200, a rate that takes neither the location
// factor nor the doubling. Daily runs count no distance, so nothing else adds to the sum.
TEST(Earnings, DailyCreditsItsDailyCashAndShowsOnlyTheMainMenuButton) {
    RaceTestScene s({.mode = GameMode::DAILY});
    s.untilRunning();
    s.hud->playWow(0, 80);
    s.tw.frames(20);
    s.hud->playWow(0, 80);
    s.hud->curTime = 0.01f;
    ASSERT_TRUE(s.untilFinished(1));
    s.realSeconds(6);
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 200);
    EXPECT_EQ(s.text(HudObj::Label_DAILY_CASH), "200");
    EXPECT_TRUE(s.shown(HudObj::MainMenu_Button_AfterGame));
    EXPECT_FALSE(s.shown(HudObj::PlayAgain_Button));
}

TEST(Earnings, NewBestScoreIsSavedAndTheGameIsNotForcePaused) {
    RaceTestScene s({.mode = GameMode::TIME_ATTACK});
    s.untilRunning();
    s.setSpeed(55);
    HUDManager::curScore = 5000.4f;
    s.hud->curTime = 0.01f;
    ASSERT_TRUE(s.untilFinished(1));
    s.realSeconds(1);
    // The score is saved as a whole number, 5000.4 becoming 5000. The float comparison tolerates a
    // few thousandths at this size, so an unrounded score would fail.
    EXPECT_FLOAT_EQ(SaveGameManager::getBestTimeAttackScoreNormal(), 5000);
    EXPECT_TRUE(s.shown(HudObj::Sprite_HighScoreStamp));
    EXPECT_FALSE(s.hud->paused);
}

}  // namespace
}  // namespace cc::test
