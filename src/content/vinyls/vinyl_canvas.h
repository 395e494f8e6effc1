#pragma once
// Where a vinyl is painted: the design's own space is the side of the car, u = 0 at the front to
// kVinylLength at the rear, v = 0 at the top of the decal to 1 at its bottom. A canvas maps that
// space onto a pixel rectangle of a TexturePainter, either as seen on the car's left side (front
// on the left) or as the right side's half of the decal texture (mirrored front to rear and
// upside down, which the right side's texture coordinates turn back). Lettering stays readable
// on both sides.

#include <span>
#include <string_view>

#include "content/toolkit/texture_painter.h"

namespace cc {

inline constexpr float kVinylLength = 8;  // design units along the car per unit of height

class VinylCanvas {
public:
    // rect in pixels (x, y, width, height); rightSide: the mirrored, upside-down half.
    VinylCanvas(TexturePainter& painter, const Vec4& rect, bool rightSide);

    void polygon(std::span<const Vec2> points, const Color& c);
    void circle(Vec2 centre, float radius, const Color& c);
    void ring(Vec2 centre, float radius, float thickness, const Color& c);
    void line(Vec2 a, Vec2 b, float thickness, const Color& c);
    void rect(float u, float v, float w, float h, const Color& c);
    // Digits 0-9 in a bold stroked racing face, centred on centre, `height` tall, readable.
    void number(std::string_view digits, Vec2 centre, float height, float stroke, const Color& c);

    Vec2 toPixel(Vec2 uv) const;
    float pixelsPerUnit() const { return scale_; }

private:
    // A lettering point: local x to the reader's right, y down, from the glyph anchor in design units.
    Vec2 glyphPixel(Vec2 anchor, Vec2 local) const;

    TexturePainter& p_;
    Vec4 rect_;
    bool right_;
    float scale_;
};

}  // namespace cc
