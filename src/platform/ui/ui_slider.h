#pragma once
// A horizontal (or vertical) slider on its object's widget, the track: value 0..1, a foreground
// sprite whose width (or height) shows the value, and a change handler. A touch on the track sets
// the value from the touch position and dragging follows it. Setting the value in code fires the
// change handler too, whenever the value changes, so screens that set their sliders at start must
// ignore those first events themselves.

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/ui/widget.h"

namespace cc {

class UiSlider : public Component, public UiTouchReceiver {
public:
    enum class Direction : uint8_t { Horizontal, Vertical };

    float value() const { return value_; }
    void setValue(float v);       // clamped to [0..1]; fires the change handler when it changes

    // The sprite that shows the value; its size along the direction at value 1 is its size when set.
    void setForeground(Widget* fg);
    Widget* foreground() const { return foreground_; }
    // An optional thumb moved along the track to the value.
    void setThumb(Widget* thumb) { thumb_ = thumb; refresh(); }
    Direction direction = Direction::Horizontal;

    std::function<void(float)> onChange;
    // "SoundSliderChanged" on target, called with the slider's object as the sender.
    void setChangeHandler(GameObject* target, std::string handler);

    Widget* widget() const { return widget_; }

    void awake() override;
    void onDestroy() override;
    void uiPress(bool down, const UiPointerEvent& e) override;
    void uiDrag(const UiPointerEvent& e) override;

private:
    void setFromPoint(Vec2 units);
    void refresh();

    Widget* widget_ = nullptr;
    Widget* foreground_ = nullptr;
    Widget* thumb_ = nullptr;
    float fullLength_ = 0;
    float value_ = 1;
    uint64_t target_ = 0;
    std::string handler_;
};

}  // namespace cc
