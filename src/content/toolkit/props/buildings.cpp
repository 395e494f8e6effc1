// Houses, chalets, barns, towers and shop rows; their windows, lit or dark.

#include <cmath>
#include <vector>

#include "content/toolkit/props/props.h"
#include "content/toolkit/props/window_atlas.h"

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

// The index of the colour pick() gives for the same seed.
size_t pickIndex(const std::vector<Color>& colors, uint32_t seed) { return colors.empty() ? 0 : seed % colors.size(); }

// Some of the side faces of an axis-aligned box, in the builder's colour: a building's walls
// that can be seen, without its top and bottom and the ones facing away from every camera.
enum BoxFace : unsigned { kNearEnd = 1, kFarEnd = 2, kLeftSide = 4, kRightSide = 8 };
void boxFaces(MeshBuilder& m, const Vec3& c, const Vec3& size, unsigned faces) {
    const Vec3 h = size * 0.5f;
    const Color col = m.color();
    if (faces & kNearEnd) scenery::panel(m, c - Vec3(0, 0, h.z), {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1}, col);
    if (faces & kFarEnd) scenery::panel(m, c + Vec3(0, 0, h.z), {h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1}, col);
    if (faces & kLeftSide) scenery::panel(m, c - Vec3(h.x, 0, 0), {0, 0, h.z}, {0, h.y, 0}, {-1, 0, 0}, col);
    if (faces & kRightSide) scenery::panel(m, c + Vec3(h.x, 0, 0), {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0}, col);
}

// The ends of a building, across z, in the bands of its front `like` (so they meet it corner to
// corner), with no windows of their own.
void plainEnds(SceneryLayers& L, const PropPalette& p, const WindowWall& like, const Vec3& body, float w, float d, unsigned ends) {
    WindowWall end = like;
    end.along = {w * 0.5f, 0, 0};
    end.windowsAlong = end.along;
    end.columns = 0;
    for (float k : {-1.0f, 1.0f}) {
        if (!(ends & (k < 0 ? kNearEnd : kFarEnd))) continue;
        end.centre = {body.x, like.centre.y, body.z + k * d * 0.5f};
        end.windowsCentre = {body.x, like.windowsCentre.y, end.centre.z};
        end.outward = {0, 0, k};
        windowWall(L, p, end);
    }
}

}  // namespace

void windowWall(SceneryLayers& L, const PropPalette& p, const WindowWall& w) {
    const Color& wall = pick(p.walls, uint32_t(w.wallColour));
    const Vec3 up(0, 1, 0);
    if (!L.windowAtlas) {
        scenery::panel(L.solid, w.centre, w.along, up * w.halfHeight, w.outward, wall);
        if (w.columns > 0) windows(L, p, w.windowsCentre, w.windowsAlong, w.windowsHalfHeight, w.outward, w.columns, w.rows, w.seed);
        return;
    }
    // Positions on the wall: a along it from its middle, y up. The windows' part, clipped to the
    // wall, and the wall round it make a grid of three by three, every corner shared by its
    // neighbours (no T-junction, so no crack between them); a face beside this one with the same
    // heights meets it the same way.
    const float reach = glm::length(w.along);
    const Vec3 dir = w.along / reach, foot = w.centre - up * w.centre.y;
    const float mid = glm::dot(w.windowsCentre - w.centre, dir), half = glm::length(w.windowsAlong);
    const float y0 = w.centre.y - w.halfHeight, y1 = w.centre.y + w.halfHeight;
    const float wy0 = w.windowsCentre.y - w.windowsHalfHeight, wy1 = w.windowsCentre.y + w.windowsHalfHeight;
    const float as[4] = {-reach, std::clamp(mid - half, -reach, reach), std::clamp(mid + half, -reach, reach), reach};
    const float ys[4] = {y0, std::clamp(wy0, y0, y1), std::clamp(wy1, y0, y1), y1};
    const bool painted = w.columns > 0 && half > 0 && wy1 > wy0;
    WindowAtlas::Grid g{};
    if (painted) {
        // the cells' rectangle, cut where the wall cuts the windows' part
        g = L.windowAtlas->grid(w.wallColour, w.outward, w.columns, w.rows, w.seed);
        const Vec4 r = g.uvRect;
        const float du = (r.z - r.x) / (2 * half), dv = (r.w - r.y) / (wy1 - wy0);
        g.uvRect = {r.x + (as[1] - (mid - half)) * du, r.y + (ys[1] - wy0) * dv, r.x + (as[2] - (mid - half)) * du,
                    r.y + (ys[2] - wy0) * dv};
    }
    const Vec4 plain = L.glow.uvRect();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (as[i + 1] - as[i] <= 1e-4f || ys[j + 1] - ys[j] <= 1e-4f) continue;
            const bool windows = painted && i == 1 && j == 1;
            MeshBuilder& m = windows ? L.glow : L.solid;
            if (windows) m.setUvRect(g.uvRect);
            scenery::panel(m, foot + dir * ((as[i] + as[i + 1]) * 0.5f) + up * ((ys[j] + ys[j + 1]) * 0.5f),
                           dir * ((as[i + 1] - as[i]) * 0.5f), up * ((ys[j + 1] - ys[j]) * 0.5f), w.outward,
                           windows ? g.tint : wall);
            if (windows) m.setUvRect(plain);
        }
}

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
    const size_t wallNo = pickIndex(p.walls, s.seed);
    const Vec3 body(s.x, h * 0.5f, s.z);
    // The near end and the side facing the road carry the windows. Its roof, the top of the box
    // on it and the side away from the road face away from every camera on the road.
    const int rows = std::max(2, int(h / 7));
    const float face = roadFaceX(s, w);
    WindowWall side;
    side.centre = {face, h * 0.5f, s.z};
    side.along = {0, 0, d * 0.5f};
    side.halfHeight = h * 0.5f;
    side.outward = {-s.side, 0, 0};
    side.windowsCentre = {face, h * 0.5f + 1, s.z};
    side.windowsAlong = {0, 0, d * 0.42f};
    side.windowsHalfHeight = h * 0.46f;
    side.columns = std::max(3, int(d / 7));
    side.rows = rows;
    side.wallColour = wallNo;
    side.seed = s.seed;
    windowWall(L, p, side);
    WindowWall end = side;
    end.centre = {s.x, h * 0.5f, s.z - d * 0.5f};
    end.along = {w * 0.5f, 0, 0};
    end.outward = {0, 0, -1};
    end.windowsCentre = {s.x, h * 0.5f + 1, s.z - d * 0.5f};
    end.windowsAlong = {w * 0.42f, 0, 0};
    end.columns = std::max(3, int(w / 7));
    end.seed = s.seed + 77;
    windowWall(L, p, end);
    plainEnds(L, p, side, body, w, d, kFarEnd);
    L.solid.setColor(shade(wall, 0.8f));
    boxFaces(L.solid, {s.x, h + 3, s.z}, {w * 0.6f, 6, d * 0.6f}, kNearEnd | kFarEnd | kLeftSide | kRightSide);
    // an aircraft warning lamp on the roof
    if (p.lampsLit) L.glow.setColor({1, 0.15f, 0.1f}).box({s.x, h + 7.5f, s.z}, {1.4f, 1.4f, 1.4f});
    scenery::dropShadow(L, s.x, s.z, w * 0.5f, h);
}

