/*
 * Works out a screen side's point in units from the centre and moves the object there in world
 * space, keeping its z. The inputs of the last placing are remembered, so a repeated call returns
 * early until one of them changes.
 */
#include "platform/ui/ui_anchor.h"

#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_screen.h"

namespace cc {

// On a 1280 × 720 screen hw is 682.7 and hh 384, so TopRight gives (682.7, 384).
Vec2 UiAnchor::anchorPoint(Side side, const UiScreen& screen) {
    const float hw = screen.widthUnits() * 0.5f, hh = screen.heightUnits() * 0.5f;
    switch (side) {
        case Side::BottomLeft: return {-hw, -hh};
        case Side::Left: return {-hw, 0};
        case Side::TopLeft: return {-hw, hh};
        case Side::Top: return {0, hh};
        case Side::TopRight: return {hw, hh};
        case Side::Right: return {hw, 0};
        case Side::BottomRight: return {hw, -hh};
        case Side::Bottom: return {0, -hh};
        case Side::Center: break;
    }
    return {0, 0};
}

void UiAnchor::apply() {
    const ScreenInfo s = world().host().screen();
    if (placed_.pose == transform().poseStamp() && placed_.width == s.width && placed_.height == s.height &&
        placed_.side == side && placed_.offset == offset)
        return;
    const Vec2 p = anchorPoint(side, UiScreen(float(s.width), float(s.height))) + offset;
    const float z = transform().position().z;
    transform().setPosition({p.x, p.y, z});
    // The stamp is read after the move; one read before it would differ at the next call and force
    // a needless placing.
    placed_ = {transform().poseStamp(), s.width, s.height, side, offset};
}

}  // namespace cc
