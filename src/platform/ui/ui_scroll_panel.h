#pragma once
// A panel that clips its content to a region and scrolls it. The clip region is given in the
// panel's own units (centre and size) and shifted by the clip offset; scrolling by d moves the panel
// by d and the offset by −d, so the region stays put on screen while the content moves under it
// (a list at local x = −95 − offset shows its content from `offset` on). Dragging any touch target
// inside the panel, or the panel's own touch area, scrolls it along its axis; on release it glides
// on and slows down, and it never leaves its content's bounds. Scrolling runs on real time.

#include "platform/ui/widget.h"

namespace cc {

class UiScrollPanel : public Widget, public UiTouchReceiver {
public:
    enum class Movement : uint8_t { Horizontal, Vertical, Both, None };

    UiScrollPanel();

    Vec4 clipRegion() const { return clipRegion_; }  // centre x, y and size w, h in local units
    void setClipRegion(Vec4 r) { clipRegion_ = r; }
    Vec2 clipOffset() const { return clipOffset_; }
    void setClipOffset(Vec2 o) { clipOffset_ = o; }
    Movement movement() const { return movement_; }
    void setMovement(Movement m) { movement_ = m; }
    bool moves() const { return movement_ != Movement::None; }
    float momentumDamping = 9;        // per second; higher stops sooner
    bool restrictWithinContent = true;

    // The clip region in interface units (axis-aligned; the panel is not meant to be rotated).
    UiRect clipBounds() const;
    // Scrolls by d units along the allowed axes (moves the panel, shifts the offset).
    void scroll(Vec2 d);
    // A touch dragged over the panel's content.
    void dragBy(Vec2 d);
    void endDrag();
    bool dragging() const { return dragging_; }
    Vec2 velocity() const { return velocity_; }  // units per second while gliding

    void awake() override;
    void update() override;
    void onDestroy() override;

    void uiPress(bool down, const UiPointerEvent&) override;
    void uiDrag(const UiPointerEvent& e) override { dragBy(e.delta); }

private:
    Vec2 restrict(Vec2 d) const;
    void constrain();
    bool contentBounds(UiRect& out) const;  // in the panel's local units

    Vec4 clipRegion_{0, 0, 300, 200};
    Vec2 clipOffset_{0, 0};
    Movement movement_ = Movement::Horizontal;
    Vec2 velocity_{0, 0};
    Vec2 pendingDrag_{0, 0};  // drag since the last update, for the velocity estimate
    bool dragging_ = false;
};

}  // namespace cc
