/*
 * Makes the sprite take touches from the start, and fits it to the current screen by setting its
 * size, centre pivot and position.
 */
#include "platform/ui/ui_modal_blocker.h"

#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_screen.h"

namespace cc {

UiModalBlocker::UiModalBlocker() {
    setTouchArea(true);
    setHitWhenTransparent(true);
}

void UiModalBlocker::fit() {
    const ScreenInfo s = world().host().screen();
    const UiScreen screen(float(s.width), float(s.height));
    // A little margin so rounding never leaves a touchable pixel at the edge.
    const Vec3 scale = transform().lossyScale();
    const Vec2 size = screen.sizeUnits() + Vec2(4, 4);
    // The object's scale is divided out: at scale 2 the 772 units of height become 386. A zero
    // scale would divide by zero, so the plain size is used.
    setSize({scale.x != 0 ? size.x / std::abs(scale.x) : size.x, scale.y != 0 ? size.y / std::abs(scale.y) : size.y});
    setPivot({0.5f, 0.5f});
    Vec3 p = transform().position();
    if (p.x != 0 || p.y != 0) transform().setPosition({0, 0, p.z});
}

}  // namespace cc
