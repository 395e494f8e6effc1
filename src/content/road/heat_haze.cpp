#include "content/road/heat_haze.h"

#include <cmath>

#include "content/locations/location_recipe.h"
#include "content/traffic/low_poly_mesh.h"
#include "platform/engine/mesh.h"
#include "platform/engine/world.h"
#include "platform/render/mesh_renderer.h"

namespace cc {

void HeatHaze::awake() {
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = "heat_haze_mirage";
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const float x = -kHalfWidth + 2 * kHalfWidth * float(c) / float(kColumns - 1);
            mesh_->positions.push_back({x, kRoadY, kRowDistance[r]});
            mesh_->normals.push_back({0, 1, 0});
            mesh_->colors.push_back({0, 0, 0, 0});
        }
    for (uint32_t r = 0; r + 1 < uint32_t(kRows); ++r)
        for (uint32_t c = 0; c + 1 < uint32_t(kColumns); ++c) {
            const uint32_t a = r * kColumns + c, b = a + kColumns;
            mesh_->indices.insert(mesh_->indices.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    mesh_->recalculateBounds();
    MaterialPtr m = lowpoly::material("heat_haze_mirage", Color::white(), false, BlendMode::Alpha);
    m->doubleSided = true;
    GameObject* o = world().createObject("heat_haze_mirage", &transform());
    o->addComponent<MeshRenderer>(mesh_, m);
}

void HeatHaze::start() {
    if (GameObject* cam = world().findWithTag("MainCamera")) camera_ = &cam->transform();
}

void HeatHaze::lateUpdate() {
    if (!camera_) return;
    // The band (and the dust) keep their distance ahead of the camera, along the road.
    const Vec3 eye = camera_->position();
    transform().setPosition({0, 0, eye.z});
    // Shimmer: the band's edge ripples towards and away from the viewer, its strength flickers in
    // waves running across the road.
    const float t = float(world().time().time);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const size_t v = size_t(r * kColumns + c);
            const float edge = (c == 0 || c == kColumns - 1) ? 0.0f : 1.0f;
            const float wave = 0.78f + 0.22f * std::sin(2.6f * t + 1.9f * float(c) + 1.3f * float(r));
            const float ripple = std::sin(1.7f * t + 2.3f * float(c) - 0.8f * float(r)) * 9.0f;
            mesh_->positions[v].z = kRowDistance[r] + (r > 0 && r + 1 < kRows ? ripple : 0.0f);
            mesh_->colors[v] = {tint.r, tint.g, tint.b, kRowStrength[r] * edge * wave};
        }
    ++mesh_->version;
}

void buildHeatHaze(World& world, const LocationRecipe& loc) {
    GameObject* o = world.createObject("HeatHaze");
    auto* haze = o->addComponent<HeatHaze>();
    // A mirage mirrors the pale sky low over the horizon: the location's sky, washed towards white.
    const Color sky = loc.sky;
    haze->tint = {0.3f * sky.r + 0.55f, 0.3f * sky.g + 0.62f, 0.3f * sky.b + 0.72f, 1};
    world.instantiate("particles/desert_dust", Vec3(0), Quat(1, 0, 0, 0), &o->transform());
}

}  // namespace cc
