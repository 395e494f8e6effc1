#pragma once
// The diagnostic frame-rate label: every 0.5 s of real time it shows the mean of the frames' rates
// (time scale / frame time, so a paused game reads near 0) over that interval, as "59.9 fps".
// It sits on a label of its own object; the text is built only when it changes. The label is
// there in every scene and shows only while `shown` is set.

#include "platform/engine/component.h"

namespace cc {

class UiLabel;

class FrameRate : public Component {
public:
    static inline bool shown = false;  // the label shows its reading (--verbose or the settings page)
    float updateInterval = 0.5f;  // seconds of real time per reading

    void awake() override;
    void update() override;
    float lastReading() const { return lastReading_; }  // frames per second; 0 before the first

private:
    UiLabel* label_ = nullptr;
    double accum_ = 0;
    int frames_ = 0;
    float timeLeft_ = 0;
    float lastReading_ = 0;
};

}  // namespace cc
