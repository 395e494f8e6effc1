#include "content/road/wet_road_shine.h"

#include <algorithm>
#include <cmath>

#include "content/toolkit/texture_painter.h"
#include "content/traffic/low_poly_mesh.h"
#include "platform/engine/mesh.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"
#include "traffic/random_car_spawner.h"
#include "traffic/traffic_mover.h"

namespace cc {

namespace {

constexpr Color kTail{0.85f, 0.07f, 0.04f};   // a tail lamp's red streak
constexpr Color kHead{0.75f, 0.72f, 0.60f};   // a head lamp's
constexpr float kLampShine = 0.65f;            // a street lamp's streak, as a share of its head colour
constexpr float kCarLampWidth = 1.4f;         // half widths of the streaks (the glow fades well inside)
constexpr float kStreetLampWidth = 2.8f;

// The octagon round the glow's circle, in texture coordinates: u across the streak, v from its near
// end (0) to its far end (1). The glow fades linearly to nothing at the disc's rim and is added
// times its alpha, so its outer eighth adds at most about 2/255 to the brightest streak: the octagon
// goes round the disc 7/8 as wide (the streak keeps its size; its faintest rim is not drawn).
constexpr float kHalf = 0.5f * 0.875f;
constexpr float kCutA = 0.5f - kHalf * 0.41421356f, kCutB = 0.5f + kHalf * 0.41421356f;  // ± tan 22.5°
constexpr float kRimA = 0.5f - kHalf, kRimB = 0.5f + kHalf;
constexpr Vec2 kOctagon[WetRoadShine::kStreakCorners] = {{kCutA, kRimA}, {kCutB, kRimA}, {kRimB, kCutA}, {kRimB, kCutB},
                                                         {kCutB, kRimB}, {kCutA, kRimB}, {kRimA, kCutB}, {kRimA, kCutA}};

}  // namespace

Vec3 WetRoadShine::mirrorPoint(const Vec3& eye, const Vec3& light) {
    const float e = std::max(eye.y, 0.01f), h = std::max(light.y, 0.0f);
    const Vec3 image(light.x, -h, light.z);
    return eye + (image - eye) * (e / (e + h));
}

void WetRoadShine::addPieceLights(Transform& piece, const std::vector<SceneryLayers::MirroredLight>& lights) {
    for (const SceneryLayers::MirroredLight& l : lights)
        pieceLights_.push_back({&piece, l.position, Color{l.color.r * kLampShine, l.color.g * kLampShine, l.color.b * kLampShine, 1}});
}

void WetRoadShine::addLamp(Transform& lamp, const Color& color, float width) { lamps_.push_back({&lamp, color, width}); }

void WetRoadShine::awake() {
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "wet_road_shine";
    const size_t n = size_t(kMaxStreaks) * kStreakCorners;
    mesh_->positions.assign(n, Vec3(0));
    mesh_->normals.assign(n, Vec3(0, 1, 0));
    mesh_->colors.assign(n, Color{0, 0, 0, 1});
    mesh_->uvs.resize(n);
    for (size_t v = 0; v < n; ++v) mesh_->uvs[v] = kOctagon[v % kStreakCorners];
    mesh_->indices.reserve(size_t(kMaxStreaks) * (kStreakCorners - 2) * 3);
    for (uint32_t s = 0; s < uint32_t(kMaxStreaks); ++s) {
        const uint32_t b = s * kStreakCorners;  // a fan round the octagon
        for (uint32_t k = 1; k + 1 < uint32_t(kStreakCorners); ++k) mesh_->indices.insert(mesh_->indices.end(), {b, b + k, b + k + 1});
    }
    MaterialPtr m = lowpoly::material("wet_road_shine", Color::white(), false, BlendMode::Additive);
    m->doubleSided = true;
    // A soft oval: bright where the image sits, fading to nothing along and across the streak.
    TexturePainter glow(32, 32);
    glow.radialGradient({16, 16}, 15.5f, {1, 1, 1, 1}, {0, 0, 0, 0});
    m->mainTexture = glow.build("wet_road_shine", true, false, false);
    World& w = world();
    GameObject* o = w.createObject("wet_road_shine_streaks", &transform());
    o->addComponent<MeshRenderer>(mesh_, m);
}

void WetRoadShine::start() {
    if (GameObject* cam = world().findWithTag("MainCamera")) camera_ = &cam->transform();
}

void WetRoadShine::addTrafficLamps() {
    auto* spawner = world().findComponent<RandomCarSpawner>();
    if (spawner && spawner->getPool().empty()) return;  // not made yet: again next frame
    trafficLampsAdded_ = true;
    if (!spawner) return;
    const char* tails[2] = {"left_flare", "right_flare"};
    const char* heads[2] = {"front_left_flare", "front_right_flare"};
    for (TrafficMover* car : spawner->getPool())
        for (int i = 0; i < 2; ++i) {
            if (Transform* t = car->transform().findDeep(tails[i])) addLamp(*t, kTail, kCarLampWidth);
            if (Transform* t = car->transform().findDeep(heads[i])) addLamp(*t, kHead, kCarLampWidth);
        }
}

void WetRoadShine::addStreak(const Vec3& eye, const Vec3& light, const Color& color, float width) {
    if (streaks_ >= kMaxStreaks || light.y <= 0.3f) return;
    const Vec3 p = mirrorPoint(eye, light);
    const Vec3 toEye(eye.x - p.x, 0, eye.z - p.z);
    const float d = glm::length(toEye);
    if (d < 4 || d > kMaxDistance) return;
    // In front of the camera and inside its view (a generous margin for the streak's length).
    // (measured along the ground: the camera looks down, so points under it lie in front of it too)
    const Vec3 f = camera_->forward();
    const Vec3 fwd = glm::length(Vec2(f.x, f.z)) > 1e-4f ? glm::normalize(Vec3(f.x, 0, f.z)) : Vec3(0, 0, 1);
    const Vec3 right(fwd.z, 0, -fwd.x);
    const float depth = glm::dot(p - eye, fwd);
    if (depth < 2 || std::abs(glm::dot(p - eye, right)) > depth * 1.2f + 30) return;
    const Vec3 u = toEye / d, side(u.z, 0, -u.x);
    // A rough wet surface smears the image along the line of sight, the more so the flatter the
    // view; far streaks widen so they keep a pixel or two.
    const float nearLen = std::clamp(0.3f * d, 4.0f, 80.0f), farLen = 2 + 0.35f * nearLen;
    const float w = width * (1 + d / 400);
    const Vec3 nearEnd = Vec3(p.x, kRoadY, p.z) + u * nearLen, farEnd = Vec3(p.x, kRoadY, p.z) - u * farLen;
    const size_t b = size_t(streaks_) * kStreakCorners;
    for (size_t k = 0; k < size_t(kStreakCorners); ++k) {
        const Vec2 uv = kOctagon[k];
        mesh_->positions[b + k] = nearEnd + (farEnd - nearEnd) * uv.y + side * (w * (2 * uv.x - 1));
        mesh_->colors[b + k] = color;
    }
    ++streaks_;
}

void WetRoadShine::lateUpdate() {
    if (!camera_ || !world().host().drawsPictures()) return;
    if (!trafficLampsAdded_) addTrafficLamps();
    const Vec3 eye = camera_->position();
    streaks_ = 0;
    for (const PieceLight& l : pieceLights_) addStreak(eye, l.piece->transformPoint(l.local), l.color, kStreetLampWidth);
    for (const Lamp& l : lamps_)
        if (l.lamp->gameObject().activeInHierarchy()) addStreak(eye, l.lamp->position(), l.color, l.width);
    finish();
}

void WetRoadShine::finish() {
    // Streaks left over collapse onto the first (or below the road): nothing to draw.
    const Vec3 rest = streaks_ ? mesh_->positions[0] : Vec3(0, -50, 0);
    for (size_t v = size_t(streaks_) * kStreakCorners; v < mesh_->positions.size(); ++v) mesh_->positions[v] = rest;
    mesh_->recalculateBounds();
    ++mesh_->version;
}

}  // namespace cc
