#pragma once
// The garage's custom-colour picker: a thumb dragged over the colour spectrum by touch or mouse.
// Pressing or dragging on the picker puts the thumb under the pointer (clamped to the spectrum) and
// makes the colour under it the picker's value; every new value goes to the garage
// (`CarSelectOSDManager::OnMultiColorChange`, through onMultiColorChange). One instance, reached
// through GetInstance() while its scene lives.

#include <functional>
#include <memory>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/texture.h"
#include "platform/ui/widget.h"

namespace cc {

class Transform;
class UiTexture;

class MyColorPicker : public Component, public UiTouchReceiver {
public:
    static MyColorPicker* GetInstance() { return current_; }

    UiTexture* colorSpectrum = nullptr;  // the spectrum picture (content), kSpectrumWidth x kSpectrumHeight
    GameObject* thumb = nullptr;         // child of the picker
    Transform* thumbTrans = nullptr;
    Widget* uiWidget = nullptr;          // the picker's own widget: its size bounds the thumb
    std::shared_ptr<Texture> texture;    // the spectrum image, taken from colorSpectrum
    Color mValue = Color::white();
    // The garage's reaction to a new value (its OnMultiColorChange); empty: nothing to tell.
    std::function<void()> onMultiColorChange;

    Color GetValue() const { return mValue; }
    void SetValue(const Color& color);
    // Local position of the thumb (interface units from the picker's centre; z = 0).
    Vec3 GetThumbPosition() const;
    // Places the thumb (clamped to the spectrum) and takes the colour under it as the value.
    void SetThumbPosition(const Vec3& pos);
    // The spectrum colour under the thumb, bilinearly sampled.
    Color GetColor();
    // Moves the thumb under a pointer at `units` (interface units) and takes its colour.
    void UpdateThumbPosition(Vec2 units);

    void OnPress(bool pressed, Vec2 units);
    void OnDrag(Vec2 units);

    void awake() override;
    void start() override;
    void onDestroy() override;
    void uiPress(bool down, const UiPointerEvent& e) override { OnPress(down, e.position); }
    void uiDrag(const UiPointerEvent& e) override { OnDrag(e.position); }

private:
    Vec3 clampToSpectrum(const Vec3& local) const;
    static MyColorPicker* current_;
};

}  // namespace cc
