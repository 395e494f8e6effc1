// Houses, chalets, barns, towers and shop rows; their windows, lit or dark.

#include <cmath>
#include <vector>

#include "content/toolkit/props/props.h"

namespace cc::props {

using scenery::hash01;
using scenery::hashRange;

namespace {

constexpr float kWindowLift = 0.08f;  // windows stand this far off their wall

// A roof prism along z over a w × d footprint at height y: outline across (x, y) relative to x.
void roofPrism(MeshBuilder& m, float x, float z, std::vector<Vec2> outline, float d) {
    m.setTransform(glm::translate(Mat4(1), Vec3(x, 0, z))).extrude(outline, d, Axis::Z);
    m.resetTransform();
}

// The wall of a building that faces the road: x of the face and its outward direction.
float roadFaceX(const Site& s, float w) { return s.x - s.side * w * 0.5f; }

}  // namespace

void windows(SceneryLayers& L, const PropPalette& p, const Vec3& c, const Vec3& along, float halfH, const Vec3& outward,
             int cols, int rows, uint32_t seed) {
    const Vec3 out = glm::normalize(outward);
    const Vec3 up(0, 1, 0);
    const float cellU = 2.0f / float(cols), cellV = 2.0f * halfH / float(rows);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            const float u = -1 + cellU * (float(k) + 0.5f);
            const float y = -halfH + cellV * (float(r) + 0.5f);
            const Vec3 centre = c + along * u + up * y + out * kWindowLift;
            const uint32_t key = uint32_t(r * 131 + k);
            const bool lit = hash01(seed, key) < p.litWindowShare;
            const Vec3 hr = along * (cellU * 0.32f), hu = up * (cellV * 0.3f);
            if (lit) scenery::panel(L.glow, centre, hr, hu, out, shade(p.windowLit, hashRange(seed, key + 9000, 0.7f, 1.0f)));
            else scenery::panel(L.solid, centre, hr, hu, out, p.windowDark);
        }
}

void house(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float w = s.scale * hashRange(s.seed, 1, 24, 34), d = s.scale * hashRange(s.seed, 2, 20, 30);
    const float h = s.scale * hashRange(s.seed, 3, 12, 18);
    L.solid.setColor(pick(p.walls, s.seed)).box({s.x, h * 0.5f, s.z}, {w, h, d});
    L.solid.setColor(pick(p.roofs, s.seed / 3 + 1));
    roofPrism(L.solid, s.x, s.z, {{-w * 0.5f - 1.5f, h}, {w * 0.5f + 1.5f, h}, {0, h + w * 0.32f}}, d + 2);
    const float face = roadFaceX(s, w);
    const Vec3 out(-s.side, 0, 0);
    scenery::panel(L.solid, {face - s.side * kWindowLift, 4, s.z}, {0, 0, 2}, {0, 4, 0}, out, {0.36f, 0.24f, 0.16f});
    windows(L, p, {face, h * 0.62f, s.z}, {0, 0, d * 0.42f}, h * 0.18f, out, 2, 1, s.seed);
    scenery::dropShadow(L, s.x, s.z, w * 0.5f, h + w * 0.3f);
}

void chalet(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float w = s.scale * hashRange(s.seed, 4, 20, 28), d = s.scale * hashRange(s.seed, 5, 18, 26);
    const float h = s.scale * hashRange(s.seed, 6, 11, 15);
    L.solid.setColor(pick(p.walls, s.seed)).box({s.x, h * 0.5f, s.z}, {w, h, d});
    // a steep roof under a thick layer of snow
    L.solid.setColor(pick(p.roofs, s.seed));
    roofPrism(L.solid, s.x, s.z, {{-w * 0.5f - 2.5f, h - 1}, {w * 0.5f + 2.5f, h - 1}, {0, h + w * 0.55f}}, d + 3);
    L.solid.setColor(p.snow);
    roofPrism(L.solid, s.x, s.z, {{-w * 0.5f - 2.2f, h + 0.1f}, {w * 0.5f + 2.2f, h + 0.1f}, {0, h + w * 0.58f + 0.6f}}, d + 2.6f);
    L.solid.setColor(p.rockDark).box({s.x + w * 0.25f, h + w * 0.45f, s.z + d * 0.2f}, {2.5f, 7, 2.5f});
    const float face = roadFaceX(s, w);
    const Vec3 out(-s.side, 0, 0);
    windows(L, p, {face, h * 0.55f, s.z}, {0, 0, d * 0.38f}, h * 0.22f, out, 3, 1, s.seed);
    scenery::dropShadow(L, s.x, s.z, w * 0.5f, h + w * 0.5f);
}

