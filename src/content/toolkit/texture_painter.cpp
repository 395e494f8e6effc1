/*
 * Draws on a canvas of float colours in memory and converts it to a texture or sprite. Most shapes
 * are given as a signed distance, negative inside, which becomes a soft-edged coverage for each
 * pixel. Gradients, noise and shapes all end in the same blend step, which clips to the canvas and
 * composites over what is there, so later calls cover earlier ones. Building a texture copies the
 * canvas, which can then be painted further.
 */
#include "content/toolkit/texture_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cc {

namespace {

uint32_t hash2(int x, int y, uint32_t seed) {
    // Unsigned arithmetic makes negative coordinates and overflow wrap in a defined way, so a
    // given cell and seed always hash alike.
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

float lattice(int x, int y, int period, uint32_t seed) {
    // Wrapping the coordinates makes opposite edges share lattice values: with period 8, -1
    // becomes 7 and 8 becomes 0.
    if (period > 0) {
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
    }
    return float(hash2(x, y, seed) & 0xffffu) / 65535.0f;
}

// Smoothly interpolated lattice noise 0..1, repeating every `period` cells (0 = never).
float valueNoise(float x, float y, int period, uint32_t seed) {
    // Rounds down rather than towards zero, so the fractions stay in 0..1 for negative input too:
    // -0.25 lies in cell -1 at 0.75.
    const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    const float fx = x - float(x0), fy = y - float(y0);
    // The smoothstep weights have zero slope at the lattice points, which hides creases between
    // cells; a fraction of 0.25 becomes 0.156.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
    const float c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Takes the signed distance from the pixel's centre to the edge, in pixels: -0.5 or less is fully
// covered, 0 is half, 0.5 or more is empty.
float coverageOf(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping t makes points beyond an end measure to that end, which rounds the caps of a line.
    // A segment of zero length acts as the point a.
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

float roundedBoxDistance(Vec2 p, Vec2 centre, Vec2 half, float r) {
    // The radius can't exceed half the shorter side. The distance is measured to a box shrunk by r
    // and r is then taken off: with half size (10, 5), r 2 and a point 12 right of the centre, q
    // is (4, -3) and the result 4 - 2 = 2.
    r = std::min(r, std::min(half.x, half.y));
    const Vec2 q = glm::abs(p - centre) - half + Vec2(r);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

}  // namespace

// Sizes below 1 become 1, so the canvas is never empty. The pixel array is sized from w_ and h_,
// so those members must be initialised before it.
TexturePainter::TexturePainter(int width, int height, const Color& fill)
    : w_(std::max(width, 1)), h_(std::max(height, 1)), px_(size_t(w_) * size_t(h_), fill) {}

void TexturePainter::fill(const Color& c) { std::fill(px_.begin(), px_.end(), c); }

Color TexturePainter::pixel(int x, int y) const {
    // Reading outside the canvas gives a clear colour instead of failing.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return Color::clear();
    return px_[size_t(y) * size_t(w_) + size_t(x)];
}

void TexturePainter::blend(int x, int y, const Color& c, float coverage) {
    // Callers may pass coordinates off the canvas, as text running over the edge does; those
    // pixels are dropped.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    Color& d = px_[size_t(y) * size_t(w_) + size_t(x)];
    // Composites over the old pixel with colours not multiplied by alpha, hence the division by
    // the resulting alpha. White at 0.5 over opaque black gives grey 0.5 with alpha 1; over a
    // clear pixel it stays pure white with alpha 0.5, so no dark fringe appears.
    const float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
    d.a = outA;
}

void TexturePainter::noise(const Color& a, const Color& b, float cell, int octaves, uint32_t seed, float opacity) {
    cell = std::max(cell, 1.0f);
    octaves = std::clamp(octaves, 1, 8);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float sum = 0, amp = 1, total = 0, freq = 1.0f / cell;
            for (int o = 0; o < octaves; ++o) {
                // The period is the canvas width in cells, so the pattern tiles across when the
                // width is a whole number of cells: width 64 and cell 16 give 4, 8, 16 over the
                // octaves. A cell more than twice the width rounds to 0, which turns repeating off
                // for that octave. The same period serves y.
                const int period = int(std::lround(float(w_) * freq));
                sum += amp * valueNoise((float(x) + 0.5f) * freq, (float(y) + 0.5f) * freq, period, seed + uint32_t(o) * 101u);
                total += amp;
                amp *= 0.5f;
                freq *= 2;
            }
            // Dividing by the summed amplitudes, 1.75 for three octaves, keeps the mix between a
            // and b within 0..1.
            blend(x, y, lerp(a, b, sum / total), opacity);
        }
}

void TexturePainter::linearGradient(Vec2 from, Vec2 to, const Color& a, const Color& b) {
    const Vec2 d = to - from;
    // The floor avoids dividing by zero when both points coincide; t is then 0 and the whole
    // canvas gets a.
    const float len2 = std::max(glm::dot(d, d), 1e-6f);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const float t = std::clamp(glm::dot(Vec2(float(x) + 0.5f, float(y) + 0.5f) - from, d) / len2, 0.0f, 1.0f);
            blend(x, y, lerp(a, b, t));
        }
}

void TexturePainter::radialGradient(Vec2 centre, float radius, const Color& inner, const Color& outer) {
    radius = std::max(radius, 1e-3f);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            // Beyond the radius t stays 1, so the outer colour is blended over the rest of the
            // canvas; give it alpha 0 to leave that untouched.
            const float t = std::min(glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) - centre) / radius, 1.0f);
            blend(x, y, lerp(inner, outer, t));
        }
}

