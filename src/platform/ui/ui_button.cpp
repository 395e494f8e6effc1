/*
 * Turns the widget's touch events into callbacks and named messages, and tints the widget to match
 * the button's state. awake finds or adds the widget and registers for its touches; the setters
 * also work before that, storing their values for awake to use. Each tint is computed from
 * normalColor_, which after awake is read from the widget only while the button is enabled and not
 * held, so a tint is never taken for the normal colour.
 */
#include "platform/ui/ui_button.h"

#include "platform/engine/world.h"

namespace cc {

void UiButton::awake() {
    widget_ = getComponent<Widget>();
    if (!widget_) widget_ = gameObject().addComponent<Widget>();
    widget_->addReceiver(this);
    normalColor_ = widget_->color();
    widget_->setTouchArea(enabled_ && touchWanted_);
    applyLook();
}

void UiButton::onDisable() { pressed_ = false; }

// The widget can be destroyed before the button, so it is checked before the receiver is removed.
void UiButton::onDestroy() {
    if (widget_ && !widget_->destroyed()) widget_->removeReceiver(this);
}

void UiButton::setClickHandler(GameObject* target, std::string handler) {
    clickTarget_ = target ? target->id() : 0;
    clickHandler_ = std::move(handler);
}

void UiButton::setPressHandler(GameObject* target, std::string handler) {
    pressTarget_ = target ? target->id() : 0;
    pressHandler_ = std::move(handler);
}

GameObject* UiButton::liveTarget(uint64_t id) const { return id ? world().findById(id) : nullptr; }

void UiButton::setIsEnabled(bool on) {
    if (on == enabled_) return;
    // Keep the colour the scene gave the widget, whatever it was tinted to meanwhile.
    if (widget_ && enabled_ && !pressed_) normalColor_ = widget_->color();
    enabled_ = on;
    if (!on) pressed_ = false;
    if (widget_) widget_->setTouchArea(enabled_ && touchWanted_);
    applyLook();
}

void UiButton::setTouchAreaEnabled(bool on) {
    touchWanted_ = on;
    if (widget_) widget_->setTouchArea(enabled_ && touchWanted_);
}

void UiButton::applyLook() {
    if (!widget_) return;
    // Only the tint changes; the alpha stays whatever fades have made it.
    const float a = widget_->alpha();
    Color c = normalColor_;
    if (!enabled_) c = disabledColor;
    else if (pressed_) c = normalColor_ * pressedTint;
    // The first call in the normal look writes nothing, since awake has just read that same colour
    // from the widget.
    if (lookApplied_ || !enabled_ || pressed_) widget_->setColor(c.withAlpha(a));
    lookApplied_ = true;
}

void UiButton::uiPress(bool down, const UiPointerEvent& e) {
    // Only a touch-down is refused here. A release still goes through, so a press handler that saw
    // true also gets its false when the button was disabled in between.
    if (!enabled_ && down) return;
    lastTouch_ = e;
    // Read before the tint goes on. Without the pressed_ test a second touch-down would take the
    // tinted colour as normal, and 0.85 would become 0.85 × 0.85 = 0.72.
    if (down && !pressed_ && widget_) normalColor_ = widget_->color();
    pressed_ = down;
    applyLook();
    if (onPress) onPress(down);
    if (!pressHandler_.empty())
        if (GameObject* t = liveTarget(pressTarget_)) t->sendMessage(pressHandler_, down);
}

void UiButton::uiDrag(const UiPointerEvent& e) {
    lastTouch_ = e;
    if (onDrag) onDrag(e);
}

void UiButton::uiClick(const UiPointerEvent& e) {
    if (!enabled_) return;
    lastTouch_ = e;
    if (onClick) onClick();
    if (!clickHandler_.empty())
        if (GameObject* t = liveTarget(clickTarget_)) t->sendMessage(clickHandler_, &gameObject());
}

}  // namespace cc
