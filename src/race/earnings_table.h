#pragma once
// The game-over earnings: the income rates of the run and the animated table that turns the run's
// statistics into cash. The whole run's cash is credited once, when the table starts counting
// (so a player who leaves or sends the game to the background mid-table keeps it); the table then
// counts the same amounts up on real time and shows their sum as the total.

#include <functional>

#include "core/game_enums.h"
#include "platform/engine/routine.h"
#include "race/hud_object_names.h"

namespace cc {

class HUDManager;

class EarningsTable {
public:
    explicit EarningsTable(HUDManager& hud) : hud_(hud) {}

    // Income rates (cash) only the table pays, multiplied at race start by the location factor and
    // then doubled; the rates of the suspects, which the chase pays, are HUDManager's.
    float MONEY_PER_MILES = 150;
    float MONEY_PER_OVERTAKE = 12.5f;
    float MONEY_PER_SPEED = 6.25f;
    float MONEY_PER_OPPOSITE = 10.625f;
    float MONEY_PER_CLOSE_CHASE = 12;
    float MONEY_NO_CRASH_BONUS = 250;

    // The location's income factor (its entry's; with the income offer, the offer's where it has
    // one): CITY_NIGHT 2 or 1.4, RAINY 1.2, SNOW 1.1, others 1.
    static float locationFactor(Level level, bool cityHas2X);
    // Every rate × m.
    void multiplyIncome(float m);
    // Race start: the location factor, then doubling; the daily bonus is only doubled.
    void applyIncomeFactors();

    // Step of a count: value / 3 truncated, at least 1.
    static int countStep(float value) { return value / 3 >= 1 ? int(value / 3) : 1; }
    static int overtakeStep(int c) { return c > 2 ? c / 3 : 1; }
    static int dailyOvertakeStep(int c) { return c > 5 ? c / 6 : 1; }

    // The run's cash exactly as the table will count it (each row rounded half to even).
    int runTotal() const;
    // Starts the table (or the daily count), crediting the run's cash first.
    void start();
    // Credits the run's cash unless it was credited; safe to call any number of times.
    void creditOnce();
    bool credited() const { return credited_; }
    int creditedAmount() const { return creditedAmount_; }
    bool finished() const { return finished_; }

    // The count-up of one value on real time: 0, step, 2·step, … then the exact value. A cash count
    // adds its rounded value to HUDManager::totalMoney (outside DAILY).
    Routine CountUpTo(float val, float increment, HudObj txt, std::function<void()> oncomplete, bool isMoney,
                      bool isFloat, int decimalNo);

private:
    void row(HudObj panel);
    void count(float value, float step, HudObj valueLabel, HudObj cashLabel, float rate, bool isFloat, int decimals,
               std::function<void()> next, bool nextOnCash = false);
    void step1();
    void step2();
    void step3();
    void step4();
    void step2P();
    void step3P();
    void step4P();
    void countDailyCash();
    void total();
    Routine totalRoutine();

    HUDManager& hud_;
    bool started_ = false;
    bool credited_ = false;
    bool finished_ = false;
    int creditedAmount_ = 0;
    int runningCashCounts_ = 0;
};

}  // namespace cc
