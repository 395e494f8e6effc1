// Particles drawn only where their texture still shows: the fringe measured from a texture, and
// the pixels of a soft puff drawn with it against the whole quad.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content/cars/car_parts.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/particle_fringe.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/gl_test_host.h"

namespace cc {
namespace {

constexpr float kFringeFaintest = 0.06f;

Texture uniformTexture(int size, uint8_t alpha) {
    Texture t("filled", size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t.at(x, y)[3] = alpha;
    return t;
}

// The share of the half-size at which a texel lies, to its outer edge along either axis.
float texelOuterReach(const Texture& t, int x, int y) {
    const float hw = float(t.width) * 0.5f, hh = float(t.height) * 0.5f;
    return std::max((std::abs(float(x) + 0.5f - hw) + 0.5f) / hw, (std::abs(float(y) + 0.5f - hh) + 0.5f) / hh);
}

// On the sprays' own soft spot: every texel left outside the drawn middle is fainter than
// `faintest` at the particle's alpha, the middle shrinks as the particle fades, a particle too
// faint to show is not drawn at all, and even an opaque puff leaves out the spot's clear corners.
TEST(ParticleFringe, LeavesOutOnlyTexelsThatDoNotShow) {
    const Texture& spot = *carparts::softSpot();
    const auto f = ParticleFringe::of(spot, kFringeFaintest);
    float last = 0;
    for (int i = 0; i < ParticleFringe::kSteps; ++i) {
        const float alpha = float(i + 1) / float(ParticleFringe::kSteps);
        const float share = f->at(alpha);
        EXPECT_GE(share, last) << "alpha " << alpha;
        last = share;
        for (int y = 0; y < spot.height; ++y)
            for (int x = 0; x < spot.width; ++x)
                if (texelOuterReach(spot, x, y) > share + 1e-4f) {
                    ASSERT_LT(float(spot.at(x, y)[3]) / 255.0f * alpha, kFringeFaintest) << "alpha " << alpha << " texel " << x << "," << y;
                }
    }
    EXPECT_LT(f->at(1), 0.95f);
    EXPECT_GT(f->at(1), 0.6f);
    EXPECT_EQ(f->at(0.01f), 0.0f);
    EXPECT_EQ(f->at(0), 0.0f);
}

struct PlainCase {
    const char* name;
    uint8_t alpha;
    float share;
};

class PlainTextures : public testing::TestWithParam<PlainCase> {};

// A texture that shows to its edges is drawn whole; one that never shows, not at all.
TEST_P(PlainTextures, DrawWholeOrNothing) {
    const PlainCase& c = GetParam();
    const Texture t = uniformTexture(16, c.alpha);
    const auto f = ParticleFringe::of(t, kFringeFaintest);
    for (float alpha : {0.25f, 0.5f, 1.0f}) EXPECT_EQ(f->at(alpha), c.share) << alpha;
    const Texture empty;
    EXPECT_EQ(ParticleFringe::of(empty, kFringeFaintest)->at(0.5f), 1.0f) << "an unknown texture is drawn whole";
}

INSTANTIATE_TEST_SUITE_P(Textures, PlainTextures,
                         testing::Values(PlainCase{"opaque", 255, 1}, PlainCase{"clear", 0, 0}),
                         [](const testing::TestParamInfo<PlainCase>& i) { return std::string(i.param.name); });

// Puffs of the soft spot over a grey road, drawn with the fringe and without: the same picture
// within `faintest` of the way from the road to white, over a smaller blended area.
TEST(ParticleFringeDrawing, LooksLikeTheWholeQuadOverLessArea) {
    constexpr int kWidth = 160, kHeight = 120;
    std::string error;
    auto host = test::makeGlTestHost(kWidth, kHeight, error);
    if (!host) CC_MISSING("gl", "no OpenGL ES 3 context: " << error);
    World world(*host, 1);
    world.createObject("settings")->addComponent<SceneRenderSettings>()->settings.fog = false;
    GameObject* camObj = world.createObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->transform().setPosition({0, 0, -10});
    auto* cam = camObj->addComponent<Camera>();
    cam->backgroundColor = Color(0.4f, 0.42f, 0.46f);
    cam->farClip = 100;
    auto* ps = world.createObject("puffs")->addComponent<ParticleSystem>();
    ps->material = carparts::softMaterial("puff", Color::white(), BlendMode::Alpha);
    ps->startSpeed = 0;
    ps->emissionRate = 0;
    ps->boxSize = {6, 4, 0};
    ps->startSize = 4;
    ps->lifetime = 0.8f;
    ps->maxParticles = 64;
    // one puff a frame: their ages, and so their alphas, spread from new to nearly gone
    for (int i = 0; i < 45; ++i) {
        ps->emit(1);
        world.frame(1.0 / 60.0);
    }
    ASSERT_GE(ps->particles().size(), 40u);
    std::vector<uint8_t> whole, trimmed;
    double wholeArea = 0, trimmedArea = 0;
    for (int pass = 0; pass < 2; ++pass) {
        ps->fringe = pass ? ParticleFringe::of(*carparts::softSpot(), kFringeFaintest) : nullptr;
        host->render(world);
        (pass ? trimmed : whole) = host->lastFrame();
        (pass ? trimmedArea : wholeArea) = host->renderStats().blendedPixels;
    }
    ASSERT_EQ(whole.size(), trimmed.size());
    int worst = 0;
    for (size_t i = 0; i < whole.size(); ++i) worst = std::max(worst, std::abs(int(whole[i]) - int(trimmed[i])));
    // 40 overlapping puffs: each left-out pixel moves the picture less than `faintest` of ~150 levels
    EXPECT_LE(worst, 12);
    EXPECT_LT(trimmedArea, wholeArea * 0.8);
}

}  // namespace
}  // namespace cc
