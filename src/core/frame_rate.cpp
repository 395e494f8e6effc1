/*
 * Averages the rates of single frames over an interval, then publishes the mean and starts afresh.
 * Frames of 10 and 30 ms count as 100 and 33.3, giving 66.7 rather than 50.
 */
#include "core/frame_rate.h"

#include <cstdio>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/ui_label.h"

namespace cc {

void FrameRate::awake() {
    label_ = getComponent<UiLabel>();
    timeLeft_ = updateInterval;
}

void FrameRate::update() {
    const float frameTime = time().unscaledDeltaTime;
    // A frame without duration would divide by zero.
    if (frameTime <= 0) return;
    timeLeft_ -= frameTime;
    accum_ += time().timeScale / frameTime;
    ++frames_;
    if (timeLeft_ > 0) return;
    lastReading_ = float(accum_ / frames_);
    if (label_) {
        char text[32];
        if (shown) std::snprintf(text, sizeof text, "%.1f fps", lastReading_);
        else text[0] = 0;
        label_->setText(text);
    }
    timeLeft_ = updateInterval;
    accum_ = 0;
    frames_ = 0;
}

}  // namespace cc
