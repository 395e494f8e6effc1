#pragma once
// An on/off switch (a checkbox) on its object's widget: a click flips it, a checkmark widget shows
// it (alpha 1 when on, 0 when off). Setting the value in code fires the change handler whenever the
// value changes, just as a click does.

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/widget.h"

namespace cc {

class UiToggle : public Component, public UiTouchReceiver {
public:
    bool value() const { return value_; }
    void setValue(bool on);

    void setCheckmark(Widget* w) { checkmark_ = w; refresh(); }
    Widget* checkmark() const { return checkmark_; }

    std::function<void(bool)> onChange;
    // "SfxActivated" on target, called with the toggle's object as the sender.
    void setChangeHandler(GameObject* target, std::string handler);

    Widget* widget() const { return widget_; }

    void awake() override;
    void onDestroy() override;
    void uiPress(bool, const UiPointerEvent&) override {}
    void uiClick(const UiPointerEvent&) override { setValue(!value_); }

private:
    void refresh();

    Widget* widget_ = nullptr;
    Widget* checkmark_ = nullptr;
    bool value_ = true;
    uint64_t target_ = 0;
    std::string handler_;
};

}  // namespace cc
