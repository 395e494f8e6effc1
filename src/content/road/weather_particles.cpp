#include "content/road/weather_particles.h"

#include "content/toolkit/texture_painter.h"
#include "content/traffic/low_poly_mesh.h"
#include "platform/engine/world.h"
#include "platform/render/particle_system.h"

namespace cc {

namespace {

constexpr float kPiece = 200;   // the locations' piece length: a volume covers one piece
constexpr float kHeight = 47;   // the road puts the volumes this high; they fall to the road
constexpr float kWidth = 280;   // the road and both roadsides

MaterialPtr particleMaterial(World& w, const char* name, bool streak) {
    const std::string path = std::string("weather/") + name;
    if (MaterialPtr m = w.resources().materials().get(path)) return m;
    TexturePainter t(16, streak ? 64 : 16);
    if (streak) {
        t.roundedRect(5, 0, 6, 64, 3, Color::white());
    } else {
        t.radialGradient({8, 8}, 7.5f, {1, 1, 1, 1}, {1, 1, 1, 0});
    }
    MaterialPtr m = lowpoly::material(name, Color::white(), false, BlendMode::Alpha);
    m->mainTexture = t.build(name, true, false, false);
    w.resources().materials().put(path, m);
    return m;
}

// A falling volume over the piece ahead of the prefab's origin.
ParticleSystem* volume(World& w, GameObject& root, const char* name, const Vec3& local, const Vec3& euler) {
    GameObject* o = w.createObject(name, &root.transform());
    o->transform().setLocalPosition(local);
    o->transform().setLocalEulerAngles(euler);
    return o->addComponent<ParticleSystem>();
}

void buildSnow(World& w, GameObject& root) {
    ParticleSystem* p = volume(w, root, "snow_fall", {0, -6, kPiece * 0.5f}, {90, 0, 0});
    p->material = particleMaterial(w, "snow_flake", false);
    p->startColor = {1, 1, 1, 1};
    p->startSize = 1.1f;
    p->startSpeed = 13;
    p->spread = 0.35f;
    p->lifetime = 3.4f;
    p->emissionRate = 240;
    p->maxParticles = 840;
    p->boxSize = {kWidth, 14, kPiece};
}

void buildRain(World& w, GameObject& root) {
    // a little wind: the streaks lean across the road as well as towards the driver
    root.transform().setEulerAngles({0, 0, 6});
    ParticleSystem* p = volume(w, root, "rain_fall", {0, -4, kPiece * 0.5f}, {108, 0, 0});
    p->material = particleMaterial(w, "rain_streak", true);
    p->streak = true;
    p->startColor = {0.72f, 0.78f, 0.9f, 0.28f};
    p->startSize = 3.2f;
    p->startSpeed = 160;
    p->spread = 0.03f;
    p->lifetime = 0.32f;
    p->emissionRate = 2400;
    p->maxParticles = 800;
    p->boxSize = {kWidth, 12, kPiece};
    // splashes where the drops hit the road
    ParticleSystem* s = volume(w, root, "rain_splash", {0, 0.6f - kHeight, kPiece * 0.5f}, {-90, 0, 0});
    s->material = particleMaterial(w, "rain_splash", false);
    s->startColor = {0.8f, 0.85f, 0.95f, 0.25f};
    s->startSize = 0.8f;
    s->sizeOverLife = 2.2f;
    s->startSpeed = 4;
    s->spread = 0.6f;
    s->lifetime = 0.18f;
    s->emissionRate = 800;
    s->maxParticles = 160;
    s->boxSize = {100, 0.2f, kPiece};
}

// Sand blown across the road by a side wind, the emitter kept abreast of the camera by HeatHaze:
// low soft clouds drifting over the asphalt and fine grains streaking along the ground.
void buildDust(World& w, GameObject& root) {
    ParticleSystem* haze = volume(w, root, "dust_clouds", {0, 3, kPiece * 0.8f}, {-4, 90, 0});
    haze->material = particleMaterial(w, "dust_cloud", false);
    haze->startColor = {0.95f, 0.82f, 0.60f, 0.42f};
    haze->startSize = 13;
    haze->sizeOverLife = 1.8f;
    haze->startSpeed = 24;
    haze->spread = 0.3f;
    haze->lifetime = 2.6f;
    haze->emissionRate = 40;
    haze->maxParticles = 120;
    haze->boxSize = {kWidth, 4, kPiece * 1.6f};
    ParticleSystem* grains = volume(w, root, "dust_grains", {0, 1.2f, kPiece * 0.6f}, {-6, 90, 0});
    grains->material = particleMaterial(w, "rain_streak", true);
    grains->streak = true;
    grains->startColor = {1, 0.92f, 0.72f, 0.7f};
    grains->startSize = 7;
    grains->startSpeed = 55;
    grains->spread = 0.08f;
    grains->lifetime = 0.5f;
    grains->emissionRate = 300;
    grains->maxParticles = 170;
    grains->boxSize = {kWidth * 0.8f, 2.5f, kPiece * 1.2f};
}

}  // namespace

void registerWeatherParticles(World& world) {
    world.resources().registerPrefab("particles/desert_dust", buildDust);
    world.resources().registerPrefab("particles/snow_low_2", buildSnow);
    world.resources().registerPrefab("particles/my_rain", buildRain);
}

}  // namespace cc