void barn(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float w = s.scale * 30, d = s.scale * 40, h = s.scale * 14;
    const Color wall = pick(p.walls, s.seed);
    L.solid.setColor(wall).box({s.x, h * 0.5f, s.z}, {w, h, d});
    L.solid.setColor(pick(p.roofs, s.seed));
    roofPrism(L.solid, s.x, s.z,
              {{-w * 0.5f - 1, h}, {w * 0.5f + 1, h}, {w * 0.32f, h + 8 * s.scale}, {0, h + 12 * s.scale}, {-w * 0.32f, h + 8 * s.scale}},
              d + 2);
    // big door with its white cross bracing, facing the road
    const float face = roadFaceX(s, w) - s.side * kWindowLift;
    const Vec3 out(-s.side, 0, 0);
    scenery::panel(L.solid, {face, h * 0.38f, s.z}, {0, 0, 7}, {0, h * 0.38f, 0}, out, shade(wall, 0.75f));
    const float trim = face - s.side * kWindowLift;
    scenery::panel(L.solid, {trim, h * 0.38f, s.z}, {0, 0, 7}, {0, 0.5f, 0}, out, {0.95f, 0.93f, 0.88f});
    scenery::panel(L.solid, {trim, h * 0.38f, s.z}, {0, 0, 0.5f}, {0, h * 0.38f, 0}, out, {0.95f, 0.93f, 0.88f});
    scenery::dropShadow(L, s.x, s.z, w * 0.5f, h + 12 * s.scale);
}

void tower(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float w = s.scale * hashRange(s.seed, 7, 28, 44), d = s.scale * hashRange(s.seed, 8, 28, 44);
    const float h = s.scale * hashRange(s.seed, 9, 50, 150);
    const Color wall = pick(p.walls, s.seed);
    L.solid.setColor(wall).box({s.x, h * 0.5f, s.z}, {w, h, d});
    L.solid.setColor(shade(wall, 0.8f)).box({s.x, h + 3, s.z}, {w * 0.6f, 6, d * 0.6f});
    const int rows = std::max(2, int(h / 7));
    const float face = roadFaceX(s, w);
    windows(L, p, {face, h * 0.5f + 1, s.z}, {0, 0, d * 0.42f}, h * 0.46f, {-s.side, 0, 0}, std::max(3, int(d / 7)), rows, s.seed);
    windows(L, p, {s.x, h * 0.5f + 1, s.z - d * 0.5f}, {w * 0.42f, 0, 0}, h * 0.46f, {0, 0, -1}, std::max(3, int(w / 7)), rows,
            s.seed + 77);
    // an aircraft warning lamp on the roof
    if (p.lampsLit) L.glow.setColor({1, 0.15f, 0.1f}).box({s.x, h + 7.5f, s.z}, {1.4f, 1.4f, 1.4f});
    scenery::dropShadow(L, s.x, s.z, w * 0.5f, h);
}

void shopRow(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float w = s.scale * 24, d = s.scale * hashRange(s.seed, 10, 40, 60);
    const float h = s.scale * hashRange(s.seed, 11, 16, 26);
    const Color wall = pick(p.walls, s.seed);
    L.solid.setColor(wall).box({s.x, h * 0.5f, s.z}, {w, h, d});
    const float face = roadFaceX(s, w);
    const Vec3 out(-s.side, 0, 0);
    // shop windows on the ground floor, lit at night
    const int shops = std::max(2, int(d / 18));
    for (int i = 0; i < shops; ++i) {
        const float zc = s.z - d * 0.5f + d * (float(i) + 0.5f) / float(shops);
        const float half = d / float(shops) * 0.38f;
        const Vec3 c(face - s.side * kWindowLift, 4.5f, zc);
        if (p.litWindowShare > 0) scenery::panel(L.glow, c, {0, 0, half}, {0, 3.2f, 0}, out, shade(p.windowLit, 0.95f));
        else scenery::panel(L.solid, c, {0, 0, half}, {0, 3.2f, 0}, out, p.windowDark);
        // the awning over it
        L.solid.setColor(pick(p.roofs, s.seed + uint32_t(i))).box({face - s.side * 2.2f, 8.6f, zc}, {4.4f, 0.6f, half * 2.2f});
        if (!p.neon.empty()) neonSign(L, p, {face, 11.5f, zc}, s.side, s.seed + uint32_t(i) * 17);
    }
    windows(L, p, {face, (h + 12) * 0.5f + 1, s.z}, {0, 0, d * 0.44f}, (h - 12) * 0.4f, out, std::max(3, int(d / 8)),
            std::max(1, int((h - 12) / 6)), s.seed + 5);
    L.solid.setColor(shade(wall, 0.7f)).box({s.x, h + 0.8f, s.z}, {w + 1, 1.6f, d + 1});
    scenery::dropShadow(L, s.x, s.z, w * 0.5f, h);
}

}  // namespace cc::props
