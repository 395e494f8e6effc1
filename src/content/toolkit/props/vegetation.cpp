// Trees, cacti, scrub, fallen leaves, fields and hay bales.

#include <algorithm>
#include <cmath>
#include <span>

#include "content/toolkit/props/ground_mosaic.h"
#include "content/toolkit/props/props.h"

namespace cc::props {

using scenery::hash01;
using scenery::hashRange;

namespace {

Mat4 at(float x, float y, float z) { return glm::translate(Mat4(1), Vec3(x, y, z)); }

// A low-poly ball: an octagonal profile turned in `segments` steps; far from the road (where it
// covers a few pixels in the haze) a hexagonal one.
void ball(MeshBuilder& m, const Vec3& c, float r, float squash, int segments, bool distant) {
    const Vec2 fine[5] = {{0, -r * squash}, {r * 0.72f, -r * 0.68f * squash}, {r, 0}, {r * 0.7f, r * 0.7f * squash}, {0, r * squash}};
    const Vec2 coarse[4] = {{0, -r * squash}, {r, -r * 0.4f * squash}, {r, r * 0.4f * squash}, {0, r * squash}};
    m.setTransform(at(c.x, c.y, c.z));
    if (distant) m.lathe(coarse, segments, Axis::Y);
    else m.lathe(fine, segments, Axis::Y);
    m.resetTransform();
}

// A dome standing on the ground (a clump of scrub): no underside at all.
void dome(MeshBuilder& m, const Vec3& base, float r, float h, int segments) {
    const Vec2 profile[3] = {{r, 0}, {r * 0.8f, h * 0.55f}, {0, h}};
    m.setTransform(at(base.x, base.y, base.z)).lathe(profile, segments, Axis::Y);
    m.resetTransform();
}

// An upright post from the ground up, closed at the top only (its foot stands in the ground or
// inside what it grows from).
void upright(MeshBuilder& m, const Vec3& base, float r, float h, int segments, bool top = true) {
    if (top) {  // up the side, then in across the top
        const Vec2 profile[3] = {{r, 0}, {r, h}, {0, h}};
        m.setTransform(at(base.x, base.y, base.z)).lathe(profile, segments, Axis::Y);
    } else {
        m.setTransform(at(base.x, base.y + h * 0.5f, base.z)).cylinder(r, h, segments, Axis::Y, false);
    }
    m.resetTransform();
}

// Far from the road a round shape needs fewer sides: it covers a few pixels in the haze.
constexpr float kFarX = 120;
bool far(float x) { return std::abs(x) > kFarX; }
int sides(float x, int nearSides) { return std::abs(x) > 200 ? std::max(4, nearSides - 2) : nearSides; }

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
    upright(L.solid, {s.x, 0, s.z}, 0.9f * s.scale, h * 0.55f, 5, false);  // its top is in the crown
    const Color crown = pick(p.foliage, s.seed);
    L.solid.setColor(crown);
    ball(L.solid, {s.x, h * 0.55f + r * 0.55f, s.z}, r, 0.85f, sides(s.x, 7), far(s.x));
    L.solid.setColor(shade(crown, 1.12f));
    ball(L.solid, {s.x + r * 0.35f * s.side, h * 0.55f + r * 1.25f, s.z - r * 0.2f}, r * 0.6f, 0.9f, sides(s.x, 6), far(s.x));
    scenery::dropShadow(L, s.x, s.z, r * 0.8f, h);
}

void pine(SceneryLayers& L, const PropPalette& p, const Site& s, bool snowLaden) {
    const float h = s.scale * hashRange(s.seed, 3, 18, 30);
    const float r = h * 0.3f;
    L.solid.setColor(p.trunk);
    upright(L.solid, {s.x, 0, s.z}, 0.8f * s.scale, h * 0.25f, 5, false);  // its top is under the needles
    const Color needles = pick(p.foliage, s.seed);
    const int n = sides(s.x, 7);
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is open underneath: the camera rides above the lowest one.
        const float y0 = h * (0.18f + 0.24f * float(tier)), tr = r * (1.0f - 0.25f * float(tier)), th = h * 0.42f;
        L.solid.setColor(shade(needles, 1.0f + 0.06f * float(tier)));
        L.solid.setTransform(at(s.x, y0, s.z));
        if (snowLaden) {
            // the snow lies on the upper half of each tier: the needles end where it begins, so
            // no pixel is drawn twice
            const Vec2 skirt[2] = {{tr, 0}, {tr * 0.56f, th * 0.45f}};
            L.solid.lathe(skirt, n, Axis::Y);
            const Vec2 cap[2] = {{tr * 0.56f, th * 0.45f}, {0, th + 0.35f}};
            L.solid.setColor(p.snow).lathe(cap, n, Axis::Y);
        } else {
            const Vec2 cone[2] = {{tr, 0}, {0, th}};
            L.solid.lathe(cone, n, Axis::Y);
        }
        L.solid.resetTransform();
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
        const float reach = 2.6f * s.scale, half = reach * 0.5f, ar = r * 0.7f;
        // the elbow: open where it leaves the trunk, closed at its outer end below the upright arm
        const Vec2 outer[3] = {{0, -half}, {ar, -half}, {ar, half}};
        const Vec2 elbow[3] = {{ar, -half}, {ar, half}, {0, half}};
        L.solid.setTransform(at(s.x + dir * half, y, s.z)).lathe(dir > 0 ? std::span<const Vec2>(elbow) : std::span<const Vec2>(outer), 5, Axis::X);
        L.solid.resetTransform();
        upright(L.solid, {s.x + dir * reach, y - r * 0.3f, s.z}, ar, h * 0.35f, 5);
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
        dome(L.solid, {s.x + dx, 0, s.z + dz}, r * 0.95f, r * 0.9f, 5);
    }
}

