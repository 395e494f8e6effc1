#include "content/toolkit/props/scenery_layers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "content/toolkit/props/ground_mosaic.h"
#include "content/toolkit/props/window_atlas.h"

namespace cc {

std::shared_ptr<Mesh> SceneryLayers::build(const std::string& name) const {
    MeshBuilder out;
    for (const MeshBuilder* layer : {&solid, &glow, &light, &shade}) {
        out.beginSubmesh();
        if (layer->triangleCount()) out.merge(*layer->build(""));
    }
    return out.build(name);
}

void SceneryLayers::beginPart(const char* name) {
    if (!parts) return;
    const MeshBuilder& lit = smallProps_ ? detail : solid;
    const MeshBuilder& small = smallProps_ ? solid : detail;
    parts->push_back({name, {lit.triangleCount(), glow.triangleCount(), light.triangleCount(), shade.triangleCount(), small.triangleCount()}});
}

void SceneryLayers::useWindowAtlas(const WindowAtlas& atlas) {
    windowAtlas = &atlas;
    glow.setUvRect(atlas.plainRect());
}

namespace scenery {

namespace {
constexpr float kShadowY = 0.09f;  // over the asphalt (0.02) and the paint (0.06)
constexpr Color kShadow{0, 0, 0, 0.3f};
constexpr float kShadowReach = 170;  // props further out than this cast none

// Emits a triangle facing up whatever order its corners come in.
void upTriangle(MeshBuilder& m, Vec3 a, Vec3 b, Vec3 c) {
    if (glm::cross(b - a, c - a).y < 0) std::swap(b, c);
    m.triangle(a, b, c);
}
}  // namespace

float hash01(uint32_t seed, uint32_t key) {
    uint32_t h = seed * 0x9E3779B1u ^ (key + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return float(h >> 8) / float(1u << 24);
}

float hashRange(uint32_t seed, uint32_t key, float lo, float hi) { return lo + (hi - lo) * hash01(seed, key); }

Vec3 flatGroundLight(const RenderSettings& light) {
    const Vec3 sun = Vec3(light.sunColor.r, light.sunColor.g, light.sunColor.b) * light.sunIntensity;
    const Vec3 toSun = -glm::normalize(light.sunDirection);
    const Vec3 lit = Vec3(light.ambientLight.r, light.ambientLight.g, light.ambientLight.b) + sun * std::max(toSun.y, 0.0f);
    return glm::max(lit, Vec3(0.05f));
}

void groundQuad(MeshBuilder& m, float x, float z, float sx, float sz, float y, const Color& c) {
    const float hx = sx * 0.5f, hz = sz * 0.5f;
    m.setColor(c).quad({x - hx, y, z - hz}, {x - hx, y, z + hz}, {x + hx, y, z + hz}, {x + hx, y, z - hz});
}

void groundPolygon(MeshBuilder& m, const Vec2* p, int n, float y, const Color& c) {
    m.setColor(c);
    for (int i = 1; i + 1 < n; ++i)
        upTriangle(m, {p[0].x, y, p[0].y}, {p[i].x, y, p[i].y}, {p[i + 1].x, y, p[i + 1].y});
}

void groundDisc(MeshBuilder& m, float x, float z, float r, float y, int sides, const Color& c) {
    m.setColor(c);
    const float step = 2 * std::numbers::pi_v<float> / float(sides);
    for (int i = 0; i < sides; ++i) {
        const float a0 = step * float(i), a1 = step * float(i + 1);
        upTriangle(m, {x, y, z}, {x + r * std::cos(a0), y, z + r * std::sin(a0)}, {x + r * std::cos(a1), y, z + r * std::sin(a1)});
    }
}

namespace {
constexpr int kPoolSides = 12;
constexpr float kPoolY = 0.1f;  // a blended pool lies over the paint and the shadows

// The corners of a pool's inner disc (radius r / 2) and of its rim (radius r), worked out once so
// the ring's pieces and the disc share them exactly.
void poolCorners(float x, float z, float r, Vec2 (&in)[kPoolSides], Vec2 (&out)[kPoolSides]) {
    const float step = 2 * std::numbers::pi_v<float> / float(kPoolSides);
    for (int i = 0; i < kPoolSides; ++i) {
        const float a = step * float(i), c = std::cos(a), s = std::sin(a);
        in[i] = {x + 0.5f * r * c, z + 0.5f * r * s};
        out[i] = {x + r * c, z + r * s};
    }
}
}  // namespace

void lightPool(MeshBuilder& light, float x, float z, float r, float y, const Color& c) {
    // Two nested discs of half the light each, as one layer: a ring of the outer half and the
    // inner disc with both halves added (additive light adds the same either way, and glows fade
    // to black, not to the fog), so no pixel is blended twice.
    Vec2 in[kPoolSides], out[kPoolSides];
    poolCorners(x, z, r, in, out);
    groundPolygon(light, in, kPoolSides, y, {c.r, c.g, c.b, 1});
    light.setColor({c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1});
    for (int i = 0; i < kPoolSides; ++i) {
        const int k = (i + 1) % kPoolSides;
        const Vec2 ring[4] = {in[i], out[i], out[k], in[k]};
        groundPolygon(light, ring, 4, y, {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1});
    }
}

void lampPool(SceneryLayers& L, float x, float z, float r, const Color& c) {
    if (L.lightsInGround) L.groundLights.push_back({x, z, r, c});
    else lightPool(L.light, x, z, r, kPoolY, c);
}

void lightPool(MeshBuilder& light, const SceneryLayers::GroundLight& pool) { lightPool(light, pool.x, pool.z, pool.radius, kPoolY, pool.color); }

void paintLightPool(GroundMosaic& g, const SceneryLayers::GroundLight& pool, float y, const Vec3& lit) {
    Vec2 in[kPoolSides], out[kPoolSides];
    poolCorners(pool.x, pool.z, pool.radius, in, out);
    const Color& c = pool.color;
    std::vector<GroundMosaic::LitShape> shapes;
    shapes.push_back({std::vector<Vec2>(in, in + kPoolSides), {c.r, c.g, c.b, 1}});
    for (int i = 0; i < kPoolSides; ++i) {
        const int k = (i + 1) % kPoolSides;
        shapes.push_back({{in[i], out[i], out[k], in[k]}, {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1}});
    }
    g.light(std::move(shapes), y, lit);
}

void panel(MeshBuilder& m, const Vec3& c, const Vec3& hr, const Vec3& hu, const Vec3& outward, const Color& col) {
    Vec3 a = c - hr - hu, b = c - hr + hu, d = c + hr + hu, e = c + hr - hu;
    if (glm::dot(glm::cross(b - a, d - a), outward) < 0) {
        std::swap(a, e);
        std::swap(b, d);
    }
    m.setColor(col).quad(a, b, d, e);
}

void dropShadow(SceneryLayers& L, float x, float z, float radius, float height) {
    // far from the road a shadow is a few pixels in the haze: not worth its blending
    if (L.shadowLength <= 0 || std::abs(x) > kShadowReach) return;
    const Vec2 d = L.shadowDir, side(d.y, -d.x);
    const Vec2 base(x, z), tip = base + d * (height * L.shadowLength);
    const Vec2 quad[4] = {base - side * radius, base + side * radius, tip + side * (radius * 0.8f),
                          tip - side * (radius * 0.8f)};
    groundPolygon(L.shade, quad, 4, kShadowY, kShadow);
}

}  // namespace scenery
}  // namespace cc