void shopRow(SceneryLayers& L, const PropPalette& p, const Site& s) {
    const float w = s.scale * 24, d = s.scale * hashRange(s.seed, 10, 40, 60);
    const float h = s.scale * hashRange(s.seed, 11, 16, 26);
    const Color wall = pick(p.walls, s.seed);
    const Vec3 body(s.x, h * 0.5f, s.z);
    const float face = roadFaceX(s, w);
    const Vec3 out(-s.side, 0, 0);
    // What stands in front of the walls goes first, so the depth test spares the wall behind it:
    // shop windows on the ground floor, lit at night, their awnings and signs, and the parapet
    // round the roof (which hides the roof itself).
    const int shops = std::max(2, int(d / 18));
    for (int i = 0; i < shops; ++i) {
        const float zc = s.z - d * 0.5f + d * (float(i) + 0.5f) / float(shops);
        const float half = d / float(shops) * 0.38f;
        const Vec3 c(face - s.side * kWindowLift, 4.5f, zc);
        if (p.litWindowShare > 0) scenery::panel(L.glow, c, {0, 0, half}, {0, 3.2f, 0}, out, shade(p.windowLit, 0.95f));
        else scenery::panel(L.solid, c, {0, 0, half}, {0, 3.2f, 0}, out, p.windowDark);
        L.solid.setColor(pick(p.roofs, s.seed + uint32_t(i))).box({face - s.side * 2.2f, 8.6f, zc}, {4.4f, 0.6f, half * 2.2f});
        if (!p.neon.empty()) neonSign(L, p, {face, 11.5f, zc}, s.side, s.seed + uint32_t(i) * 17);
    }
    L.solid.setColor(shade(wall, 0.7f)).box({s.x, h + 0.8f, s.z}, {w + 1, 1.6f, d + 1});
    // the front, with the windows of the floors over the shops
    WindowWall front;
    front.centre = {face, h * 0.5f, s.z};
    front.along = {0, 0, d * 0.5f};
    front.halfHeight = h * 0.5f;
    front.outward = out;
    front.windowsCentre = {face, (h + 12) * 0.5f + 1, s.z};
    front.windowsAlong = {0, 0, d * 0.44f};
    front.windowsHalfHeight = (h - 12) * 0.4f;
    front.columns = std::max(3, int(d / 8));
    front.rows = std::max(1, int((h - 12) / 6));
    front.wallColour = pickIndex(p.walls, s.seed);
    front.seed = s.seed + 5;
    windowWall(L, p, front);
    plainEnds(L, p, front, body, w, d, kNearEnd | kFarEnd);
    scenery::dropShadow(L, s.x, s.z, w * 0.5f, h);
}

}  // namespace cc::props
