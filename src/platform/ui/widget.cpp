/*
 * Registers a widget with its world's UiSystem and works out the inherited alpha, depth and clip
 * panel that drawing and hit testing read. The setters queue a widget on the layer's changed list.
 * A full pass then runs computeFinal(), which climbs to the parents first, while refreshFinal()
 * pushes new values down child lists that already exist. visible(), containsPoint() and quadFor()
 * read the stored results, so they are as current as the last pass.
 */
#include "platform/ui/widget.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/ui_scroll_panel.h"
#include "platform/ui/ui_system.h"

namespace cc {

// onDestroy() clears ui_, so this removes just a widget that is still registered when it is
// deleted.
Widget::~Widget() {
    if (ui_) ui_->remove(this);
}

void Widget::awake() {
    ui_ = &UiSystem::ensure(world());
    ui_->add(this);
}

void Widget::onDestroy() {
    if (ui_) ui_->remove(this);
    ui_ = nullptr;
}

void Widget::layoutChanged(bool depth) {
    if (!ui_) return;
    // The flag is or-ed in, so a later alpha change cannot erase an earlier depth change in the
    // same pass.
    ui_->depthChanged_ = ui_->depthChanged_ || depth;
    if (changed_) return;
    changed_ = true;
    ui_->changed_.push_back(this);
}

void Widget::setColor(const Color& c) {
    // Alpha alone is compared because red, green and blue are not inherited; drawColor() reads
    // them live.
    if (!(c.a == color_.a)) layoutChanged(false);
    color_ = c;
}

void Widget::setAlpha(float a) {
    if (!(a == color_.a)) layoutChanged(false);
    color_.a = a;
}

void Widget::setDepth(int d) {
    if (d != depth_) layoutChanged(true);
    depth_ = d;
}

void Widget::setSize(Vec2 s) { size_ = {std::max(s.x, 0.0f), std::max(s.y, 0.0f)}; }

bool Widget::visible() const {
    return isActiveAndEnabled() && !gameObject().destroyPending() && finalAlpha_ > 0.001f;
}

UiRect Widget::localRect() const {
    const float x0 = -pivot_.x * size_.x;
    const float y0 = -pivot_.y * size_.y;
    return {x0, y0, x0 + size_.x, y0 + size_.y};
}

void Widget::worldCorners(Vec2 out[4]) const {
    const UiRect r = localRect();
    const Mat4 m = transform().localToWorld();
    const Vec2 local[4] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}};
    for (int i = 0; i < 4; ++i) {
        const Vec4 w = m * Vec4(local[i], 0, 1);
        out[i] = {w.x, w.y};
    }
}

UiRect Widget::worldBounds() const {
    Vec2 c[4];
    worldCorners(c);
    UiRect b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vec2& p : c) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

Vec2 Widget::worldToLocal(Vec2 p) const {
    const Vec3 l = transform().inverseTransformPoint(Vec3(p, transform().position().z));
    return {l.x, l.y};
}

bool Widget::containsPoint(Vec2 p) const {
    if (!localRect().contains(worldToLocal(p))) return false;
    for (const UiScrollPanel* c = clipPanel_; c; c = c->clipPanel())
        if (!c->clipBounds().contains(p)) return false;
    return true;
}

void Widget::addReceiver(UiTouchReceiver* r) {
    if (std::find(receivers_.begin(), receivers_.end(), r) == receivers_.end()) receivers_.push_back(r);
}

void Widget::removeReceiver(UiTouchReceiver* r) { std::erase(receivers_, r); }

void Widget::resolveParent() {
    Transform* p = transform().parent();
    // parentResolved_ tells a root, whose parent is null, from a widget that was never resolved.
    if (parentResolved_ && p == parentTransform_) return;
    parentResolved_ = true;
    parentTransform_ = p;
    parentWidget_ = nullptr;
    for (Transform* t = p; t; t = t->parent())
        if (Widget* w = t->gameObject().getComponent<Widget>()) {
            parentWidget_ = w;
            break;
        }
}

void Widget::computeFinal(uint32_t stamp) {
    // The stamp marks one pass, so a parent shared by many widgets is computed once. Alpha 0.5
    // under a parent at 0.5 gives 0.25, and depth 5 under 300 gives 305.
    if (stamp_ == stamp) return;
    stamp_ = stamp;
    resolveParent();
    finalAlpha_ = std::clamp(color_.a, 0.0f, 1.0f);
    finalDepth_ = depth_;
    clipPanel_ = nullptr;
    if (Widget* p = parentWidget_) {
        p->computeFinal(stamp);
        finalAlpha_ *= p->finalAlpha_;
        finalDepth_ += p->finalDepth_;
        // A scroll panel clips its content, not itself.
        clipPanel_ = p->clipPanelIsSelf_ ? static_cast<UiScrollPanel*>(p) : p->clipPanel_;
    }
}

// The parent's final values must already be up to date, and clipPanel_ is left as the last full
// pass set it.
void Widget::refreshFinal() {
    finalAlpha_ = std::clamp(color_.a, 0.0f, 1.0f);
    finalDepth_ = depth_;
    if (const Widget* p = parentWidget_) {
        finalAlpha_ *= p->finalAlpha_;
        finalDepth_ += p->finalDepth_;
    }
    for (Widget* c : childWidgets_) c->refreshFinal();
}

void Widget::quadFor(const UiRect& r, const UiScreen& screen, UiDrawItem& item) const {
    const Mat4 m = transform().localToWorld();
    const Vec2 local[4] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}};
    for (int i = 0; i < 4; ++i) {
        const Vec4 w = m * Vec4(local[i], 0, 1);
        item.corners[i] = screen.unitsToPixel({w.x, w.y});
    }
    item.color = drawColor();
    item.clipped = false;
    for (const UiScrollPanel* c = clipPanel_; c; c = c->clipPanel()) {
        const UiRect b = c->clipBounds();
        const Vec2 lo = screen.unitsToPixel({b.x0, b.y0});
        const Vec2 hi = screen.unitsToPixel({b.x1, b.y1});
        if (!item.clipped) {
            item.clip = {lo.x, lo.y, hi.x, hi.y};
            item.clipped = true;
        } else {
            item.clip = {std::max(item.clip.x0, lo.x), std::max(item.clip.y0, lo.y), std::min(item.clip.x1, hi.x),
                         std::min(item.clip.y1, hi.y)};
            // Nested clips that do not overlap would give an inverted rectangle: 0..100 with
            // 150..200 yields x0 150 and x1 100. Raising x1 to 150 makes it empty instead.
            item.clip.x1 = std::max(item.clip.x1, item.clip.x0);
            item.clip.y1 = std::max(item.clip.y1, item.clip.y0);
        }
    }
}

}  // namespace cc
