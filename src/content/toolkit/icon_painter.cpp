/*
 * Paints each interface icon as a few flat shapes, chosen by one switch in paintIcon. Polygons are
 * given in a box from -1 to 1 and pass through poly, which scales them to the icon; strokes, discs
 * and rectangles use the half size h as their unit, so both share the same coordinates with y
 * down. Later shapes cover earlier ones, so the order of calls within an icon matters.
 */
#include "content/toolkit/icon_painter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace cc {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Points given in a -1..1 box (y down) placed into the icon's box.
template <size_t N>
void poly(TexturePainter& p, Vec2 c, float s, const std::array<Vec2, N>& pts, const Color& col) {
    // Half the size maps -1..1 onto the box: with s = 100 a point at x 0.55 lands 27.5 right of
    // the centre. Callers that pass a braced list must name N, as it can't be deduced from braces.
    std::array<Vec2, N> placed;
    for (size_t i = 0; i < N; ++i) placed[i] = c + pts[i] * (s * 0.5f);
    p.polygon(placed, col);
}

void star(TexturePainter& p, Vec2 c, float s, const Color& col) {
    // Ten corners 36 degrees apart alternate between radius 0.95 and 0.4. The first is at -90
    // degrees, which points up because y runs down.
    std::array<Vec2, 10> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + float(i) * kPi / 5;
        const float r = (i % 2 ? 0.4f : 0.95f);
        pts[size_t(i)] = {std::cos(a) * r, std::sin(a) * r};
    }
    poly(p, c, s, pts, col);
}

void gear(TexturePainter& p, Vec2 c, float s, const Color& col) {
    constexpr int teeth = 8;
    std::array<Vec2, teeth * 4> pts;
    for (int i = 0; i < teeth; ++i) {
        const float a = float(i) * 2 * kPi / teeth;
        // Each tooth has 45 degrees and w is 11.25. Its foot spans 27 degrees at radius 0.68 and
        // its tip 13.5 at 0.95, leaving 18 between teeth. The offsets rise, so the outline goes
        // round without crossing itself.
        const float w = kPi / teeth * 0.5f;
        const float offsets[4] = {-w * 1.2f, -w * 0.6f, w * 0.6f, w * 1.2f};
        const float radii[4] = {0.68f, 0.95f, 0.95f, 0.68f};
        for (int k = 0; k < 4; ++k)
            pts[size_t(i * 4 + k)] = {std::cos(a + offsets[k]) * radii[k], std::sin(a + offsets[k]) * radii[k]};
    }
    poly(p, c, s, pts, col);
    // Painting is source-over, so the hub is a darker disc rather than a hole.
    p.circle(c, s * 0.17f, Color(col.r * 0.35f, col.g * 0.35f, col.b * 0.35f, col.a));
}

}  // namespace

