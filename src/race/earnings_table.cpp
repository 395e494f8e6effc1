/*
 * Pays out a finished run and plays the table that explains the payment. start() credits
 * runTotal() to the save first, then chains the rows: step1 leads to step2, step3 and step4, or in
 * POLICE to step2P, step3P and step4P, while DAILY has a single count. Each row slides in, counts
 * up in routines on the HUD and starts the next through a callback. The cash counts add to
 * hud_.totalMoney, and totalRoutine() waits for them before it shows the sum and the game-over
 * buttons.
 */
#include "race/earnings_table.h"

#include <cmath>
#include <cstdio>

#include "audio/sound_manager.h"
#include "core/game_state_manager.h"
#include "modeselect/location_offers.h"
#include "race/hud_manager.h"
#include "race/hud_panels.h"
#include "platform/ui/number_format.h"
#include "race/race_flow.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"

namespace cc {

namespace {
bool isPolice() { return GameStateManager::gameMode == GameMode::POLICE; }
bool isDaily() { return GameStateManager::gameMode == GameMode::DAILY; }
// Halves go to the even neighbour: 12.5 pays 12 and 37.5 pays 38.
int cash(double v) { return int(roundHalfToEven(v)); }
}  // namespace

float EarningsTable::locationFactor(Level level, bool cityHas2X) {
    // A level without an offer keeps its rates, as the factor is then 1.
    const LocationOffer* offer = offerForLevel(level);
    return offer ? offer->incomeFactor(cityHas2X) : 1;
}

void EarningsTable::multiplyIncome(float m) {
    MONEY_PER_MILES *= m;
    MONEY_PER_OVERTAKE *= m;
    MONEY_PER_SPEED *= m;
    MONEY_PER_OPPOSITE *= m;
    hud_.MONEY_PER_NEUTRALIZED_SUSPECTS *= m;
    hud_.MONEY_PER_NEUTRALIZED_SUSPECTS_INCREMENT *= m;
    MONEY_PER_CLOSE_CHASE *= m;
    MONEY_NO_CRASH_BONUS *= m;
}

// The rates are changed in place, so this must run once per race. At a factor of 1.2, 150 a mile
// becomes 360; a second call would make it 864.
void EarningsTable::applyIncomeFactors() {
    multiplyIncome(locationFactor(GameStateManager::selectedLevel, Globals::cityHas2X));
    multiplyIncome(2);
    hud_.DAILY_OVERTAKE_BONUS *= 2;
}

// Rows are rounded one by one before they are added, as the table does. At the base rates, one
// overtake and two seconds at top speed are 12.5 each and pay 12 + 12 = 24, not 25.
int EarningsTable::runTotal() const {
    if (isDaily()) return hud_.dailyCash;
    int sum = cash(double(hud_.curMiles) * MONEY_PER_MILES);
    if (isPolice()) {
        sum += hud_.totalMoneyFromSuspects;
        sum += cash(double(hud_.totalCloseChaseTime) * MONEY_PER_CLOSE_CHASE);
        if (!GameStateManager::crashedOnce) sum += cash(MONEY_NO_CRASH_BONUS);
        return sum;
    }
    sum += cash(double(hud_.curCloseOvertakes) * MONEY_PER_OVERTAKE);
    sum += cash(double(hud_.totalTimeAtTopSpeed) * MONEY_PER_SPEED);
    if (GameStateManager::twoWayRoad()) sum += cash(double(hud_.totalTimeAtOpposite) * MONEY_PER_OPPOSITE);
    return sum;
}

void EarningsTable::creditOnce() {
    // Before start() there is nothing to pay, so an early call leaves credited_ false and the
    // later payment still happens.
    if (credited_ || !started_) return;
    credited_ = true;
    creditedAmount_ = runTotal();
    SaveGameManager::increaseTotalMoney(creditedAmount_);
}

void EarningsTable::start() {
    if (started_) return;
    // Set before creditOnce(), which refuses to pay while it is false.
    started_ = true;
    creditOnce();
    if (isDaily()) countDailyCash();
    else step1();
}

// ---- counting ----

Routine EarningsTable::CountUpTo(float val, float increment, HudObj txt, std::function<void()> oncomplete,
                                 bool isMoney, bool isFloat, int decimalNo) {
    HudPanels& p = hud_.panels();
    std::string buf;
    // Written as a negation so that a NaN step also becomes 1.
    if (!(increment >= 1)) increment = 1;  // a count always advances
    double n = 0;
    // The bound is one past the value so that a whole number is itself shown. With 10 and a step
    // of 3 the label reads 0, 3, 6, 9, then n is 12, the loop ends and the exact 10 is written
    // below.
    while (n < double(val) + 1) {
        buf = formatGrouped(int64_t(int64_t(n)));
        p.setText(txt, buf);
        co_await waitRealSeconds(0.05);
        n = std::floor(n + increment);
    }
    if (isMoney) {
        const int v = cash(val);
        buf = formatGrouped(int64_t(v));
        // DAILY is left out because countDailyCash() adds the day's cash itself.
        if (!isDaily()) hud_.totalMoney += v;
    } else if (isFloat) {
        // Cuts to two decimals instead of rounding up. The small addition rescues floats stored
        // just below their value: 0.29 times 100 comes out slightly under 29 and would otherwise
        // show as 0.28.
        buf = formatFixed(std::floor(double(val) * 100 + 1e-6) / 100, decimalNo);
    } else {
        buf = formatFixed(val, 0);
    }
    p.setText(txt, buf);
    if (oncomplete) oncomplete();
}

void EarningsTable::row(HudObj panel) {
    if (hud_.soundManager) hud_.soundManager->stopGUICoin();
    hud_.panels().show(panel, true);
}

// Runs the statistic and its cash side by side. The cash step is scaled by the rate so both take
// about as many ticks: 30 in steps of 10 at a rate of 12.5 counts to 375 in steps of 125. Normally
// next follows the statistic, so the next row may begin while this cash is still counting;
// runningCashCounts_ keeps track of that. With nextOnCash it follows the cash.
void EarningsTable::count(float value, float step, HudObj valueLabel, HudObj cashLabel, float rate, bool isFloat,
                          int decimals, std::function<void()> next, bool nextOnCash) {
    if (hud_.soundManager) hud_.soundManager->playGUICoin();
    ++runningCashCounts_;
    auto cashDone = [this, next, nextOnCash] {
        --runningCashCounts_;
        if (nextOnCash && next) next();
    };
    hud_.startRoutine(CountUpTo(value, step, valueLabel, nextOnCash ? std::function<void()>{} : next, false, isFloat,
                                decimals));
    hud_.startRoutine(CountUpTo(value * rate, rate * step, cashLabel, cashDone, true, false, 0));
}

void EarningsTable::step1() {
    row(HudObj::Panel_MILES_DRIVEN);
    hud_.panels().slideHorizontal(HudObj::Panel_MILES_DRIVEN, hud_.menuDiff, 0.2f, [this] {
        count(hud_.curMiles, float(countStep(hud_.curMiles)), HudObj::Value_Miles_Driven,
              HudObj::Value_Earned_Miles_Driven, MONEY_PER_MILES, true, 2,
              [this] { isPolice() ? step2P() : step2(); });
    });
}

void EarningsTable::step2() {
    row(HudObj::Panel_CLOSE_OVERTAKES);
    hud_.panels().slideHorizontal(HudObj::Panel_CLOSE_OVERTAKES, hud_.menuDiff, 0.2f, [this] {
        count(float(hud_.curCloseOvertakes), float(overtakeStep(hud_.curCloseOvertakes)), HudObj::Value_Close_Overtakes,
              HudObj::Value_Earned_Close_Overtakes, MONEY_PER_OVERTAKE, false, 0, [this] { step3(); });
    });
}

void EarningsTable::step3() {
    row(HudObj::Panel_TIME_AT_TOP_SPEED);
    hud_.panels().slideHorizontal(HudObj::Panel_TIME_AT_TOP_SPEED, hud_.menuDiff, 0.2f, [this] {
        count(hud_.totalTimeAtTopSpeed, float(countStep(hud_.totalTimeAtTopSpeed)), HudObj::Value_Time_At_Top_Speed,
              HudObj::Value_Earned_Time_At_Top_Speed, MONEY_PER_SPEED, true, 1, [this] { step4(); });
    });
}

void EarningsTable::step4() {
    row(HudObj::Panel_OPPOSITE_DIRECTION);
    hud_.panels().slideHorizontal(HudObj::Panel_OPPOSITE_DIRECTION, hud_.menuDiff, 0.2f, [this] {
        // On a one-way road the row still slides in, but nothing is counted or paid, matching
        // runTotal().
        if (!GameStateManager::twoWayRoad()) {
            total();
            return;
        }
        count(hud_.totalTimeAtOpposite, float(countStep(hud_.totalTimeAtOpposite)), HudObj::Value_Opposite_Direction,
              HudObj::Value_Earned_Opposite_Direction, MONEY_PER_OPPOSITE, true, 1, [this] { total(); }, true);
    });
}

void EarningsTable::step2P() {
    row(HudObj::Panel_NEUTRALIZED_SUSPECTS);
    hud_.panels().slideHorizontal(HudObj::Panel_NEUTRALIZED_SUSPECTS, hud_.menuDiff, 0.2f, [this] {
        // The reward grows per suspect, so the cash counts up in steps of the next reward.
        const float n = float(hud_.curNumNeutralizedSuspects);
        const float suspects = float(hud_.totalMoneyFromSuspects);
        const float stepCash = hud_.MONEY_PER_NEUTRALIZED_SUSPECTS;
        if (hud_.soundManager) hud_.soundManager->playGUICoin();
        // count() is not used here because this cash is not the number of suspects times a rate.
        // The counter is kept by hand, and the next row waits for the cash.
        ++runningCashCounts_;
        hud_.startRoutine(CountUpTo(n, 1, HudObj::Value_Neutralized_Suspects, {}, false, false, 0));
        hud_.startRoutine(CountUpTo(suspects, stepCash, HudObj::Value_Earned_Neutralized_Suspects, [this] {
            --runningCashCounts_;
            step3P();
        }, true, false, 0));
    });
}

void EarningsTable::step3P() {
    row(HudObj::Panel_CLOSE_CHASE);
    hud_.panels().slideHorizontal(HudObj::Panel_CLOSE_CHASE, hud_.menuDiff, 0.2f, [this] {
        count(hud_.totalCloseChaseTime, float(countStep(hud_.totalCloseChaseTime)), HudObj::Value_Time_Close_Chase,
              HudObj::Value_Earned_Time_Close_Chase, MONEY_PER_CLOSE_CHASE, true, 1, [this] { step4P(); });
    });
}

void EarningsTable::step4P() {
    row(HudObj::Panel_NO_CRASH_BONUS);
    hud_.panels().slideHorizontal(HudObj::Panel_NO_CRASH_BONUS, hud_.menuDiff, 0.2f, [this] {
        std::string buf;
        int bonus = 0;
        if (!GameStateManager::crashedOnce) {
            bonus = cash(MONEY_NO_CRASH_BONUS);
            // The bonus appears at once without a CountUpTo(), so its share of the total is added
            // here.
            hud_.totalMoney += bonus;
        }
        buf = formatGrouped(int64_t(bonus));
        hud_.panels().setText(HudObj::Value_Earned_No_Crash_Bonus, buf);
        total();
    });
}

void EarningsTable::countDailyCash() {
    if (hud_.soundManager) hud_.soundManager->playGUICoin();
    hud_.startRoutine(CountUpTo(float(hud_.curCloseOvertakes), float(dailyOvertakeStep(hud_.curCloseOvertakes)),
                                HudObj::Value_Close_Overtakes_Daily, [this] { total(); }, false, false, 0));
    // Even a count of zero waits one tick before its callback, so this sum is in place when
    // total() reads it.
    hud_.totalMoney += hud_.dailyCash;
}

void EarningsTable::total() { hud_.startRoutine(totalRoutine()); }

Routine EarningsTable::totalRoutine() {
    // Rows whose cash is still counting finish first, so the total is their sum.
    while (runningCashCounts_ > 0) co_await nextFrame();
    HudPanels& p = hud_.panels();
    if (hud_.soundManager) hud_.soundManager->stopGUICoin();
    // Does nothing when start() has already paid.
    creditOnce();
    std::string buf;
    buf = formatGrouped(int64_t(hud_.totalMoney));
    p.setText(HudObj::Label_Total, buf);
    p.show(HudObj::Panel_TOTAL_MONEY, true);
    p.slideHorizontal(HudObj::Panel_TOTAL_MONEY, hud_.menuDiff + 300, 0.2f);
    if (isDaily()) {
        buf = formatGrouped(int64_t(hud_.dailyCash));
        p.setText(HudObj::Label_DAILY_CASH, buf);
    }
    hud_.flow().showGameOverButtons();
    finished_ = true;
    hud_.lastButtonSetPlayed = true;
}

}  // namespace cc
