/*
 * Holds an on/off value, shows it through the checkmark's alpha and reports changes to onChange,
 * then to a named handler. The target is kept by id and looked up at each change, so one that is
 * no longer found is skipped.
 */
#include "platform/ui/ui_toggle.h"

#include "platform/engine/world.h"

namespace cc {

void UiToggle::awake() {
    widget_ = getComponent<Widget>();
    if (!widget_) widget_ = gameObject().addComponent<Widget>();
    widget_->addReceiver(this);
    widget_->setTouchArea(true);
    refresh();
}

void UiToggle::onDestroy() {
    if (widget_ && !widget_->destroyed()) widget_->removeReceiver(this);
}

void UiToggle::setChangeHandler(GameObject* target, std::string handler) {
    target_ = target ? target->id() : 0;
    handler_ = std::move(handler);
}

void UiToggle::setValue(bool on) {
    if (on == value_) return;
    value_ = on;
    // The checkmark is updated first, so handlers already see the new state.
    refresh();
    if (onChange) onChange(value_);
    if (!handler_.empty())
        if (GameObject* t = target_ ? world().findById(target_) : nullptr) t->sendMessage(handler_, &gameObject());
}

void UiToggle::refresh() {
    if (checkmark_) checkmark_->setAlpha(value_ ? 1.0f : 0.0f);
}

}  // namespace cc