void TexturePainter::stripes(float period, float width, float angleDegrees, const Color& c, float offset) {
    period = std::max(period, 1.0f);
    const float a = glm::radians(angleDegrees);
    // The angle is that of the direction across the stripes: at 0 they repeat along x and so run
    // up and down.
    const Vec2 across(std::cos(a), std::sin(a));
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const float s = glm::dot(Vec2(float(x) + 0.5f, float(y) + 0.5f), across) + offset;
            // Using floor keeps the remainder positive left of the origin: s = -3 with period 10
            // gives 7.
            const float m = s - period * std::floor(s / period);  // 0..period
            // Distance to the band [0, width], measured both ways round the period.
            const float d = m < width ? -std::min(m, width - m) : std::min(m - width, period - m);
            // With period 10 and width 4, m = 2 is 2 inside and fully covered, while m = 9.75 is
            // 0.25 before the next band and gets coverage 0.25.
            blend(x, y, c, coverageOf(d));
        }
}

void TexturePainter::shape(float x0, float y0, float x1, float y1, const std::function<float(Vec2)>& distance, const Color& c) {
    // The bounds grow by a pixel so the soft edge isn't cut off, and are clamped to the canvas. A
    // shape wholly outside gives an empty range and paints nothing.
    const int ix0 = std::max(0, int(std::floor(x0)) - 1), iy0 = std::max(0, int(std::floor(y0)) - 1);
    const int ix1 = std::min(w_ - 1, int(std::ceil(x1)) + 1), iy1 = std::min(h_ - 1, int(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) blend(x, y, c, coverageOf(distance(Vec2(float(x) + 0.5f, float(y) + 0.5f))));
}

// Edges at fractional positions come out soft: x = 2.5 passes through the centre of pixel 2, which
// gets half coverage.
void TexturePainter::rect(float x, float y, float w, float h, const Color& c) { roundedRect(x, y, w, h, 0, c); }

void TexturePainter::roundedRect(float x, float y, float w, float h, float radius, const Color& c) {
    const Vec2 half(w * 0.5f, h * 0.5f), centre(x + half.x, y + half.y);
    shape(x, y, x + w, y + h, [&](Vec2 p) { return roundedBoxDistance(p, centre, half, radius); }, c);
}

void TexturePainter::roundedRectOutline(float x, float y, float w, float h, float radius, float thickness, const Color& c) {
    const Vec2 half(w * 0.5f, h * 0.5f), centre(x + half.x, y + half.y);
    // Shifting the distance by t centres the band t inside the edge: for thickness 2, distances 0
    // and -2 are its borders and -1 its middle.
    const float t = thickness * 0.5f;
    // The band of the given thickness just inside the edge.
    shape(x, y, x + w, y + h, [&](Vec2 p) { return std::abs(roundedBoxDistance(p, centre, half, radius) + t) - t; }, c);
}

void TexturePainter::circle(Vec2 centre, float radius, const Color& c) {
    shape(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
          [&](Vec2 p) { return glm::length(p - centre) - radius; }, c);
}

void TexturePainter::ring(Vec2 centre, float radius, float thickness, const Color& c) {
    // Unlike the rectangle's outline, the band is centred on the radius: radius 10 and thickness 4
    // cover 8 to 12, so the bounds need the outer value.
    const float r = radius + thickness * 0.5f;
    shape(centre.x - r, centre.y - r, centre.x + r, centre.y + r,
          [&](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; }, c);
}

void TexturePainter::line(Vec2 a, Vec2 b, float thickness, const Color& c) {
    // The rounded ends reach half the thickness past a and b, so the bounds are widened by as
    // much.
    const float t = thickness * 0.5f;
    shape(std::min(a.x, b.x) - t, std::min(a.y, b.y) - t, std::max(a.x, b.x) + t, std::max(a.y, b.y) + t,
          [&](Vec2 p) { return segmentDistance(p, a, b) - t; }, c);
}

void TexturePainter::polygon(std::span<const Vec2> pts, const Color& c) {
    if (pts.size() < 3) return;
    Vec2 mn = pts[0], mx = pts[0];
    for (const Vec2& p : pts) {
        mn = glm::min(mn, p);
        mx = glm::max(mx, p);
    }
    const int ix0 = std::max(0, int(std::floor(mn.x)) - 1), iy0 = std::max(0, int(std::floor(mn.y)) - 1);
    const int ix1 = std::min(w_ - 1, int(std::ceil(mx.x)) + 1), iy1 = std::min(h_ - 1, int(std::ceil(mx.y)) + 1);
    // Leaves before the sizes below are computed, since a polygon off the canvas would make them
    // zero or negative.
    if (ix1 < ix0 || iy1 < iy0) return;
    const int bw = ix1 - ix0 + 1, bh = iy1 - iy0 + 1;
    // Only pixels within a pixel of an edge are partly covered: each edge measures the distance of
    // the pixels around it, every other pixel is wholly in or out (O(area + edges) instead of
    // O(area x edges), the same coverage).
    std::vector<float> nearest(size_t(bw) * size_t(bh), 1.0f);
    // Starting j at the last point closes the outline. Pixels that no edge reaches keep the
    // initial 1, which counts as wholly in or out once the sign is applied.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vec2 a = pts[i], b = pts[j];
        const int ex0 = std::max(ix0, int(std::floor(std::min(a.x, b.x) - 1.5f)));
        const int ex1 = std::min(ix1, int(std::ceil(std::max(a.x, b.x) + 1.5f)));
        const int ey0 = std::max(iy0, int(std::floor(std::min(a.y, b.y) - 1.5f)));
        const int ey1 = std::min(iy1, int(std::ceil(std::max(a.y, b.y) + 1.5f)));
        for (int y = ey0; y <= ey1; ++y)
            for (int x = ex0; x <= ex1; ++x) {
                float& d = nearest[size_t(y - iy0) * size_t(bw) + size_t(x - ix0)];
                d = std::min(d, segmentDistance(Vec2(float(x) + 0.5f, float(y) + 0.5f), a, b));
            }
    }
    std::vector<float> crossings;
    for (int y = iy0; y <= iy1; ++y) {
        const float py = float(y) + 0.5f;
        crossings.clear();
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const Vec2 a = pts[i], b = pts[j];
            // The one-sided comparison counts a vertex lying on the scan line once where the
            // outline passes through it. It also skips level edges, so b.y - a.y is never zero
            // here.
            if ((a.y > py) != (b.y > py)) crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
        }
        std::sort(crossings.begin(), crossings.end());
        size_t passed = 0;  // crossings at or left of the pixel centre; inside when those right of it are odd
        for (int x = ix0; x <= ix1; ++x) {
            const float px = float(x) + 0.5f;
            while (passed < crossings.size() && crossings[passed] <= px) ++passed;
            // This is the even-odd rule, so regions the outline winds round twice become holes.
            // With crossings at 3 and 9, centre 5.5 has one to its right and is inside, 10.5 has
            // none and is outside.
            const bool inside = (crossings.size() - passed) % 2 == 1;
            const float d = nearest[size_t(y - iy0) * size_t(bw) + size_t(x - ix0)];
            blend(x, y, c, coverageOf(inside ? -d : d));
        }
    }
}

