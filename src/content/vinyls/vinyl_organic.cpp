// The vinyl kinds drawn from curves and scatter: flames, tribal blades, camouflage, splashes,
// lightning, swooshes, tiger stripes, stars and the retro sweep.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/vinyls/vinyl_shapes.h"

namespace cc::vinylshapes {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// With v pointing down, a positive angle turns a vector from the rear of the car towards the
// bottom of the decal.
Vec2 rotate(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A curved thorn from a base point: `length` long, `width` wide at the base, bending by `curl`.
void thorn(VinylCanvas& c, Vec2 base, Vec2 dir, float length, float width, float curl, const Color& col) {
    std::vector<Vec2> spine;
    for (int i = 0; i <= 10; ++i) {
        const float t = float(i) / 10;
        // The turn grows with t squared, so the thorn leaves its base along dir and bends mostly
        // near the tip, where it has turned by the full curl in radians. dir is not normalised
        // here: its length scales the thorn.
        spine.push_back(base + rotate(dir, curl * t * t) * (length * t));
    }
    ribbon(c, spine, [width](float t) { return width * 0.5f * (1 - t); }, col);
}

}  // namespace

// Fills a band around a path by offsetting each point to both sides along its normal. halfWidth
// receives the point's index as a fraction from 0 to 1, not the distance travelled, so unevenly
// spaced points shift the taper. A path of fewer than two points draws nothing.
void ribbon(VinylCanvas& c, std::span<const Vec2> path, const std::function<float(float)>& halfWidth, const Color& col) {
    if (path.size() < 2) return;
    std::vector<Vec2> left, right;
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction comes from the two neighbours, which smooths the corners; at either end
        // the point itself stands in for the missing neighbour.
        const Vec2 d = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        const float len = glm::length(d);
        // Coinciding neighbours give no direction, and dividing by their zero length would spoil
        // the outline.
        const Vec2 n = len > 0 ? Vec2(-d.y, d.x) / len : Vec2(0, 1);
        const float h = halfWidth(float(i) / float(path.size() - 1));
        left.push_back(path[i] + n * h);
        right.push_back(path[i] - n * h);
    }
    std::vector<Vec2> poly(left.begin(), left.end());
    // The right edge is added backwards so that the outline runs around the band instead of
    // crossing itself.
    poly.insert(poly.end(), right.rbegin(), right.rend());
    c.polygon(poly, col);
}

// The radius strays from its base by at most 1.25 times wobble, so a wobble below 0.8 keeps it
// positive. Each call takes 17 values from the caller's generator; changing that number alters
// whatever is drawn from it afterwards.
void blob(VinylCanvas& c, Vec2 centre, float radius, float wobble, Rng& rng, const Color& col) {
    std::vector<Vec2> pts;
    const int n = 14;
    const float phase = rng.range(0, 6.28f);
    const float k1 = rng.range(-1, 1), k2 = rng.range(-1, 1);
    for (int i = 0; i < n; ++i) {
        const float a = float(i) * 2 * kPi / float(n);
        const float r = radius * (1 + wobble * (0.6f * k1 * std::sin(2 * a + phase) + 0.4f * k2 * std::sin(3 * a - phase)) +
                                  wobble * 0.25f * rng.range(-1, 1));
        pts.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
    }
    c.polygon(pts, col);
}

void star(VinylCanvas& c, Vec2 centre, float radius, float turnDegrees, const Color& col) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart alternate between tip and notch; the quarter turn back puts
        // the first tip at the top when turnDegrees is 0.
        const float a = glm::radians(turnDegrees) + float(i) * kPi / 5 - kPi / 2;
        const float r = i % 2 ? radius * 0.42f : radius;
        pts.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
    }
    c.polygon(pts, col);
}

void paintFlames(VinylCanvas& c, const VinylDesign& d) {
    // three layers of tongues licking back from a mass over the front wheel
    const Color layers[3] = {d.a, d.b, d.c};
    for (int layer = 0; layer < 3; ++layer) {
        // Restarting the generator for each layer repeats the same tongues, so the shorter,
        // thinner inner colours sit within the outer ones. One generator across the layers would
        // scatter them apart.
        Rng rng(d.seed);
        const float scale = 1 - 0.27f * float(layer);
        const float front = 0.15f + 0.12f * float(layer);
        for (int i = 0; i < 7; ++i) {
            const float v = 0.18f + 0.64f * float(i) / 6 + rng.range(-0.03f, 0.03f);
            // The middle tongue (i = 3) can gain the full 3.4, the outermost just 0.4 of it, so
            // before scaling they reach at most 6.0 and 3.96.
            const float length = (2.6f + rng.range(0, 3.4f) * (1 - std::abs(float(i) - 3) / 5)) * scale;
            const float phase = rng.range(0, 6.28f);
            std::vector<Vec2> spine;
            for (int k = 0; k <= 16; ++k) {
                const float t = float(k) / 16;
                // Both offsets grow with t, so the root stays at v while the tip waves and drifts
                // away from the middle line.
                spine.push_back({front + length * t, v + 0.06f * std::sin(t * 7 + phase) * t + 0.05f * t * (v - 0.5f)});
            }
            const float thick = (0.13f + 0.03f * float(i % 2)) * (0.75f + 0.25f * scale);
            ribbon(c, spine, [thick](float t) { return thick * std::pow(1 - t, 0.8f); }, layers[layer]);
        }
        std::vector<Vec2> mass;
        for (int k = 0; k <= 12; ++k) {
            const float t = float(k) / 12;
            mass.push_back({front + (0.55f + 0.15f * std::sin(t * 19)) * scale, 0.1f + 0.8f * t});
        }
        // The wavy rear edge ends at v = 0.9, so the front edge is closed from bottom to top.
        mass.push_back({front, 0.9f});
        mass.push_back({front, 0.1f});
        c.polygon(mass, layers[layer]);
    }
}

