#pragma once
// When the daily run is open. A daily run started at T opens the next one at T + 12 hours of
// trusted time; before the first run it is open from the first launch (half an hour after it on a
// fresh install). The date lives in secure storage (SecureSaveGameManager's next daily date).
//
// The mode-select screen opens the schedule once (open()), then asks it each second for the time
// left and the countdown text. A stored date two or more whole days ahead of the trusted clock
// cannot come from a run started here (the device clock was turned back, or the entry was edited),
// so open() pulls it back to now + 12 hours and stores that.

#include <string>

#include "platform/store/date_time.h"

namespace cc {

class DailySchedule {
public:
    static constexpr double kHoursBetweenRuns = 12;
    static constexpr double kPullBackFromHours = 48;  // whole days of 24 h: 2 days

    // Reads the next date at the trusted clock's now, pulling an implausible one back (stored).
    // The race stores the next date when a daily run starts (SecureSaveGameManager).
    static DailySchedule open();

    DateTime nextDailyDate() const { return next_; }
    // Seconds until the daily run opens (0 or less: open), at the trusted clock's now or at `now`.
    double remainingSeconds() const;
    double remainingSeconds(DateTime now) const { return next_.secondsSince(now); }
    bool isAvailable() const { return remainingSeconds() <= 0; }
    bool isAvailable(DateTime now) const { return remainingSeconds(now) <= 0; }
    // The countdown label: total hours (days × 24 + hours, not padded), minutes and seconds as two
    // digits, "47:00:00", "0:00:01". Empty when open.
    std::string countdownText() const { return countdownText(remainingSeconds()); }
    // A part second counts as a whole one, so the label never reads 0:00:00 while still closed.
    static std::string countdownText(double remainingSeconds);

private:
    explicit DailySchedule(DateTime next) : next_(next) {}
    DateTime next_;
};

}  // namespace cc
