/*
 * Passes the application's pause, resume and quit on to the trusted clock that awake() looks up
 * and starts; without that service the calls do nothing.
 */
#include "platform/store/trusted_clock_listener.h"

#include "platform/engine/world.h"
#include "platform/store/trusted_clock.h"

namespace cc {

void TrustedClockListener::awake() {
    clock_ = world().service<TrustedClock>();
    if (clock_) clock_->start();
}

void TrustedClockListener::onApplicationPause(bool paused) {
    if (!clock_) return;
    if (paused) {
        clock_->pause();
    } else {
        clock_->resume();
    }
}

void TrustedClockListener::onApplicationQuit() {
    if (clock_) clock_->quit();
}

}  // namespace cc
