#include "modeselect/daily_countdown.h"

#include <cstdio>

#include "modeselect/game_mode_osd_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

namespace cc {

DailyWait dailyWait(DateTime nextDaily, DateTime now) { return {nextDaily.ticks - now.ticks}; }

std::string formatDailyWait(DailyWait wait) {
    const int64_t total = wait.ticks > 0 ? wait.ticks / DateTime::kTicksPerSecond : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(total / 3600), int(total / 60 % 60),
                  int(total % 60));
    return text;
}

void DailyCountdown::refreshWait() { kalanSure_ = dailyWait(nextDailyDate_, SecureSaveGameManager::trustedNow()); }

void DailyCountdown::start() {
    nextDailyDate_ = SecureSaveGameManager::getNextDailyDate();
    refreshWait();
    if (kalanSure_.implausible()) {
        SecureSaveGameManager::saveNextDailyDate();
        nextDailyDate_ = SecureSaveGameManager::getNextDailyDate();
        refreshWait();
    }
    if (kalanSure_.open()) {
        openButton();
        return;
    }
    if (UiButton* b = owner_.button(ModeObj::dailyBonusButton)) b->setIsEnabled(false);
    owner_.show(ModeObj::dailyBonusBlocker, true);
    owner_.show(ModeObj::dailyTimeLeft, true);
    counting_ = true;
    owner_.startRoutine(countdown());
}

void DailyCountdown::openButton() {
    counting_ = false;
    if (UiButton* b = owner_.button(ModeObj::dailyBonusButton)) b->setIsEnabled(true);
    owner_.show(ModeObj::dailyBonusBlocker, false);
    owner_.show(ModeObj::dailyTimeLeft, false);
}

Routine DailyCountdown::countdown() {
    for (;;) {
        refreshWait();
        if (kalanSure_.ticks <= 0) break;
        if (UiLabel* l = owner_.label(ModeObj::dailyTimeLeft)) l->setText(formatDailyWait(kalanSure_));
        co_await waitRealSeconds(1);
    }
    openButton();
}

}  // namespace cc
