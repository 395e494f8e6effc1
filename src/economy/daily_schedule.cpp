#include "economy/daily_schedule.h"

#include <cmath>
#include <cstdio>

#include "persistence/secure_save_game_manager.h"

namespace cc {

DailySchedule DailySchedule::open() {
    const DateTime now = SecureSaveGameManager::trustedNow();
    DateTime next = SecureSaveGameManager::getNextDailyDate();
    if (next.secondsSince(now) >= kPullBackFromHours * 3600.0) {
        SecureSaveGameManager::saveNextDailyDate();
        next = SecureSaveGameManager::getNextDailyDate();
    }
    return DailySchedule(next);
}

double DailySchedule::remainingSeconds() const { return remainingSeconds(SecureSaveGameManager::trustedNow()); }

std::string DailySchedule::countdownText(double remainingSeconds) {
    if (!(remainingSeconds > 0)) return {};
    // The longest wait a stored date can leave is under 48 hours, but an hour count of any size
    // prints whole.
    const long long total = (long long)std::ceil(std::fmin(remainingSeconds, 1e15));
    char text[40];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

}  // namespace cc
