#pragma once
// The daily run's button on the mode page: open when the next daily date has passed on the trusted
// clock, else disabled under its blocker with the time left counted down once a second until it
// opens. A stored date 48 hours or more ahead (the device clock was turned back after a run) is
// pulled in to 12 hours from now.

#include <cstdint>
#include <string>

#include "platform/engine/routine.h"
#include "platform/store/date_time.h"

namespace cc {

class GameModeOSDManager;

// Whole seconds are what the countdown shows; the span is kept in clock ticks.
struct DailyWait {
    int64_t ticks = 0;  // next daily date − now; negative once open

    bool open() const { return ticks < 0; }
    // Two or more whole days ahead: not a wait the schedule can have produced.
    bool implausible() const { return ticks >= 2 * DateTime::kTicksPerDay; }
};

DailyWait dailyWait(DateTime nextDaily, DateTime now);
// "H:mm:ss" with the hours not padded and running past 24 (47:00:00); "0:00:00" for no time left.
std::string formatDailyWait(DailyWait wait);

class DailyCountdown {
public:
    explicit DailyCountdown(GameModeOSDManager& owner) : owner_(owner) {}

    // When the scene starts: read the schedule, pull an implausible date in, and show the button
    // open or start the countdown.
    void start();
    bool counting() const { return counting_; }
    DateTime nextDailyDate() const { return nextDailyDate_; }
    DailyWait kalanSure() const { return kalanSure_; }

private:
    Routine countdown();
    void refreshWait();
    void openButton();

    GameModeOSDManager& owner_;
    DateTime nextDailyDate_;
    DailyWait kalanSure_;
    bool counting_ = false;
};

}  // namespace cc
