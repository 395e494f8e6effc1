/*
 * A press or drag goes through UpdateThumbPosition to SetThumbPosition, which moves the thumb,
 * samples the spectrum there and stores the colour with SetValue, which tells the listener. The
 * thumb's local position is the only record of the chosen place.
 */
#include "garage/my_color_picker.h"

#include <algorithm>
#include <cmath>

#include "garage/color_spectrum.h"
#include "platform/engine/game_object.h"
#include "platform/ui/ui_texture.h"

namespace cc {

MyColorPicker* MyColorPicker::current_ = nullptr;

void MyColorPicker::awake() {
    current_ = this;
    if (!uiWidget) uiWidget = getComponent<Widget>();
    if (!uiWidget) uiWidget = gameObject().addComponent<Widget>();
    uiWidget->addReceiver(this);
    uiWidget->setTouchArea(true);
    if (thumb && !thumbTrans) thumbTrans = &thumb->transform();
}

void MyColorPicker::start() {
    if (!texture && colorSpectrum) texture = colorSpectrum->mainTexture();
}

// The comparison keeps the registration of a newer picker when an older one is destroyed after it.
void MyColorPicker::onDestroy() {
    if (uiWidget) uiWidget->removeReceiver(this);
    if (current_ == this) current_ = nullptr;
}

void MyColorPicker::SetValue(const Color& color) {
    mValue = color;
    if (onMultiColorChange) onMultiColorChange();
}

Vec3 MyColorPicker::GetThumbPosition() const { return thumbTrans ? thumbTrans->localPosition() : Vec3(0); }

// Non-finite coordinates become 0 first, because std::clamp would let NaN through. On a widget 200
// wide, x = 130 becomes 100.
Vec3 MyColorPicker::clampToSpectrum(const Vec3& local) const {
    const Vec2 size = uiWidget ? uiWidget->size() : Vec2(kSpectrumWidth, kSpectrumHeight);
    const float x = std::isfinite(local.x) ? local.x : 0, y = std::isfinite(local.y) ? local.y : 0;
    return {std::clamp(x, -size.x * 0.5f, size.x * 0.5f), std::clamp(y, -size.y * 0.5f, size.y * 0.5f), 0};
}

// The thumb must move first, as GetColor reads its position back.
void MyColorPicker::SetThumbPosition(const Vec3& pos) {
    if (thumbTrans) thumbTrans->setLocalPosition(clampToSpectrum(pos));
    SetValue(GetColor());
}

// Maps the centred position to 0..1: at width 200, x = -100 gives 0 and x = 50 gives 0.75. Without
// a texture or a positive size, the present value is returned unchanged.
Color MyColorPicker::GetColor() {
    if (!texture && colorSpectrum) texture = colorSpectrum->mainTexture();
    if (!texture) return mValue;
    const Vec3 p = GetThumbPosition();
    const Vec2 size = uiWidget ? uiWidget->size() : Vec2(kSpectrumWidth, kSpectrumHeight);
    if (size.x <= 0 || size.y <= 0) return mValue;
    return sampleBilinear(*texture, (p.x + size.x * 0.5f) / size.x, (p.y + size.y * 0.5f) / size.y);
}

void MyColorPicker::UpdateThumbPosition(Vec2 units) {
    if (!uiWidget) return;
    const Vec2 local = uiWidget->worldToLocal(units);
    SetThumbPosition({local.x, local.y, 0});
}

void MyColorPicker::OnPress(bool pressed, Vec2 units) {
    if (pressed) UpdateThumbPosition(units);
}

void MyColorPicker::OnDrag(Vec2 units) { UpdateThumbPosition(units); }

}  // namespace cc
