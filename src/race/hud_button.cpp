/*
 * Turns raw touches into a named message. update() remembers the finger that went down inside the
 * box and calls press() when that finger lifts inside it; press() then checks that the button is
 * active and enabled before it sends the handler to the target.
 */
#include "race/hud_button.h"

#include <cmath>

#include "platform/engine/world.h"
#include "race/hud_widget.h"

namespace cc {

void HudButton::start() {
    target_ = world().find(targetName);
    widget_ = getComponent<HudWidget>();
}

void HudButton::pixelToInterface(float px, float py, int w, int h, float& ux, float& uy) {
    // On a screen 1536 pixels high k is 0.5, so the top edge lands at 384. A height of zero uses a
    // scale of 1.
    const float k = h > 0 ? 768.0f / float(h) : 1;
    ux = (px - float(w) * 0.5f) * k;
    uy = (py - float(h) * 0.5f) * k;
}

bool HudButton::contains(float ux, float uy) const {
    const Vec3 p = transform().position();
    return std::fabs(ux - p.x) <= halfWidth && std::fabs(uy - p.y) <= halfHeight;
}

void HudButton::update() {
    const InputState& in = world().input();
    if (in.touchCount() == 0) {
        downFinger_ = -1;
        return;
    }
    const ScreenInfo s = world().host().screen();
    for (const Touch& t : in.touches()) {
        float ux, uy;
        pixelToInterface(t.position.x, t.position.y, s.width, s.height, ux, uy);
        if (t.phase == TouchPhase::Began && contains(ux, uy)) downFinger_ = t.fingerId;
        if (t.phase == TouchPhase::Ended && t.fingerId == downFinger_) {
            downFinger_ = -1;
            if (contains(ux, uy)) press();
        }
    }
}

bool HudButton::press() {
    if (!gameObject().activeInHierarchy()) return false;
    if (widget_ && !widget_->buttonEnabled) return false;
    // Covers a target that did not exist yet when start() looked for it.
    if (!target_) target_ = world().find(targetName);
    return target_ && target_->sendMessage(handler);
}

}  // namespace cc