void paintIcon(TexturePainter& p, Icon icon, Vec2 c, float s, const Color& col) {
    const float t = s * 0.14f;  // stroke thickness
    const float h = s * 0.5f;
    switch (icon) {
        case Icon::ArrowLeft: poly<3>(p, c, s, {{{0.55f, -0.85f}, {-0.6f, 0}, {0.55f, 0.85f}}}, col); break;
        case Icon::ArrowRight: poly<3>(p, c, s, {{{-0.55f, -0.85f}, {0.6f, 0}, {-0.55f, 0.85f}}}, col); break;
        case Icon::ArrowUp: poly<3>(p, c, s, {{{-0.85f, 0.55f}, {0, -0.6f}, {0.85f, 0.55f}}}, col); break;
        case Icon::ArrowDown: poly<3>(p, c, s, {{{-0.85f, -0.55f}, {0, 0.6f}, {0.85f, -0.55f}}}, col); break;
        case Icon::Play: poly<3>(p, c, s, {{{-0.6f, -0.85f}, {0.8f, 0}, {-0.6f, 0.85f}}}, col); break;
        case Icon::Pause:
            // With s = 100 the bars run from -35 to -10 and from 10 to 35.
            p.roundedRect(c.x - h * 0.7f, c.y - h * 0.85f, h * 0.5f, h * 1.7f, t * 0.3f, col);
            p.roundedRect(c.x + h * 0.2f, c.y - h * 0.85f, h * 0.5f, h * 1.7f, t * 0.3f, col);
            break;
        case Icon::Check:
            p.line(c + Vec2(-0.75f, 0.05f) * h, c + Vec2(-0.2f, 0.6f) * h, t, col);
            p.line(c + Vec2(-0.2f, 0.6f) * h, c + Vec2(0.8f, -0.6f) * h, t, col);
            break;
        case Icon::Cross:
            p.line(c + Vec2(-0.7f, -0.7f) * h, c + Vec2(0.7f, 0.7f) * h, t, col);
            p.line(c + Vec2(-0.7f, 0.7f) * h, c + Vec2(0.7f, -0.7f) * h, t, col);
            break;
        case Icon::Plus:
            p.line(c + Vec2(-0.8f, 0) * h, c + Vec2(0.8f, 0) * h, t, col);
            p.line(c + Vec2(0, -0.8f) * h, c + Vec2(0, 0.8f) * h, t, col);
            break;
        case Icon::Minus: p.line(c + Vec2(-0.8f, 0) * h, c + Vec2(0.8f, 0) * h, t, col); break;
        case Icon::Star: star(p, c, s, col); break;
        case Icon::Lock:
            // The body painted next covers the lower part of the ring, and the arch above it
            // remains as the shackle.
            p.ring(c + Vec2(0, -0.3f) * h, h * 0.42f, t, col);
            p.roundedRect(c.x - h * 0.7f, c.y - h * 0.2f, h * 1.4f, h * 1.05f, t * 0.5f, col);
            break;
        case Icon::Gear: gear(p, c, s, col); break;
        case Icon::Speaker:
            poly<6>(p, c, s, {{{-0.85f, -0.3f}, {-0.45f, -0.3f}, {0.1f, -0.8f}, {0.1f, 0.8f}, {-0.45f, 0.3f}, {-0.85f, 0.3f}}}, col);
            // A full ring around the cone's mouth; its left half lies on the cone, so the right
            // half stands out as the sound wave.
            p.ring(c + Vec2(0.1f, 0) * h, h * 0.45f, t * 0.6f, col.withAlpha(col.a * 0.9f));
            break;
        case Icon::Home:
            poly<3>(p, c, s, {{{-0.95f, -0.05f}, {0, -0.9f}, {0.95f, -0.05f}}}, col);
            // The walls start at -0.1, above the roof's lower edge at -0.05, so no gap shows
            // between them.
            p.rect(c.x - h * 0.62f, c.y - h * 0.1f, h * 1.24f, h * 0.95f, col);
            break;
        case Icon::Coin:
            p.circle(c, h * 0.9f, col);
            p.ring(c, h * 0.62f, t * 0.5f, Color(col.r * 0.7f, col.g * 0.7f, col.b * 0.7f, col.a));
            break;
        case Icon::Steering:
            p.ring(c, h * 0.8f, t, col);
            p.circle(c, h * 0.2f, col);
            p.line(c + Vec2(-0.8f, 0) * h, c + Vec2(0.8f, 0) * h, t * 0.8f, col);
            p.line(c, c + Vec2(0, 0.8f) * h, t * 0.8f, col);
            break;
        case Icon::Trophy:
            poly<4>(p, c, s, {{{-0.6f, -0.8f}, {0.6f, -0.8f}, {0.3f, 0.1f}, {-0.3f, 0.1f}}}, col);
            // Stem and foot each start where the part above ends, at 0.1 and 0.6.
            p.rect(c.x - h * 0.08f, c.y + h * 0.1f, h * 0.16f, h * 0.5f, col);
            p.rect(c.x - h * 0.45f, c.y + h * 0.6f, h * 0.9f, h * 0.22f, col);
            break;
        case Icon::Count: break;
    }
}

}  // namespace cc
