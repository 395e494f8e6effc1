#pragma once
// Interface units: the screen is 768 units tall whatever its pixel size, the origin is the screen
// centre and y is up, so a 16:9 screen is 1365.3 units wide and a 4:3 one 1024. Touches arrive in
// pixels with y from the bottom.

#include <algorithm>

#include "platform/engine/math.h"

namespace cc {

struct UiScreen {
    static constexpr float kUnitsTall = 768;

    float widthPixels = 1280;
    float heightPixels = 720;

    UiScreen() = default;
    UiScreen(float w, float h) : widthPixels(std::max(w, 1.0f)), heightPixels(std::max(h, 1.0f)) {}

    float unitsPerPixel() const { return kUnitsTall / heightPixels; }
    float pixelsPerUnit() const { return heightPixels / kUnitsTall; }
    float widthUnits() const { return widthPixels * unitsPerPixel(); }
    float heightUnits() const { return kUnitsTall; }
    Vec2 sizeUnits() const { return {widthUnits(), kUnitsTall}; }

    Vec2 pixelToUnits(Vec2 px) const {
        return {(px.x - widthPixels * 0.5f) * unitsPerPixel(), (px.y - heightPixels * 0.5f) * unitsPerPixel()};
    }
    Vec2 unitsToPixel(Vec2 u) const {
        return {u.x * pixelsPerUnit() + widthPixels * 0.5f, u.y * pixelsPerUnit() + heightPixels * 0.5f};
    }
};

}  // namespace cc
