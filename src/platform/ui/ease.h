#pragma once
// Ease curves: each maps linear progress t in [0..1] to eased progress, 0 at t = 0 and 1 at t = 1
// (the back and elastic kinds overshoot in between).

#include <cstdint>

namespace cc {

enum class Ease : uint8_t {
    Linear,
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    Spring,
    Count
};

float ease(Ease kind, float t);  // t is clamped to [0..1]

}  // namespace cc
