/*
 * Switches the daily button between its open and blocked states through the owner's scene objects.
 * The routine runs on the owner, and counting_ tells it to ignore presses meanwhile.
 */
#include "modeselect/daily_countdown.h"

#include "modeselect/game_mode_osd_manager.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"

namespace cc {

void DailyCountdown::start() {
    schedule_ = DailySchedule::open();
    if (schedule_->isAvailable()) {
        openButton();
        return;
    }
    if (UiButton* b = owner_.button(ModeObj::dailyBonusButton)) b->setIsEnabled(false);
    owner_.show(ModeObj::dailyBonusBlocker, true);
    owner_.show(ModeObj::dailyTimeLeft, true);
    // Set before the routine starts: with no time left, openButton clears it, and setting it
    // afterwards could leave the button ignored.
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
        const double left = schedule_->remainingSeconds();
        if (left <= 0) break;
        if (UiLabel* l = owner_.label(ModeObj::dailyTimeLeft)) l->setText(DailySchedule::countdownText(left));
        co_await waitRealSeconds(1);
    }
    openButton();
}

}  // namespace cc
