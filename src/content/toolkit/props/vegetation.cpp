// Trees, cacti, scrub, fallen leaves, fields and hay bales.

#include <cmath>

#include "content/toolkit/props/props.h"

namespace cc::props {

using scenery::hash01;
using scenery::hashRange;

namespace {

Mat4 at(float x, float y, float z) { return glm::translate(Mat4(1), Vec3(x, y, z)); }

// A low-poly ball: an octagonal profile turned in `segments` steps.
void ball(MeshBuilder& m, const Vec3& c, float r, float squash, int segments) {
    const Vec2 profile[5] = {{0, -r * squash}, {r * 0.72f, -r * 0.68f * squash}, {r, 0}, {r * 0.7f, r * 0.7f * squash}, {0, r * squash}};
    m.setTransform(at(c.x, c.y, c.z)).lathe(profile, segments, Axis::Y);
    m.resetTransform();
}

void cone(MeshBuilder& m, const Vec3& base, float r, float h, int segments) {
    const Vec2 profile[3] = {{0, 0}, {r, 0}, {0, h}};
    m.setTransform(at(base.x, base.y, base.z)).lathe(profile, segments, Axis::Y);
    m.resetTransform();
}

void upright(MeshBuilder& m, const Vec3& base, float r, float h, int segments) {
    m.setTransform(at(base.x, base.y + h * 0.5f, base.z)).cylinder(r, h, segments, Axis::Y);
    m.resetTransform();
}

}  // namespace

const Color& pick(const std::vector<Color>& colors, uint32_t seed) {
    static const Color kWhite = Color::white();
    if (colors.empty()) return kWhite;
    return colors[seed % colors.size()];
}

Color shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

void roundTree(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float h = s.scale * hashRange(s.seed, 1, 14, 22);
    const float r = s.scale * hashRange(s.seed, 2, 6, 9);
    L.solid.setColor(p.trunk);
    upright(L.solid, {s.x, 0, s.z}, 0.9f * s.scale, h * 0.55f, 5);
    const Color crown = pick(p.foliage, s.seed);
    L.solid.setColor(crown);
    ball(L.solid, {s.x, h * 0.55f + r * 0.55f, s.z}, r, 0.85f, 7);
    L.solid.setColor(shade(crown, 1.12f));
    ball(L.solid, {s.x + r * 0.35f * s.side, h * 0.55f + r * 1.25f, s.z - r * 0.2f}, r * 0.6f, 0.9f, 6);
    scenery::dropShadow(L, s.x, s.z, r * 0.8f, h);
}

void pine(SceneryLayers& L, const PropPalette& p, const Site& s, bool snowLaden) {
    const float h = s.scale * hashRange(s.seed, 3, 18, 30);
    const float r = h * 0.3f;
    L.solid.setColor(p.trunk);
    upright(L.solid, {s.x, 0, s.z}, 0.8f * s.scale, h * 0.25f, 5);
    const Color needles = pick(p.foliage, s.seed);
    for (int tier = 0; tier < 3; ++tier) {
        const float y0 = h * (0.18f + 0.24f * float(tier)), tr = r * (1.0f - 0.25f * float(tier)), th = h * 0.42f;
        L.solid.setColor(shade(needles, 1.0f + 0.06f * float(tier)));
        cone(L.solid, {s.x, y0, s.z}, tr, th, 7);
        if (snowLaden) {
            // the snow lies on the upper half of each tier
            L.solid.setColor(p.snow);
            const Vec2 cap[3] = {{0, th * 0.5f}, {tr * 0.56f, th * 0.45f}, {0, th + 0.35f}};
            L.solid.setTransform(at(s.x, y0, s.z)).lathe(cap, 7, Axis::Y);
            L.solid.resetTransform();
        }
    }
    scenery::dropShadow(L, s.x, s.z, r * 0.7f, h);
}

void cactus(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float h = s.scale * hashRange(s.seed, 4, 8, 15);
    const float r = 0.9f * s.scale;
    const Color c = pick(p.foliage, s.seed);
    L.solid.setColor(c);
    upright(L.solid, {s.x, 0, s.z}, r, h, 6);
    const int arms = 1 + int(hash01(s.seed, 5) * 2);
    for (int a = 0; a < arms; ++a) {
        const float dir = a == 0 ? 1.0f : -1.0f;
        const float y = h * hashRange(s.seed, 6 + uint32_t(a), 0.35f, 0.6f);
        const float reach = 2.6f * s.scale;
        L.solid.setTransform(at(s.x + dir * reach * 0.5f, y, s.z)).cylinder(r * 0.7f, reach, 5, Axis::X);
        L.solid.resetTransform();
        upright(L.solid, {s.x + dir * reach, y - r * 0.3f, s.z}, r * 0.7f, h * 0.35f, 5);
    }
    scenery::dropShadow(L, s.x, s.z, r * 1.5f, h);
}

void scrub(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const Color c = pick(p.foliage, s.seed + 1);
    const int clumps = 2 + int(hash01(s.seed, 7) * 3);
    for (int i = 0; i < clumps; ++i) {
        const float r = s.scale * hashRange(s.seed, 8 + uint32_t(i), 1.4f, 2.8f);
        const float dx = hashRange(s.seed, 20 + uint32_t(i), -3, 3), dz = hashRange(s.seed, 30 + uint32_t(i), -3, 3);
        L.solid.setColor(shade(c, hashRange(s.seed, 40 + uint32_t(i), 0.85f, 1.1f)));
        ball(L.solid, {s.x + dx, r * 0.3f, s.z + dz}, r, 0.6f, 5);
    }
}

void leafLitter(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const int n = 10 + int(hash01(s.seed, 9) * 10);
    for (int i = 0; i < n; ++i) {
        const float a = hashRange(s.seed, 50 + uint32_t(i), 0, 6.283f);
        const float d = hashRange(s.seed, 80 + uint32_t(i), 0, 7) * s.scale;
        const float cx = s.x + std::cos(a) * d, cz = s.z + std::sin(a) * d * 2.2f;
        const float size = hashRange(s.seed, 110 + uint32_t(i), 0.7f, 1.6f), rot = hashRange(s.seed, 140 + uint32_t(i), 0, 3.14f);
        const Vec2 u(std::cos(rot) * size, std::sin(rot) * size), v(-u.y * 0.7f, u.x * 0.7f);
        const Vec2 c(cx, cz);
        const Vec2 corners[4] = {c - u - v, c - u + v, c + u + v, c + u - v};
        scenery::groundPolygon(L.solid, corners, 4, 0.05f + 0.001f * float(i % 7), pick(p.leaves, s.seed + uint32_t(i)));
    }
}

void field(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float w = 50 * s.scale, len = 90 * s.scale;
    const Color c = pick(p.fields, s.seed);
    scenery::groundQuad(L.solid, s.x, s.z, w, len, 0.03f, c);
    // furrows along the road
    const Color furrow = shade(c, 0.78f);
    for (float x = s.x - w * 0.5f + 3; x < s.x + w * 0.5f - 2; x += 5)
        scenery::groundQuad(L.solid, x, s.z, 1.3f, len - 4, 0.045f, furrow);
}

void hayBale(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const Color straw = p.fields.size() > 1 ? shade(p.fields[1], 1.15f) : Color{0.85f, 0.7f, 0.35f};
    L.solid.setColor(straw);
    const float r = 2.6f * s.scale;
    L.solid.setTransform(at(s.x, r, s.z)).cylinder(r, 4.5f * s.scale, 8, Axis::X);
    L.solid.resetTransform();
    scenery::dropShadow(L, s.x, s.z, r, r * 2);
}

}  // namespace cc::props
