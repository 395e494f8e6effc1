/*
 * Scrolls by moving the panel's own transform and shifting the clip offset the opposite way, so
 * the content travels while the clip region stays in place. Drags come in through dragBy, which
 * moves the panel at once and gathers the distance in pendingDrag_. update turns that distance
 * into a speed while the touch is held, and after release lets the panel coast on it and slow
 * down. Both paths call constrain after moving, to keep the region over the content.
 */
#include "platform/ui/ui_scroll_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_system.h"

namespace cc {

UiScrollPanel::UiScrollPanel() { clipPanelIsSelf_ = true; }

void UiScrollPanel::awake() {
    Widget::awake();
    addReceiver(this);
}

void UiScrollPanel::onDestroy() {
    removeReceiver(this);
    Widget::onDestroy();
}

UiRect UiScrollPanel::clipBounds() const {
    const float cx = clipRegion_.x + clipOffset_.x, cy = clipRegion_.y + clipOffset_.y;
    const float hw = clipRegion_.z * 0.5f, hh = clipRegion_.w * 0.5f;
    const Mat4 m = transform().localToWorld();
    const Vec4 a = m * Vec4(cx - hw, cy - hh, 0, 1);
    const Vec4 b = m * Vec4(cx + hw, cy + hh, 0, 1);
    // Min and max put the corners back in order when a negative scale has swapped them.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Vec2 UiScrollPanel::restrict(Vec2 d) const {
    switch (movement_) {
        case Movement::Horizontal: return {d.x, 0};
        case Movement::Vertical: return {0, d.y};
        case Movement::Both: return d;
        case Movement::None: break;
    }
    return {0, 0};
}

void UiScrollPanel::scroll(Vec2 d) {
    d = restrict(d);
    if (d.x == 0 && d.y == 0) return;
    // d is in the parent's units; the offset lives in the panel's own (scale 1 in practice).
    const Vec3 s = transform().localScale();
    Vec3 p = transform().localPosition();
    p.x += d.x;
    p.y += d.y;
    transform().setLocalPosition(p);
    // With d.y = 30 and a scale of 2 the panel rises 30 parent units and the offset drops 15 of
    // its own, which cover the same distance. Changing one without the other would move the clip
    // region.
    clipOffset_.x -= s.x != 0 ? d.x / s.x : 0;
    clipOffset_.y -= s.y != 0 ? d.y / s.y : 0;
}

void UiScrollPanel::dragBy(Vec2 d) {
    if (!moves()) return;
    dragging_ = true;
    velocity_ = {0, 0};
    scroll(d);
    pendingDrag_ += restrict(d);
    constrain();
}

void UiScrollPanel::endDrag() { dragging_ = false; }

void UiScrollPanel::uiPress(bool down, const UiPointerEvent&) {
    if (down) {
        dragging_ = true;
        // A touch stops a coasting panel, and distance left from an earlier drag must not count
        // towards the new speed.
        velocity_ = {0, 0};
        pendingDrag_ = {0, 0};
    } else {
        dragging_ = false;
    }
}

bool UiScrollPanel::contentBounds(UiRect& out) const {
    const UiSystem* sys = ui();
    if (!sys) return false;
    bool any = false;
    // Corners are brought into the panel's local space, where the clip region is defined, so
    // constrain can compare the two.
    const Mat4 inv = glm::inverse(transform().localToWorld());
    for (const Widget* w : sys->ordered()) {
        if (w == this || w->clipPanel() != this || !w->isActiveAndEnabled()) continue;
        Vec2 c[4];
        w->worldCorners(c);
        for (const Vec2& p : c) {
            const Vec4 l = inv * Vec4(p, 0, 1);
            // The first corner starts the box; starting from zero would stretch it to the panel's
            // origin.
            if (!any) {
                out = {l.x, l.y, l.x, l.y};
                any = true;
            }
            out.x0 = std::min(out.x0, l.x);
            out.y0 = std::min(out.y0, l.y);
            out.x1 = std::max(out.x1, l.x);
            out.y1 = std::max(out.y1, l.y);
        }
    }
    return any;
}

void UiScrollPanel::constrain() {
    if (!restrictWithinContent) return;
    UiRect content;
    if (!contentBounds(content)) return;
    const float cx = clipRegion_.x + clipOffset_.x, cy = clipRegion_.y + clipOffset_.y;
    const UiRect clip{cx - clipRegion_.z * 0.5f, cy - clipRegion_.w * 0.5f, cx + clipRegion_.z * 0.5f,
                      cy + clipRegion_.w * 0.5f};
    // How far the clip region must move (local units) to stay over the content.
    const auto axis = [](float c0, float c1, float b0, float b1) {
        if (b1 - b0 <= c1 - c0) return b0 - c0;  // content smaller than the region: align its start
        // Longer content may leave no gap at either end: a region of 0 to 100 over content from
        // -50 to 80 gives 80 - 100 = -20.
        if (c0 < b0) return b0 - c0;
        if (c1 > b1) return b1 - c1;
        return 0.0f;
    };
    Vec2 shift{axis(clip.x0, clip.x1, content.x0, content.x1), 0};
    // Vertical lists start at their top.
    if (content.y1 - content.y0 <= clip.y1 - clip.y0) shift.y = content.y1 - clip.y1;
    else shift.y = axis(clip.y0, clip.y1, content.y0, content.y1);
    shift = restrict(shift);
    if (shift.x == 0 && shift.y == 0) return;
    const Vec3 s = transform().localScale();
    // Moving the region by shift means moving the panel the other way, and scroll expects parent
    // units, hence the sign and the scale.
    scroll({-shift.x * s.x, -shift.y * s.y});
    // Only the corrected axis loses its momentum; the other may coast on.
    if (shift.x != 0) velocity_.x = 0;
    if (shift.y != 0) velocity_.y = 0;
}

void UiScrollPanel::update() {
    const float dt = time().unscaledDeltaTime;
    if (dt <= 0) return;
    if (dragging_) {
        // Smoothed drag speed, carried on as momentum at release.
        const Vec2 v = pendingDrag_ / dt;
        // A steady 500 units per second shows as 250, 375, then 437.5. A touch held still halves
        // the speed each frame, so letting go after a pause hardly moves the panel.
        velocity_ = velocity_ * 0.5f + v * 0.5f;
        pendingDrag_ = {0, 0};
        return;
    }
    if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) {
        velocity_ = {0, 0};
        return;
    }
    scroll(velocity_ * dt);
    // Exponential damping slows the panel equally at any frame rate: two half steps multiply to
    // the same factor as one whole step.
    velocity_ *= std::exp(-momentumDamping * dt);
    constrain();
}

}  // namespace cc
