#pragma once
// Makes its object's widget a button (the object needs a Widget; a plain one of 100 × 100 units is
// added when it has none). Touch events arrive as:
//   press handler (true on touch-down, false on release wherever the touch then is),
//   drag handler (the touch moved while held; UiPointerEvent::over names the object now under it),
//   click (released over the button it went down on).
// Each can be a C++ callback and/or a handler name called on a target object with the button's
// object as the sender (the click) or the pressed flag (the press). A disabled button takes no
// touches (they reach whatever lies beneath) and is tinted with disabledColor.

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/widget.h"

namespace cc {

class UiButton : public Component, public UiTouchReceiver {
public:
    std::function<void(bool pressed)> onPress;
    std::function<void(const UiPointerEvent&)> onDrag;
    std::function<void()> onClick;

    // Handler names: "pausePressed" on target is called with the sender (this button's object) at
    // each click; the press handler with the pressed flag (bool).
    void setClickHandler(GameObject* target, std::string handler);
    void setPressHandler(GameObject* target, std::string handler);

    bool isEnabled() const { return enabled_; }
    void setIsEnabled(bool on);
    // The touch area can be switched off while the button stays visible and enabled.
    bool touchAreaEnabled() const { return widget_ && widget_->touchArea(); }
    void setTouchAreaEnabled(bool on);
    bool pressed() const { return pressed_; }
    // The touch of the event being delivered (or the last one): where a colour picker's thumb goes.
    const UiPointerEvent& lastTouch() const { return lastTouch_; }

    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};  // multiplies the normal colour while held

    Widget* widget() const { return widget_; }

    void awake() override;
    void onDisable() override;
    void onDestroy() override;

    void uiPress(bool down, const UiPointerEvent& e) override;
    void uiDrag(const UiPointerEvent& e) override;
    void uiClick(const UiPointerEvent& e) override;

private:
    void applyLook();
    GameObject* liveTarget(uint64_t id) const;

    Widget* widget_ = nullptr;
    bool enabled_ = true;
    bool pressed_ = false;
    bool touchWanted_ = true;  // the touch area as last set; a disabled button hides it
    Color normalColor_;
    UiPointerEvent lastTouch_;
    bool lookApplied_ = false;
    uint64_t clickTarget_ = 0, pressTarget_ = 0;  // object ids, so a destroyed target is skipped
    std::string clickHandler_, pressHandler_;
};

}  // namespace cc
