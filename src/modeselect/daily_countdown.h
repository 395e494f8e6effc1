#pragma once
// The daily run's button on the mode page: open when the daily schedule says so, else disabled
// under its blocker with the time left counted down once a second until it opens. The schedule
// itself (the trusted clock, the 12 hours, a stored date too far ahead) is DailySchedule's.

#include <optional>

#include "economy/daily_schedule.h"
#include "platform/engine/routine.h"

namespace cc {

class GameModeOSDManager;

class DailyCountdown {
public:
    explicit DailyCountdown(GameModeOSDManager& owner) : owner_(owner) {}

    // When the scene starts: read the schedule and show the button open or start the countdown.
    void start();
    bool counting() const { return counting_; }
    // The schedule read at start (none before).
    const std::optional<DailySchedule>& schedule() const { return schedule_; }

private:
    Routine countdown();
    void openButton();

    GameModeOSDManager& owner_;
    std::optional<DailySchedule> schedule_;
    bool counting_ = false;
};

}  // namespace cc
