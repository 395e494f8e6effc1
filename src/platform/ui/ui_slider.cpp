/*
 * Turns a touch on the track into a value from 0 to 1 and shows it as the length of the foreground
 * and the place of the thumb. Press and drag both run through setFromPoint() into setValue(),
 * which clamps, redraws and then notifies; refresh() only redraws.
 */
#include "platform/ui/ui_slider.h"

#include <algorithm>

#include "platform/engine/transform.h"
#include "platform/engine/world.h"

namespace cc {

void UiSlider::awake() {
    widget_ = getComponent<Widget>();
    if (!widget_) widget_ = gameObject().addComponent<Widget>();
    widget_->addReceiver(this);
    widget_->setTouchArea(true);
    refresh();
}

void UiSlider::onDestroy() {
    if (widget_ && !widget_->destroyed()) widget_->removeReceiver(this);
}

void UiSlider::setForeground(Widget* fg) {
    foreground_ = fg;
    // The length at this moment counts as value 1, so direction must be set first and the sprite
    // must still have its full size.
    if (fg) fullLength_ = direction == Direction::Horizontal ? fg->width() : fg->height();
    refresh();
}

void UiSlider::setChangeHandler(GameObject* target, std::string handler) {
    target_ = target ? target->id() : 0;
    handler_ = std::move(handler);
}

void UiSlider::setValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    // Stops a handler that sets the same value again from looping.
    if (v == value_) return;
    value_ = v;
    refresh();
    if (onChange) onChange(value_);
    if (!handler_.empty())
        if (GameObject* t = target_ ? world().findById(target_) : nullptr) t->sendMessage(handler_, &gameObject());
}

void UiSlider::refresh() {
    if (foreground_) {
        if (direction == Direction::Horizontal) foreground_->setWidth(fullLength_ * value_);
        else foreground_->setHeight(fullLength_ * value_);
    }
    if (thumb_ && widget_) {
        const UiRect r = widget_->localRect();
        Vec3 p = thumb_->transform().localPosition();
        if (direction == Direction::Horizontal) p.x = r.x0 + r.width() * value_;
        else p.y = r.y0 + r.height() * value_;
        thumb_->transform().setLocalPosition(p);
    }
}

void UiSlider::setFromPoint(Vec2 units) {
    if (!widget_) return;
    const UiRect r = widget_->localRect();
    const Vec2 l = widget_->worldToLocal(units);
    // On a track from x = −100 to 100, a touch at 50 gives 150 / 200 = 0.75. Touches past the ends
    // are clamped by setValue().
    const float v = direction == Direction::Horizontal ? (r.width() > 0 ? (l.x - r.x0) / r.width() : 0)
                                                       : (r.height() > 0 ? (l.y - r.y0) / r.height() : 0);
    setValue(v);
}

void UiSlider::uiPress(bool down, const UiPointerEvent& e) {
    if (down) setFromPoint(e.position);
}

void UiSlider::uiDrag(const UiPointerEvent& e) { setFromPoint(e.position); }

}  // namespace cc