void leafLitter(SceneryLayers& L, const PropPalette& p, const Site& s) {
    // Each leaf is one pointed triangle as large as a rectangle of `size` by 0.7 `size` would be:
    // hundreds of them lie on every piece, a few pixels each, and the rasteriser's cost of such
    // small shapes is mostly per triangle.
    const int n = 10 + int(hash01(s.seed, 9) * 10);
    for (int i = 0; i < n; ++i) {
        const float a = hashRange(s.seed, 50 + uint32_t(i), 0, 6.283f);
        const float d = hashRange(s.seed, 80 + uint32_t(i), 0, 7) * s.scale;
        const float cx = s.x + std::cos(a) * d, cz = s.z + std::sin(a) * d * 2.2f;
        const float size = hashRange(s.seed, 110 + uint32_t(i), 0.7f, 1.6f), rot = hashRange(s.seed, 140 + uint32_t(i), 0, 3.14f);
        const Vec2 u(std::cos(rot) * size, std::sin(rot) * size), v(-u.y * 0.7f, u.x * 0.7f);
        const Vec2 c(cx, cz);
        const Vec2 corners[3] = {c - u * 1.2f - v * 1.67f, c - u * 1.2f + v * 1.67f, c + u * 1.2f};
        scenery::groundPolygon(L.solid, corners, 3, 0.05f + 0.001f * float(i % 7), pick(p.leaves, s.seed + uint32_t(i)));
    }
}

void field(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float w = 50 * s.scale, len = 90 * s.scale;
    const Color c = pick(p.fields, s.seed);
    // the furrows along the road are strips of the field itself, not stripes laid over it
    GroundMosaic g;
    g.paintCentred(s.x, s.z, w, len, 0.03f, c);
    const Color furrow = shade(c, 0.78f);
    // beyond the near fields a furrow is a pixel or two wide: half as many, twice as wide, the
    // same share of the field and half its triangles
    const float k = std::abs(s.x) > 200 ? 2.0f : 1.0f;
    for (float x = s.x - w * 0.5f + 3 * k; x < s.x + w * 0.5f - 2 * k; x += 5 * k) g.paintCentred(x, s.z, 1.3f * k, len, 0.03f, furrow);
    g.build(L.solid);
}

void hayBale(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const Color straw = p.fields.size() > 1 ? shade(p.fields[1], 1.15f) : Color{0.85f, 0.7f, 0.35f};
    L.solid.setColor(straw);
    const float r = 2.6f * s.scale;
    // a roll lying across the road's direction: only its end towards the road is closed
    const float half = 2.25f * s.scale;
    const Vec2 towardsRoadAtMinusX[3] = {{0, -half}, {r, -half}, {r, half}};
    const Vec2 towardsRoadAtPlusX[3] = {{r, -half}, {r, half}, {0, half}};
    L.solid.setTransform(at(s.x, r, s.z))
        .lathe(s.side > 0 ? std::span<const Vec2>(towardsRoadAtMinusX) : std::span<const Vec2>(towardsRoadAtPlusX), 8, Axis::X);
    L.solid.resetTransform();
    scenery::dropShadow(L, s.x, s.z, r, r * 2);
}

}  // namespace cc::props