void paintTribal(VinylCanvas& c, const VinylDesign& d) {
    std::vector<Vec2> spine;
    for (int k = 0; k <= 40; ++k) {
        const float t = float(k) / 40;
        spine.push_back({0.4f + 7.1f * t, 0.52f + 0.16f * std::sin(t * 2.4f * kPi)});
    }
    // The exponent moves the widest point forward to about t = 0.37; the added 0.01 keeps the ends
    // from vanishing.
    ribbon(c, spine, [](float t) { return 0.12f * std::sin(kPi * std::pow(t, 0.7f)) + 0.01f; }, d.a);
    for (int i = 0; i < 9; ++i) {
        const float t = 0.08f + 0.1f * float(i);
        const size_t k = std::min(size_t(t * 40), spine.size() - 1);
        // v grows downwards, so 1 sends the thorn down and -1 up. The curl has the same sign and
        // bends it further away from the spine.
        const float up = i % 2 ? 1.0f : -1.0f;
        const Vec2 dir = glm::normalize(Vec2(0.9f, 0.75f * up));
        // Thorns are longest near the middle: about 0.42 for the first, 0.75 for the fifth and
        // 0.32 for the last.
        const float size = 0.55f * std::sin(kPi * std::min(t + 0.05f, 1.0f)) + 0.2f;
        thorn(c, spine[k], dir, size, 0.2f, 0.9f * up, d.a);
    }
    // barbs at the nose
    thorn(c, spine[0] + Vec2(0.1f, 0), Vec2(-1, -0.2f), 0.35f, 0.12f, -0.8f, d.b);
    thorn(c, spine[0] + Vec2(0.1f, 0), Vec2(-1, 0.3f), 0.3f, 0.1f, 0.8f, d.b);
}

void paintCamouflage(VinylCanvas& c, const VinylDesign& d) {
    Rng rng(d.seed);
    const Color cols[3] = {d.a, d.b, d.c};
    for (int i = 0; i < 90; ++i) {
        const Vec2 at(rng.range(0.25f, 7.75f), rng.range(0.15f, 0.85f));
        // Colours take turns so that later patches overlap earlier ones of the other colours.
        blob(c, at, rng.range(0.1f, 0.24f), 0.45f, rng, cols[i % 3]);
    }
}

void paintSplashes(VinylCanvas& c, const VinylDesign& d, bool ink) {
    Rng rng(d.seed);
    const Color cols[3] = {d.a, d.b, d.c};
    const int splashes = ink ? 4 : 5;
    for (int s = 0; s < splashes; ++s) {
        const Color col = ink ? d.a : cols[s % 3];
        // Dividing by splashes - 1 spreads the centres from 0.9 to 7.1 for either count, before
        // the random shift.
        const Vec2 at(0.9f + float(s) * 6.2f / float(splashes - 1) + rng.range(-0.3f, 0.3f), rng.range(0.38f, 0.62f));
        blob(c, at, rng.range(0.2f, 0.3f), 0.35f, rng, col);
        const int drops = ink ? 12 : 8;
        for (int k = 0; k < drops; ++k) {
            const float a = rng.range(0, 6.28f);
            const Vec2 dir(std::cos(a), std::sin(a));
            const float reach = rng.range(0.3f, 0.6f);
            // The streak stops short of its drop: at a reach of 0.5 it ends at 0.4 and the drop is
            // centred on 0.5.
            c.line(at + dir * 0.15f, at + dir * reach * 0.8f, rng.range(0.02f, 0.05f), col);
            c.circle(at + dir * reach, rng.range(0.025f, 0.06f), col);
        }
        if (ink)
            for (int k = 0; k < 3; ++k) {  // drips running down
                const float x = at.x + rng.range(-0.18f, 0.18f);
                // The limit keeps the rounded end on the decal: 0.6 + 0.4 would give 1.0, but 0.95
                // plus the radius 0.035 stays within it.
                const float end = std::min(0.95f, at.y + rng.range(0.2f, 0.4f));
                c.line({x, at.y}, {x, end}, 0.035f, col);
                c.circle({x, end}, 0.035f, col);
            }
    }
}

