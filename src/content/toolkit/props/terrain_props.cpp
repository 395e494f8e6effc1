// Ground forms: boulders, mesas and sand dunes.

#include <cmath>
#include <vector>

#include "content/toolkit/props/props.h"

namespace cc::props {

using scenery::hash01;
using scenery::hashRange;

namespace {

// An irregular convex outline of n corners, radius r (± jitter).
std::vector<Vec2> outline(uint32_t seed, int n, float r, float jitter) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = 6.2831853f * (float(i) + hashRange(seed, 200 + uint32_t(i), -0.25f, 0.25f)) / float(n);
        const float rr = r * (1 + hashRange(seed, 230 + uint32_t(i), -jitter, jitter));
        pts.emplace_back(std::cos(a) * rr, std::sin(a) * rr);
    }
    return pts;
}

void prism(MeshBuilder& m, const std::vector<Vec2>& pts, float x, float y0, float z, float h) {
    m.setTransform(glm::translate(Mat4(1), Vec3(x, y0 + h * 0.5f, z))).extrude(pts, h, Axis::Y);
    m.resetTransform();
}

}  // namespace

void rock(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float r = s.scale * hashRange(s.seed, 1, 2.5f, 5.5f);
    const float h = r * hashRange(s.seed, 2, 0.7f, 1.3f);
    L.solid.setColor(hash01(s.seed, 3) < 0.5f ? p.rock : p.rockDark);
    prism(L.solid, outline(s.seed, 6, r, 0.3f), s.x, -0.5f, s.z, h);
    L.solid.setColor(shade(p.rock, 1.08f));
    prism(L.solid, outline(s.seed + 7, 5, r * 0.62f, 0.3f), s.x + r * 0.2f, h - 0.5f, s.z - r * 0.15f, h * 0.45f);
    scenery::dropShadow(L, s.x, s.z, r, h * 1.4f);
}

void mesa(SceneryLayers& L, const PropPalette& p, const Site& s) {
    // Strata: a wide foot, the cliff, a cap rock, in alternating bands.
    const float r = s.scale * hashRange(s.seed, 4, 45, 80);
    const float h = s.scale * hashRange(s.seed, 5, 45, 85);
    const std::vector<Vec2> foot = outline(s.seed, 9, r * 1.25f, 0.18f);
    const std::vector<Vec2> cliff = outline(s.seed, 9, r, 0.18f);
    L.solid.setColor(shade(p.rock, 1.05f));
    prism(L.solid, foot, s.x, -1, s.z, h * 0.22f);
    L.solid.setColor(p.rockDark);
    prism(L.solid, cliff, s.x, h * 0.22f - 1, s.z, h * 0.3f);
    L.solid.setColor(p.rock);
    prism(L.solid, cliff, s.x, h * 0.52f - 1, s.z, h * 0.38f);
    L.solid.setColor(shade(p.rockDark, 1.1f));
    prism(L.solid, outline(s.seed + 3, 9, r * 1.04f, 0.15f), s.x, h * 0.9f - 1, s.z, h * 0.08f);
}

void dune(SceneryLayers& L, const PropPalette&, const Site& s, const Color& sand) {
    // A long mound, steeper on its lee side, lying along the road.
    const float len = s.scale * hashRange(s.seed, 6, 60, 110);
    const float w = s.scale * hashRange(s.seed, 7, 22, 40);
    const float h = s.scale * hashRange(s.seed, 8, 6, 14);
    const Vec2 profile[5] = {{-w, 0}, {-w * 0.35f, h * 0.8f}, {w * 0.1f, h}, {w * 0.45f, h * 0.55f}, {w * 0.7f, 0}};
    std::vector<Vec2> pts(profile, profile + 5);
    L.solid.setColor(shade(sand, hashRange(s.seed, 9, 0.95f, 1.05f)));
    // the profile lies across the road (x, y) and is pulled along z
    L.solid.setTransform(glm::translate(Mat4(1), Vec3(s.x, 0, s.z))).extrude(pts, len, Axis::Z);
    L.solid.resetTransform();
}

}  // namespace cc::props
