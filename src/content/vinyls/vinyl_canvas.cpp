/*
 * Turns shapes given in a vinyl's design units into pixels and hands them to the TexturePainter.
 * Points pass through toPixel, which mirrors and flips them for the right side, while radii and
 * thicknesses are just multiplied by scale_. Digits take a path of their own: number lays them out
 * as strokes, and glyphPixel mirrors their anchor but not their reading direction.
 */
#include "content/vinyls/vinyl_canvas.h"

#include <array>
#include <vector>

namespace cc {

namespace {

// Strokes of each digit in a box 0.6 wide and 1 tall (y down), as polylines.
using Glyph = std::vector<std::vector<Vec2>>;

const Glyph& glyphOf(char d) {
    static const std::array<Glyph, 10> glyphs = {{
        {{{0, 0}, {0.6f, 0}, {0.6f, 1}, {0, 1}, {0, 0}}},
        {{{0.12f, 0.18f}, {0.34f, 0}, {0.34f, 1}}},
        {{{0, 0}, {0.6f, 0}, {0.6f, 0.5f}, {0, 0.5f}, {0, 1}, {0.6f, 1}}},
        {{{0, 0}, {0.6f, 0}, {0.6f, 1}, {0, 1}}, {{0.1f, 0.5f}, {0.6f, 0.5f}}},
        {{{0, 0}, {0, 0.6f}, {0.6f, 0.6f}}, {{0.48f, 0}, {0.48f, 1}}},
        {{{0.6f, 0}, {0, 0}, {0, 0.48f}, {0.6f, 0.48f}, {0.6f, 1}, {0, 1}}},
        {{{0.6f, 0}, {0, 0}, {0, 1}, {0.6f, 1}, {0.6f, 0.5f}, {0, 0.5f}}},
        {{{0, 0}, {0.6f, 0}, {0.2f, 1}}},
        {{{0, 0}, {0.6f, 0}, {0.6f, 1}, {0, 1}, {0, 0}}, {{0, 0.5f}, {0.6f, 0.5f}}},
        {{{0.6f, 0.5f}, {0, 0.5f}, {0, 0}, {0.6f, 0}, {0.6f, 1}, {0, 1}}},
    }};
    // A character that is not a digit is drawn as 0 rather than indexing outside the table.
    return glyphs[size_t(d >= '0' && d <= '9' ? d - '0' : 0)];
}

}  // namespace

// One design unit is the rectangle's height in pixels, so shapes keep their proportions along the
// car when the rectangle is kVinylLength times as wide as tall. The painter is held by reference
// and must outlive the canvas.
VinylCanvas::VinylCanvas(TexturePainter& painter, const Vec4& rect, bool rightSide)
    : p_(painter), rect_(rect), right_(rightSide), scale_(rect.w) {}

Vec2 VinylCanvas::toPixel(Vec2 uv) const {
    // In a left rectangle {0, 0, 1024, 128}, (2, 0.5) lands on pixel (256, 64); in the right one
    // {0, 128, 1024, 128} it lands on (768, 192).
    const float x = uv.x / kVinylLength, y = uv.y;
    return {rect_.x + (right_ ? 1 - x : x) * rect_.z, rect_.y + (right_ ? 1 - y : y) * rect_.w};
}

Vec2 VinylCanvas::glyphPixel(Vec2 anchor, Vec2 local) const {
    // the right side's half is seen upside down: lettering is painted flipped in y only
    const Vec2 a = toPixel(anchor);
    return {a.x + local.x * scale_, a.y + (right_ ? -local.y : local.y) * scale_};
}

void VinylCanvas::polygon(std::span<const Vec2> points, const Color& c) {
    std::vector<Vec2> px;
    px.reserve(points.size());
    for (const Vec2& q : points) px.push_back(toPixel(q));
    p_.polygon(px, c);
}

void VinylCanvas::circle(Vec2 centre, float radius, const Color& c) { p_.circle(toPixel(centre), radius * scale_, c); }

void VinylCanvas::ring(Vec2 centre, float radius, float thickness, const Color& c) {
    p_.ring(toPixel(centre), radius * scale_, thickness * scale_, c);
}

void VinylCanvas::line(Vec2 a, Vec2 b, float thickness, const Color& c) {
    p_.line(toPixel(a), toPixel(b), thickness * scale_, c);
}

void VinylCanvas::rect(float u, float v, float w, float h, const Color& c) {
    const std::array<Vec2, 4> q = {Vec2(u, v), Vec2(u + w, v), Vec2(u + w, v + h), Vec2(u, v + h)};
    polygon(q, c);
}

void VinylCanvas::number(std::string_view digits, Vec2 centre, float height, float stroke, const Color& c) {
    const float advance = 0.6f * height + stroke * 1.6f;
    // The gap after the last digit is taken off so that the text centres. For "23" at height 0.5
    // and stroke 0.1, advance is 0.46 and total 0.76, so the digits start at -0.38 and 0.08.
    const float total = advance * float(digits.size()) - stroke * 1.6f;
    for (size_t k = 0; k < digits.size(); ++k) {
        const Glyph& g = glyphOf(digits[k]);
        const Vec2 origin(-total * 0.5f + advance * float(k), -height * 0.5f);
        for (const std::vector<Vec2>& part : g) {
            for (size_t i = 0; i < part.size(); ++i) {
                const Vec2 a = glyphPixel(centre, origin + part[i] * height);
                p_.circle(a, stroke * scale_ * 0.5f, c);  // round joints and ends
                if (i + 1 < part.size()) p_.line(a, glyphPixel(centre, origin + part[i + 1] * height), stroke * scale_, c);
            }
        }
    }
}

}  // namespace cc