void paintLightning(VinylCanvas& c, const VinylDesign& d) {
    const Vec2 pts[6] = {{0.3f, 0.3f}, {2.6f, 0.62f}, {2.3f, 0.42f}, {5.0f, 0.7f}, {4.7f, 0.5f}, {7.7f, 0.66f}};
    // The whole outline is painted before the fill; segment by segment, each new outline would
    // cover the end of the previous fill.
    for (int pass = 0; pass < 2; ++pass) {
        const Color col = pass == 0 ? d.b : d.a;
        const float extra = pass == 0 ? 0.05f : 0;
        for (int i = 0; i < 5; ++i) {
            // The bolt narrows from 0.2 to 0.025 over five segments, each starting at the width
            // where the last one ended, and the circle fills the corner between them.
            const float t0 = 0.2f - 0.035f * float(i), t1 = 0.2f - 0.035f * float(i + 1);
            const std::array<Vec2, 2> seg = {pts[i], pts[i + 1]};
            ribbon(c, seg, [=](float t) { return (t0 + (t1 - t0) * t) * 0.5f + extra; }, col);
            c.circle(pts[i + 1], t1 * 0.5f + extra, col);
        }
    }
}

void paintSwoosh(VinylCanvas& c, const VinylDesign& d) {
    const Color cols[3] = {d.a, d.b, d.c};
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec2> path;
        for (int k = 0; k <= 30; ++k) {
            const float t = float(k) / 30;
            // The sine stops at 0.85 of a half turn, so the tail does not fall back to the
            // starting height: the first band starts at 0.78, rises to about 0.34 and ends near
            // 0.65.
            path.push_back({0.4f + 7.2f * t, 0.78f - 0.5f * std::sin(t * kPi * 0.85f) - 0.13f * float(i) + 0.1f * t});
        }
        const float w = i == 2 ? 0.025f : 0.1f - 0.03f * float(i);
        ribbon(c, path, [w](float t) { return w * std::sin(kPi * t) + 0.004f; }, cols[i]);
    }
}

void paintTiger(VinylCanvas& c, const VinylDesign& d) {
    Rng rng(d.seed);
    for (int i = 0; i < 14; ++i) {
        const bool top = i % 2 == 0;
        const float u = 0.5f + float(i) * 0.52f + rng.range(-0.08f, 0.08f);
        const float reach = rng.range(0.38f, 0.62f);
        std::vector<Vec2> path;
        for (int k = 0; k <= 10; ++k) {
            const float t = float(k) / 10;
            // Stripes grow in turn from the top and bottom edges, and those with a reach above
            // 0.44 pass the middle line, so neighbours can interlock.
            const float v = top ? 0.06f + reach * t : 0.94f - reach * t;
            path.push_back({u + 0.35f * t + 0.06f * std::sin(t * 5 + float(i)), v});
        }
        ribbon(c, path, [](float t) { return 0.09f * (1 - t) + 0.004f; }, i % 5 == 4 ? d.b : d.a);
    }
}

void paintStars(VinylCanvas& c, const VinylDesign& d) {
    Rng rng(d.seed);
    for (int i = 0; i < 16; ++i) {
        const float u = 0.4f + float(i) * 0.45f + rng.range(-0.1f, 0.1f);
        // Stars shrink towards the rear: before the random factor, the first is 0.24 and the last
        // 0.06.
        const float size = 0.24f * (1 - float(i) / 20) * rng.range(0.7f, 1.1f);
        // A five-pointed star looks the same after 72 degrees, so this range covers its distinct
        // turns.
        star(c, {u, rng.range(0.25f, 0.75f)}, size, rng.range(0, 72), i % 3 ? d.a : d.b);
    }
}

void paintRetroSweep(VinylCanvas& c, const VinylDesign& d) {
    // Bands are laid from top to bottom, so this order puts the third colour uppermost.
    const Color cols[3] = {d.c, d.a, d.b};
    for (int i = 0; i < 3; ++i) {
        std::vector<Vec2> path;
        const float v0 = 0.52f + 0.13f * float(i);
        for (int k = 0; k <= 40; ++k) {
            const float t = float(k) / 40;
            const float u = 0.3f + 7.2f * t;
            // Bands run level for the first 0.6 of the path, then rise ever more steeply: kick is
            // 0.25 at t = 0.8 and 1 at the end. Lower bands rise slightly more, which narrows
            // their spacing from 0.13 to 0.08 at the tail.
            const float kick = t < 0.6f ? 0 : std::pow((t - 0.6f) / 0.4f, 2.0f);
            path.push_back({u, v0 - kick * (0.42f + 0.05f * float(i))});
        }
        ribbon(c, path, [](float) { return 0.05f; }, cols[i]);
    }
}

}  // namespace cc::vinylshapes
