#pragma once
// What the renderer draws of the interface layer, after the 3D scene: a list of quads in painter's
// order (first item first; later items cover earlier ones). Fill it once per frame with
// UiSystem::buildDrawList(list); the list keeps its capacity, so steady frames allocate nothing.
//
// Coordinates are screen pixels with the origin at the bottom-left corner and y up (the same as
// touches and as glViewport / glScissor). Colours are straight (not premultiplied) RGBA with every
// inherited alpha already multiplied into `color.a`. Blending: src-alpha, one-minus-src-alpha.
//
// Two kinds of item:
//  - Quad: a textured (or, with texture == nullptr, solid white) quad tinted by `color`. 9-sliced
//    and rounded sprites are already split into plain quads here, so the renderer sees only quads.
//  - Glyph: one character of a label. The renderer keeps a glyph atlas keyed by (font, glyph,
//    pixelSize); on a miss it calls font->rasterize(glyph, pixelSize, bitmap) and uploads the
//    coverage; it then draws `corners` with the atlas rectangle of that bitmap, tinted by `color`
//    (coverage multiplies alpha). `corners` already match the bitmap box at that pixel size.
// Either kind is clipped to `clip` (a scissor rectangle in pixels) when `clipped` is set.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/math.h"

namespace cc {

class Font;
struct Texture;

struct UiPixelRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, bottom-left origin, x0 <= x1, y0 <= y1
};

struct UiDrawItem {
    enum class Kind : uint8_t { Quad, Glyph };
    Kind kind = Kind::Quad;
    // Corners in pixels: bottom-left, bottom-right, top-right, top-left (the widget's own corners
    // after rotation and scale, so a rotated widget gives a rotated quad).
    Vec2 corners[4];
    // Quad: texture rectangle u0, v0, u1, v1 with v from the top of the image (Sprite::uvRect),
    // mapped bottom-left → (u0, v1), top-right → (u1, v0). Ignored for glyphs.
    Vec4 uv{0, 0, 1, 1};
    const Texture* texture = nullptr;  // Quad: nullptr = solid colour
    Color color;                       // alpha includes every parent's alpha
    UiPixelRect clip;                  // scissor, when clipped
    bool clipped = false;
    // Glyph only.
    const Font* font = nullptr;
    uint32_t glyph = 0;                // glyph index in font
    int pixelSize = 0;                 // em size in whole pixels the glyph is rasterised at
};

struct UiDrawList {
    int screenWidth = 0;   // pixels the list was built for
    int screenHeight = 0;
    std::vector<UiDrawItem> items;  // painter's order
    // A wash of one colour over the whole 3D scene, under every item (straight colour, alpha = how
    // much of it); the scene renderer folds it into the scene's own pixels, which costs nothing
    // like a screen-sized blended quad. Alpha 0: none.
    Color sceneWash{0, 0, 0, 0};

    // Lays another wash over the one there is (the result is one wash that looks the same).
    void addSceneWash(const Color& c) {
        const float a1 = sceneWash.a, a2 = std::clamp(c.a, 0.0f, 1.0f);
        const float a = 1 - (1 - a1) * (1 - a2);
        if (a <= 0) return;
        const float k1 = a1 * (1 - a2) / a, k2 = a2 / a;
        sceneWash = {sceneWash.r * k1 + c.r * k2, sceneWash.g * k1 + c.g * k2, sceneWash.b * k1 + c.b * k2, a};
    }
    void clear() {
        items.clear();
        sceneWash = {0, 0, 0, 0};
    }
    size_t size() const { return items.size(); }
};

}  // namespace cc
