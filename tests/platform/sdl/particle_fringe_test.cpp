// Sprites drawn only where their texture shows: the fringe measured from a texture against a
// bilinear sampler of every mip level, and whole scenes of streaks, puffs, glows and light pools
// drawn with their whole quads and with the trimmed ones.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "content/cars/car_parts.h"
#include "content/toolkit/texture_painter.h"
#include "content/traffic/low_poly_mesh.h"
#include "platform/engine/world.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_fringe.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/gl_test_host.h"
#include "platform/sdl/texture_levels.h"

namespace cc {
namespace {

constexpr float kExact = 0.5f / 255.0f;  // what the renderer leaves out: less than half a colour step
constexpr float kSprayFaintest = 0.06f;

struct TextureCase {
    const char* name;
    std::function<std::shared_ptr<Texture>()> make;
    float faintest;
};

std::shared_ptr<Texture> streakBar() {
    TexturePainter t(16, 64);
    t.roundedRect(5, 0, 6, 64, 3, Color::white());
    return t.build("bar", true, false, false);
}

// A flake: a disc that fades out to the square's edges.
std::shared_ptr<Texture> flake() {
    TexturePainter t(16, 16);
    t.radialGradient({8, 8}, 7.5f, {1, 1, 1, 1}, {1, 1, 1, 0});
    return t.build("flake", true, false, false);
}

std::shared_ptr<Texture> roundGlow() {
    TexturePainter t(32, 32);
    t.radialGradient({16, 16}, 15.5f, {1, 1, 1, 1}, {0, 0, 0, 0});
    return t.build("glow", true, false, false);
}

class FringeOfTexture : public testing::TestWithParam<TextureCase> {};

// Wherever a trimmed quad leaves its texture out, a bilinear sample of every level it may be
// drawn from, at the sprite's alpha, stays under `faintest`: inside the rectangle's shares, and
// inside the octagon whenever the octagon fits the quad.
TEST_P(FringeOfTexture, LeavesOutOnlySamplesThatDoNotShow) {
    const TextureCase& c = GetParam();
    const std::shared_ptr<Texture> t = c.make();
    const auto f = ParticleFringe::of(*t, c.faintest);
    const std::vector<Texture> levels = test::levelsOf(*t);
    ASSERT_EQ(f->levels, t->mipmaps ? int(std::min<size_t>(levels.size(), ParticleFringe::kLevels)) : 1);
    constexpr int kGrid = 96;
    for (int level = 0; level < f->levels; ++level)
        for (float alpha : {0.05f, 0.28f, 0.6f, 1.0f}) {
            const ParticleFringe::Share s = f->at(alpha, level);
            const ParticleFringe::Share lower = f->at(alpha * 0.5f, level), finer = f->at(alpha, std::max(level - 1, 0));
            EXPECT_TRUE(lower.x <= s.x && lower.y <= s.y && finer.x <= s.x && finer.y <= s.y) << "level " << level << " alpha " << alpha;
            for (int j = 0; j < kGrid; ++j)
                for (int i = 0; i < kGrid; ++i) {
                    const float x = (float(i) + 0.5f) / kGrid * 2 - 1, y = (float(j) + 0.5f) / kGrid * 2 - 1;
                    const bool inRect = std::abs(x) <= s.x && std::abs(y) <= s.y;
                    const bool inOctagon = s.octagon <= 1 && std::max({std::abs(x), std::abs(y), (std::abs(x) + std::abs(y)) * 0.70710678f}) <= s.octagon;
                    if (inRect && (s.octagon > 1 || inOctagon)) continue;
                    for (int l = 0; l <= level; ++l) {
                        const float shown = test::sample(levels[size_t(l)], (x + 1) * 0.5f, (y + 1) * 0.5f, 3) / 255.0f * alpha;
                        ASSERT_LT(shown, c.faintest) << "level " << l << " of " << level << ", alpha " << alpha << " at " << x << "," << y
                                                     << (inRect ? " (outside the octagon)" : " (outside the rectangle)");
                    }
                }
        }
}

INSTANTIATE_TEST_SUITE_P(Textures, FringeOfTexture,
                         testing::Values(TextureCase{"soft_spot_exact", [] { return carparts::softSpot(); }, kExact},
                                         TextureCase{"soft_spot_spray", [] { return carparts::softSpot(); }, kSprayFaintest},
                                         TextureCase{"streak_bar", streakBar, kExact},
                                         TextureCase{"round_glow", roundGlow, kExact},
                                         TextureCase{"flake", flake, kExact}),
                         [](const testing::TestParamInfo<TextureCase>& i) { return std::string(i.param.name); });

// The rain's bar keeps under half of its quad's width and all of its length; the soft
// spot leaves out its clear corners even opaque, and fits an octagon inside its square.
TEST(ParticleFringe, CutsWhatTheTexturesLeaveClear) {
    const auto bar = ParticleFringe::of(*streakBar(), kExact);
    EXPECT_LT(bar->at(0.28f).x, 0.5f);
    EXPECT_EQ(bar->at(0.28f).y, 1.0f);
    const auto spot = ParticleFringe::of(*carparts::softSpot(), kSprayFaintest);
    EXPECT_LT(spot->at(1).x, 0.95f);
    EXPECT_LE(spot->at(1).octagon, 1.0f);
    EXPECT_EQ(spot->at(0.01f).x, 0.0f) << "too faint to show: not drawn";
}

struct PlainCase {
    const char* name;
    uint8_t alpha;
    float share;
};

class PlainTextures : public testing::TestWithParam<PlainCase> {};

// A texture that shows to its edges is drawn whole and never as an octagon; one that never
// shows, not at all; one whose pixels are unknown, whole.
TEST_P(PlainTextures, DrawWholeOrNothing) {
    const PlainCase& c = GetParam();
    Texture t("filled", 16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) t.at(x, y)[3] = c.alpha;
    const auto f = ParticleFringe::of(t, kSprayFaintest);
    for (int level : {0, 2, 4})
        for (float alpha : {0.25f, 0.5f, 1.0f}) {
            const ParticleFringe::Share s = f->at(alpha, level);
            EXPECT_EQ(s.x, c.share);
            EXPECT_EQ(s.y, c.share);
            if (c.share > 0) {
                EXPECT_GT(s.octagon, 1.0f);
            }
        }
    const Texture empty;
    EXPECT_EQ(ParticleFringe::of(empty, kSprayFaintest)->at(0.5f, 3).x, 1.0f) << "an unknown texture is drawn whole";
}

INSTANTIATE_TEST_SUITE_P(Textures, PlainTextures, testing::Values(PlainCase{"opaque", 255, 1}, PlainCase{"clear", 0, 0}),
                         [](const testing::TestParamInfo<PlainCase>& i) { return std::string(i.param.name); });

constexpr int kWidth = 320, kHeight = 240;
constexpr int kBackground[3] = {89, 97, 107};  // the camera's background colour

struct Picture {
    std::vector<uint8_t> pixels;
    double blendedPixels = 0;
};

// The scene `build` makes, drawn with the whole sprites and with the trimmed ones; empty without
// a GL context.
std::array<Picture, 2> drawWholeAndTrimmed(const std::function<void(World&)>& build) {
    std::string error;
    auto host = test::makeGlTestHost(kWidth, kHeight, error);
    if (!host) return {};
    World world(*host, 1);
    auto* settings = world.createObject("settings")->addComponent<SceneRenderSettings>();
    settings->settings.fog = false;
    GameObject* camObj = world.createObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().setPosition({0, 1, -12});
    auto* cam = camObj->addComponent<Camera>();
    cam->backgroundColor = Color(float(kBackground[0]) / 255, float(kBackground[1]) / 255, float(kBackground[2]) / 255);
    cam->farClip = 200;
    build(world);
    std::array<Picture, 2> out;
    for (int trimmed = 0; trimmed < 2; ++trimmed) {
        settings->settings.wholeSprites = !trimmed;
        host->render(world);
        out[size_t(trimmed)] = {host->lastFrame(), host->renderStats().blendedPixels};
    }
    return out;
}

// Pixels of b more than one colour step from a's.
int pixelsMoved(const Picture& a, const Picture& b) {
    int moved = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
        int d = 0;
        for (size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(int(a.pixels[i + k]) - int(b.pixels[i + k])));
        moved += d > 1;
    }
    return moved;
}

ParticleSystem* puffs(World& w, const char* name, MaterialPtr m, float size, float speed, bool streak) {
    auto* ps = w.createObject(name)->addComponent<ParticleSystem>();
    ps->material = std::move(m);
    ps->startSpeed = speed;
    ps->emissionRate = 0;
    ps->boxSize = {10, 6, 6};
    ps->startSize = size;
    ps->streak = streak;
    ps->lifetime = 0.8f;
    ps->maxParticles = 64;
    return ps;
}

struct SceneCase {
    const char* name;
    std::function<void(World&)> build;
    double areaShare;  // the trimmed picture's blended area at most this share of the whole one's
};

class TrimmedScenes : public testing::TestWithParam<SceneCase> {};

// Drawn with the trimmed quads, a scene is the same picture over less blended area: the trimmed
// corners keep their texture coordinates. Within one colour step (the same texture coordinates
// interpolated from other corners), but for the odd pixel centre that lies within the
// rasteriser's 1/256 of a pixel of an edge the trimmed quad shares with the whole one (its
// corners snap to that grid elsewhere along the edge).
TEST_P(TrimmedScenes, SamePictureOverLessArea) {
    const SceneCase& c = GetParam();
    const std::array<Picture, 2> pictures = drawWholeAndTrimmed(c.build);
    const Picture &whole = pictures[0], &trimmed = pictures[1];
    if (whole.pixels.empty()) CC_MISSING("gl", "no OpenGL ES 3 context");
    ASSERT_EQ(whole.pixels.size(), trimmed.pixels.size());
    ASSERT_GT(whole.blendedPixels, 0);
    EXPECT_LE(trimmed.blendedPixels, whole.blendedPixels * c.areaShare);
    // the sprites show (they are not simply missing from both), and all but the odd pixel of them
    // is within a colour step
    int shown = 0;
    for (size_t i = 0; i + 3 < whole.pixels.size(); i += 4) shown += std::abs(int(whole.pixels[i]) - kBackground[0]) > 6;
    EXPECT_GT(shown, 300);
    EXPECT_LE(pixelsMoved(whole, trimmed), shown / 200);
}

MaterialPtr spriteMaterial(const char* name, BlendMode blend, std::shared_ptr<Texture> t) {
    MaterialPtr m = lowpoly::material(name, Color::white(), false, blend);
    m->mainTexture = std::move(t);
    return m;
}

// Thin bars falling at a slant, stretched along their motion, as the rain's.
void fallingStreaks(World& w) {
    ParticleSystem* ps = puffs(w, "rain", spriteMaterial("streak", BlendMode::Alpha, streakBar()), 3.2f, 20, true);
    ps->startColor = {0.72f, 0.78f, 0.9f, 0.8f};
    ps->transform().setEulerAngles({100, 0, 10});
    ps->emit(60);
    w.frame(1.0 / 60.0);
}

// Soft puffs of every age, and so every alpha from new to nearly gone.
void fadingPuffs(World& w) {
    ParticleSystem* ps = puffs(w, "puffs", carparts::softMaterial("puff", Color::white(), BlendMode::Alpha), 4, 0, false);
    for (int i = 0; i < 45; ++i) {
        ps->emit(1);
        w.frame(1.0 / 60.0);
    }
}

// Glows added over the view, and a lamp's pool on the ground, seen from above.
void glowsAndPool(World& w) {
    Transform& cam = w.findWithTag("MainCamera")->transform();
    cam.setPosition({0, 14, -10});
    cam.setEulerAngles({35, 0, 0});
    for (int i = 0; i < 6; ++i) {
        auto* b = w.createObject("glow")->addComponent<Billboard>();
        b->transform().setPosition({float(i) * 5 - 12, 4 + float(i % 2) * 4, 2 + float(i)});
        b->size = {12 + float(i), 12 + float(i)};
        b->color = {1, 0.8f, 0.5f, 0.9f};
    }
    auto* lamp = w.createObject("lamp")->addComponent<Light>();
    lamp->transform().setPosition({2, 6, 10});
    lamp->range = 30;
    lamp->groundPool = true;
    lamp->color = {1, 0.9f, 0.7f};
}

INSTANTIATE_TEST_SUITE_P(Scenes, TrimmedScenes,
                         testing::Values(SceneCase{"falling_streaks", fallingStreaks, 0.6}, SceneCase{"fading_puffs", fadingPuffs, 1.0},
                                         SceneCase{"glows_and_pool", glowsAndPool, 0.93}),
                         [](const testing::TestParamInfo<SceneCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cc