std::shared_ptr<Texture> TexturePainter::build(std::string name, bool filtered, bool repeat, bool mipmaps) const {
    auto t = std::make_shared<Texture>(std::move(name), w_, h_);
    t->filtered = filtered;
    t->repeat = repeat;
    t->mipmaps = mipmaps;
    for (size_t i = 0; i < px_.size(); ++i) {
        const Color& c = px_[i];
        uint8_t* d = &t->pixels[i * 4];
        // Colours may leave 0..1 while painting, so they are clamped here; adding 0.5 rounds to
        // the nearest byte.
        d[0] = uint8_t(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
        d[1] = uint8_t(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
        d[2] = uint8_t(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
        d[3] = uint8_t(std::clamp(c.a, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    return t;
}

std::shared_ptr<Sprite> makeSprite(std::string name, std::shared_ptr<Texture> texture, float x, float y, float w, float h,
                                   const Vec4& border) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size must be read before the texture is moved into the sprite. Without a texture the
    // divisor is 1 and the rectangle stays in pixels.
    const float tw = texture ? float(std::max(texture->width, 1)) : 1.0f;
    const float th = texture ? float(std::max(texture->height, 1)) : 1.0f;
    s->texture = std::move(texture);
    // Converts pixels to texture fractions: x 32 and width 16 in a texture 64 wide give 0.5 to
    // 0.75.
    s->uvRect = {x / tw, y / th, (x + w) / tw, (y + h) / th};
    s->pixelSize = {w, h};
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> panelSprite(std::string name, int size, float radius, const Color& fill, const Color& outline,
                                    float outlineWidth) {
    // At least 4 pixels, so that the border's limit further down, size / 2 - 1, is no less than 1.
    size = std::max(size, 4);
    TexturePainter p(size, size);
    p.roundedRect(0, 0, float(size), float(size), radius, fill);
    if (outlineWidth > 0) p.roundedRectOutline(0, 0, float(size), float(size), radius, outlineWidth, outline);
    // The name is copied here because the sprite takes it by move afterwards.
    auto tex = p.build(name, true, false, false);
    // The border takes in corner, outline and one spare pixel, capped to leave at least 2 pixels
    // between opposite borders: radius 8 and outline 2 give 11, while size 32 allows up to 15.
    const float b = std::min(radius + outlineWidth + 1, float(size) * 0.5f - 1);
    return makeSprite(std::move(name), tex, 0, 0, float(size), float(size), {b, b, b, b});
}

}  // namespace cc
