// Pixels of small known scenes drawn by the OpenGL ES renderer into an offscreen window.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <cstdlib>

#include "content/toolkit/mesh_builder.h"
#include "content/toolkit/texture_painter.h"
#include "platform/engine/world.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/gl_test_host.h"
#include "platform/ui/ui_sprite.h"

namespace cc {
namespace {

using test::brightness;
using test::pixelAt;
using test::Rgb;

constexpr int kW = 160, kH = 120;

class RendererTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        host = test::makeGlTestHost(kW, kH, error);
        if (!host) CC_MISSING("gl", "no OpenGL ES 3 context: " << error);
        world = std::make_unique<World>(*host, 1);
        GameObject* root = world->createObject("settings");
        settings = &root->addComponent<SceneRenderSettings>()->settings;
        settings->fog = false;
        settings->ambientLight = Color(1, 1, 1);
        GameObject* camObj = world->createObject("Main Camera");
        camObj->setTag("MainCamera");
        camObj->transform().setPosition({0, 0, -10});
        camera = camObj->addComponent<Camera>();
        camera->backgroundColor = Color::black();
        camera->farClip = 100;
        camera->fieldOfView = 60;
    }
    void TearDown() override {
        world.reset();
        host.reset();
    }

    static MaterialPtr flat(Color c, BlendMode blend = BlendMode::Opaque, bool lit = false) {
        auto m = std::make_shared<Material>();
        m->color = c;
        m->blend = blend;
        m->lit = lit;
        return m;
    }
    // A square facing the camera (its front towards -z) centred at (x, y, z).
    MeshRenderer* square(Vec3 centre, float size, MaterialPtr m, const std::string& name = "square") {
        MeshBuilder b;
        const float h = size / 2;
        b.quad(centre + Vec3(-h, -h, 0), centre + Vec3(-h, h, 0), centre + Vec3(h, h, 0), centre + Vec3(h, -h, 0));
        GameObject* o = world->createObject(name);
        return o->addComponent<MeshRenderer>(b.build(name), std::move(m));
    }
    void frame() { world->frame(1.0 / 60.0); }
    // A particle system that emits only when told, each particle still where it was born and
    // living five seconds, of `size` and one additive colour.
    ParticleSystem* stillParticles(GameObject* o, float size, Color c) {
        auto* ps = o->addComponent<ParticleSystem>();
        ps->startSpeed = 0;
        ps->spread = 0;
        ps->boxSize = {0, 0, 0};
        ps->emissionRate = 0;
        ps->startSize = size;
        ps->lifetime = 5;
        ps->material = flat(c, BlendMode::Additive);
        return ps;
    }
    Rgb centre() const { return pixelAt(*host, kW / 2, kH / 2); }
    // A tint over the whole screen like the race's dirty lens: a blended sprite, or with
    // washesScene set, a wash the scene's shaders apply.
    UiSprite* dirtyLens() {
        auto* lens = world->createObject("lens")->addComponent<UiSprite>();
        lens->setSize({4000, 800});
        lens->setColor(Color(0.55f, 0.5f, 0.4f, 0.175f));
        return lens;
    }
    // The last frame's pixel where a point of the world is drawn.
    Rgb pixelOf(Vec3 p) const {
        const Vec3 s = camera->worldToScreenPoint(p, kW, kH);
        return pixelAt(*host, int(s.x), kH - 1 - int(s.y));
    }

    std::unique_ptr<SdlHost> host;
    std::unique_ptr<World> world;
    RenderSettings* settings = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RendererTest, ColouredQuadFillsTheCentreAndCullsWhatIsBehind) {
    MeshRenderer* front = square({0, 0, 0}, 4, flat(Color(1, 0, 0)));
    MeshRenderer* behind = square({0, 0, -30}, 4, flat(Color(0, 1, 0)), "behind");
    frame();
    const Rgb c = centre();
    EXPECT_GT(c.r, 240);
    EXPECT_LT(c.g + c.b, 10);
    const Rgb corner = pixelAt(*host, 2, 2);
    EXPECT_LT(brightness(corner), 10) << "the background shows around the quad";
    EXPECT_TRUE(front->isVisible);
    EXPECT_FALSE(behind->isVisible);
    EXPECT_EQ(host->renderStats().visibleRenderers, 1);
}

// A mesh only ever drawn lets its arrays go once the renderer has its own copy: it keeps drawing,
// where it is and where it moves, and keeps its counts and bounds for everything else that asks.
TEST_F(RendererTest, AMeshFreedAfterUploadStillDrawsAndKeepsItsCounts) {
    MeshRenderer* r = square({0, 0, 0}, 4, flat(Color(1, 0, 0)));
    Mesh& mesh = *r->mesh;
    mesh.freeAfterUpload = true;
    const Vec3 lo = mesh.boundsMin, hi = mesh.boundsMax;
    const size_t vertices = mesh.vertexCount();
    frame();
    EXPECT_GT(centre().r, 240);
    const int64_t triangles = host->renderStats().triangles;
    EXPECT_EQ(triangles, 2);
    EXPECT_TRUE(mesh.arraysReleased());
    EXPECT_TRUE(mesh.positions.empty() && mesh.indices.empty() && mesh.colors.empty());
    EXPECT_EQ(mesh.vertexCount(), vertices);
    EXPECT_EQ(mesh.triangleCount(), 2u);
    EXPECT_EQ(mesh.boundsMin, lo);
    EXPECT_EQ(mesh.boundsMax, hi);
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_GT(centre().r, 240) << "frame " << i + 2;
        EXPECT_EQ(host->renderStats().triangles, triangles);
    }
    r->transform().setPosition({6, 0, 0});  // out of the centre, still in view
    frame();
    EXPECT_LT(brightness(centre()), 10);
    EXPECT_TRUE(r->isVisible);
    r->transform().setPosition({0, 0, -30});  // behind the camera: culled by the bounds it kept
    frame();
    EXPECT_FALSE(r->isVisible);
    EXPECT_EQ(host->renderStats().triangles, 0);
}

TEST_F(RendererTest, BackFacesAreNotDrawnUnlessDoubleSided) {
    // Seen from behind: the camera turned round, looking at the quad's back from +z.
    camera->transform().setPosition({0, 0, 10});
    camera->transform().setRotation(eulerToQuat({0, 180, 0}));
    MaterialPtr m = flat(Color(0, 0, 1));
    square({0, 0, 0}, 4, m);
    frame();
    EXPECT_LT(brightness(centre()), 10);
    m->doubleSided = true;
    frame();
    EXPECT_GT(centre().b, 240);
}

TEST_F(RendererTest, FogColourAtTheFarPlane) {
    settings->fog = true;
    settings->fogStart = 10;
    settings->fogEnd = 60;
    settings->fogColor = Color(0.2f, 0.6f, 0.8f);
    square({0, 0, 85}, 200, flat(Color(1, 1, 1)));
    square({-3, 0, 0}, 1, flat(Color(1, 1, 1)), "near");  // before the fog starts: stays white
    frame();
    const Rgb c = centre();
    EXPECT_NEAR(c.r, 51, 3);
    EXPECT_NEAR(c.g, 153, 3);
    EXPECT_NEAR(c.b, 204, 3);
    const Rgb n = pixelOf({-3, 0, 0});
    EXPECT_GT(brightness(n), 740);
}

TEST_F(RendererTest, AdditiveSpriteBrightensWhatIsUnderIt) {
    square({0, 0, 0}, 8, flat(Color(0.3f, 0.3f, 0.3f)));
    frame();
    const int before = brightness(centre());
    GameObject* glowObj = world->createObject("glow");
    glowObj->transform().setPosition({0, 0, -1});
    auto* glow = glowObj->addComponent<Billboard>();
    glow->size = {2, 2};
    glow->color = Color(0.5f, 0.4f, 0.2f);
    glow->material = flat(Color::white(), BlendMode::Additive);
    frame();
    const Rgb c = centre();
    EXPECT_GT(brightness(c), before + 200);
    EXPECT_GT(c.r, c.b) << "the glow adds its own colour";
    EXPECT_NEAR(brightness(pixelAt(*host, kW / 2 + 30, kH / 2)), before, 6) << "away from the sprite nothing changes";
    EXPECT_TRUE(glow->isVisible);
}

TEST_F(RendererTest, AmbientAndLightsChangeEveryFrame) {
    settings->ambientLight = Color(0.1f, 0.1f, 0.1f);
    settings->sunIntensity = 0;
    MaterialPtr lit = flat(Color(1, 1, 1), BlendMode::Opaque, true);
    square({0, 0, 0}, 2, lit);  // small: the lights are evaluated at its corners
    frame();
    const int dark = brightness(centre());
    settings->ambientLight = Color(0.9f, 0.9f, 0.9f);  // the lightning flash
    frame();
    const int flash = brightness(centre());
    settings->ambientLight = Color(0.1f, 0.1f, 0.1f);
    GameObject* lamp = world->createObject("lamp");
    lamp->transform().setPosition({0, 0, -2});
    auto* point = lamp->addComponent<Light>();
    point->type = LightType::Point;
    point->color = Color(1, 0.2f, 0.2f);
    point->range = 10;
    point->intensity = 2;
    frame();
    const Rgb lamped = centre();
    EXPECT_LT(dark, 100);
    EXPECT_GT(flash, 600);
    EXPECT_GT(lamped.r, lamped.g + 60) << "the red point light colours the surface near it";
    EXPECT_EQ(host->renderStats().dynamicLights, 1);
}

TEST_F(RendererTest, EmissionBrightensAndTextureOffsetPicksTheFrame) {
    // A 2 × 1 sheet: left half red, right half green; the offset selects the right half.
    TexturePainter p(2, 1);
    p.blend(0, 0, Color(1, 0, 0));
    p.blend(1, 0, Color(0, 1, 0));
    MaterialPtr m = flat(Color(0.5f, 0.5f, 0.5f));
    m->mainTexture = p.build("sheet", false, false, false);
    m->textureScale = {0.5f, 1};
    m->textureOffset = {0.5f, 0};
    square({0, 0, 0}, 4, m);
    frame();
    const Rgb plain = centre();
    EXPECT_NEAR(plain.g, 128, 4);
    EXPECT_LT(plain.r, 5);
    m->setFloat("_EmissionFactor", 0.5f);
    frame();
    EXPECT_NEAR(centre().g, 191, 4);
}

TEST_F(RendererTest, AFarTexturedSquareShowsTheAverageOfItsTexels) {
    // Red and blue texels one by one: drawn a few pixels wide, the smallest levels of the mip
    // chain give their mix, where sampling the full image alone would pick red or blue.
    TexturePainter p(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) p.blend(x, y, (x + y) % 2 ? Color(1, 0, 0) : Color(0, 0, 1));
    MaterialPtr m = flat(Color::white());
    m->mainTexture = p.build("checker", true, true, true);
    square({0, 0, 60}, 1.5f, m);
    frame();
    const Rgb far = centre();
    EXPECT_NEAR(far.r, 128, 24);
    EXPECT_NEAR(far.b, 128, 24);
    EXPECT_LT(far.g, 8);
}

TEST_F(RendererTest, GroundPoolLightsTheRoadBelowALampAtNight) {
    settings->night = true;
    camera->transform().setPosition({0, 12, -12});
    camera->transform().setRotation(eulerToQuat({45, 0, 0}));
    MeshBuilder b;
    b.quad({-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20});  // facing up
    world->createObject("road")->addComponent<MeshRenderer>(b.build("road"), flat(Color(0.1f, 0.1f, 0.1f)));
    frame();
    auto under = [&] { return pixelOf({0, 0, 0}); };
    const int dark = brightness(under());
    GameObject* lamp = world->createObject("lamp");
    lamp->transform().setPosition({0, 4, 0});
    auto* l = lamp->addComponent<Light>();
    l->color = Color(1, 0.6f, 0.2f);
    l->range = 12;
    l->intensity = 1.5f;
    l->groundPool = true;
    frame();
    const test::Rgb lit = under();
    EXPECT_GT(brightness(lit), dark + 150);
    EXPECT_GT(lit.r, lit.b + 60);
    l->groundPool = false;
    frame();
    EXPECT_NEAR(brightness(under()), dark, 3) << "an unlit floor gets no light but the pool";
}

TEST_F(RendererTest, LensFlareFadesInWhileInView) {
    GameObject* o = world->createObject("flare");
    o->transform().setPosition({0, 0, 5});
    auto* flare = o->addComponent<LensFlare>();
    flare->size = 4;
    flare->fadeSpeed = 3;  // a third of a second to full
    std::vector<int> seen;
    for (int i = 0; i < 30; ++i) {
        frame();
        if (i % 10 == 0) seen.push_back(brightness(centre()));
    }
    EXPECT_LT(seen[0], seen[1]);
    EXPECT_GT(seen[2], 600);
    EXPECT_FLOAT_EQ(flare->visibility, 1);
    o->transform().setPosition({0, 0, -20});  // behind the camera: fades out
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(flare->visibility, 0);
}

TEST_F(RendererTest, ParticlesDrawAsBillboards) {
    GameObject* o = world->createObject("sparks");
    auto* ps = stillParticles(o, 3, Color(1, 1, 0));
    frame();
    EXPECT_LT(brightness(centre()), 10);
    ps->emit(1);
    frame();
    const Rgb c = centre();
    EXPECT_GT(c.r, 200);
    EXPECT_GT(c.g, 200);
    EXPECT_LT(c.b, 10);
    EXPECT_GE(host->renderStats().quads, 1);
}

// Of one mesh's opaque material slots the later go first (what content lays on the rest: lit
// windows, light painted into the ground), so the earlier slot under them is hidden by the depth
// test instead of shaded and then drawn over. Seen where two slots lie in one plane: the pixel
// keeps the slot drawn last, the first.
TEST_F(RendererTest, LaterMaterialSlotsOfAMeshGoFirst) {
    MeshBuilder b;
    const float h = 2;
    for (int slot = 0; slot < 3; ++slot) {
        b.beginSubmesh();
        b.quad({-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0});
    }
    GameObject* o = world->createObject("layers");
    auto* r = o->addComponent<MeshRenderer>(b.build("layers"), flat(Color(1, 0, 0)));
    r->materials.push_back(flat(Color(0, 1, 0)));
    r->materials.push_back(flat(Color(0, 0, 1)));
    frame();
    const Rgb c = centre();
    EXPECT_GT(c.r, 200);
    EXPECT_LT(c.g, 10);
    EXPECT_LT(c.b, 10);
}

// Particles out of the view (behind the camera, beside it) are not handed to GL; those in it are.
TEST_F(RendererTest, ParticlesOutOfViewAreLeftOut) {
    GameObject* o = world->createObject("rain");
    auto* ps = stillParticles(o, 1, Color(1, 1, 1));
    const Vec3 eye = camera->transform().position(), ahead = camera->transform().forward();
    for (const Vec3& at : {eye - ahead * 20.0f, eye + camera->transform().right() * 500.0f + ahead * 10.0f, eye + ahead * 10.0f}) {
        o->transform().setPosition(at);
        ps->emit(1);
    }
    frame();
    EXPECT_EQ(host->renderStats().quads, 1);  // only the one ahead
    EXPECT_GT(brightness(centre()), 200);
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// The dirty lens's wash, folded into the scene, looks as the screen-sized blended sprite over the
// scene did: over the background, an opaque quad, an alpha-blended quad and an additive glow.
TEST_F(RendererTest, SceneWashLooksLikeABlendedSpriteOverTheScene) {
    camera->backgroundColor = Color(0.1f, 0.3f, 0.6f);
    square({-2.5f, 0, 0}, 2, flat(Color(0.9f, 0.2f, 0.1f)), "opaque");
    square({0, 0, 0}, 2, flat(Color(0.2f, 0.8f, 0.3f)), "under");
    square({0, 0, -0.5f}, 2, flat(Color(1, 1, 1, 0.4f), BlendMode::Alpha), "glass");
    square({2.5f, 0, 0}, 2, flat(Color(0.3f, 0.3f, 0.3f)), "lamp");
    square({2.5f, 0, -0.5f}, 2, flat(Color(0.6f, 0.5f, 0.2f, 0.8f), BlendMode::Additive), "glow");
    UiSprite* lens = dirtyLens();
    const int xs[4] = {4, kW / 2 - 26, kW / 2, kW / 2 + 26};  // background, opaque, glass, glow
    Rgb quad[4], washed[4];
    for (int pass = 0; pass < 2; ++pass) {
        lens->washesScene = pass == 1;
        frame();
        for (int i = 0; i < 4; ++i) (pass ? washed : quad)[i] = pixelAt(*host, xs[i], kH / 2);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(washed[i].r, quad[i].r, 2) << i;
        EXPECT_NEAR(washed[i].g, quad[i].g, 2) << i;
        EXPECT_NEAR(washed[i].b, quad[i].b, 2) << i;
    }
    EXPECT_LT(host->interfaceDrawCalls(), 1) << "the wash is no quad of its own";
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// A lamp is worked out only for the draws within its range, fog only for draws reaching past its
// start; the draws left out look as they did with the work done.
TEST_F(RendererTest, LampsAndFogReachOnlyTheDrawsWithinTheirRange) {
    settings->ambientLight = Color(0.3f, 0.3f, 0.3f);
    settings->sunIntensity = 0;
    settings->fog = true;
    settings->fogStart = 25;
    settings->fogEnd = 200;
    settings->fogColor = Color(0.1f, 0.9f, 0.1f);
    MaterialPtr lit = flat(Color(1, 1, 1), BlendMode::Opaque, true);
    square({-2, 0, 0}, 1.5f, lit, "near lamp");
    square({2, 0, 0}, 1.5f, lit, "out of reach");
    square({0, 0, 60}, 6, lit, "in the fog");
    frame();
    const Rgb unlitFar = pixelOf({2, 0, 0});
    GameObject* lampObj = world->createObject("lamp");
    lampObj->transform().setPosition({-2, 0, -1});
    auto* lamp = lampObj->addComponent<Light>();
    lamp->type = LightType::Point;
    lamp->color = Color(1, 0.1f, 0.1f);
    lamp->range = 3.2f;  // short of the other squares
    lamp->intensity = 3;
    frame();
    const RenderStats& stats = host->renderStats();
    EXPECT_EQ(stats.dynamicLights, 1);
    EXPECT_EQ(stats.lampDraws, 1) << "the lamp reaches one square";
    EXPECT_EQ(stats.foggedDraws, 1) << "one square lies past the fog's start";
    const Rgb lamped = pixelOf({-2, 0, 0});
    const Rgb far = pixelOf({2, 0, 0});
    EXPECT_GT(lamped.r, lamped.g + 60);
    EXPECT_EQ(far.r, unlitFar.r);
    EXPECT_EQ(far.g, unlitFar.g);
    EXPECT_EQ(far.b, unlitFar.b);
    const Rgb fogged = pixelOf({0, 0, 60});
    EXPECT_GT(fogged.g, fogged.r + 20) << "the far square takes the fog's colour";
}

// A spot lights only what lies ahead of it: a draw wholly behind the lamp's plane (a car's body
// behind its own headlamp) takes no lamp program, though it lies within the lamp's range and its
// bounds touch the cone, and looks as it did without the lamp.
TEST_F(RendererTest, ASpotLeavesOutTheDrawsBehindIt) {
    settings->ambientLight = Color(0.3f, 0.3f, 0.3f);
    settings->sunIntensity = 0;
    MaterialPtr lit = flat(Color(1, 1, 1), BlendMode::Opaque, true);
    square({-2.5f, 0, 1}, 3, lit, "behind the lamp");
    square({2.5f, 0, 6}, 3, lit, "ahead of the lamp");
    frame();
    const Rgb unlitBehind = pixelOf({-2.5f, 0, 1});
    GameObject* lampObj = world->createObject("spot");
    lampObj->transform().setPosition({0, 0, 2});  // pointing along +z, away from the camera
    auto* lamp = lampObj->addComponent<Light>();
    lamp->type = LightType::Spot;
    lamp->spotAngle = 120;
    lamp->color = Color(1, 0.1f, 0.1f);
    lamp->range = 12;
    lamp->intensity = 3;
    frame();
    EXPECT_EQ(host->renderStats().dynamicLights, 1);
    EXPECT_EQ(host->renderStats().lampDraws, 1) << "only the square ahead takes the lamp";
    const Rgb ahead = pixelOf({2.5f, 0, 6});
    EXPECT_GT(ahead.r, ahead.g + 60) << "lit by the spot";
    const Rgb behind = pixelOf({-2.5f, 0, 1});
    EXPECT_EQ(behind.r, unlitBehind.r);
    EXPECT_EQ(behind.g, unlitBehind.g);
    EXPECT_EQ(behind.b, unlitBehind.b);
}

// A lamp's light reaches textured draws past the fog's start whether or not their material takes
// the fog: one that does not stays clear of it.
TEST_F(RendererTest, LampLitTexturedDrawsTakeTheFogOnlyWhereTheirMaterialDoes) {
    settings->ambientLight = Color(0.2f, 0.2f, 0.2f);
    settings->sunIntensity = 0;
    settings->fog = true;
    settings->fogStart = 5;
    settings->fogEnd = 30;
    settings->fogColor = Color(0.1f, 0.9f, 0.1f);
    const auto texturedLit = [](bool fog) {
        MaterialPtr m = flat(Color(1, 1, 1), BlendMode::Opaque, true);
        m->mainTexture = std::make_shared<Texture>("white", 2, 2);
        m->fog = fog;
        return m;
    };
    square({-2, 0, 10}, 3, texturedLit(true), "fogged");
    square({2, 0, 10}, 3, texturedLit(false), "clear");
    GameObject* lampObj = world->createObject("lamp");
    lampObj->transform().setPosition({0, 0, 8});
    auto* lamp = lampObj->addComponent<Light>();
    lamp->type = LightType::Point;
    lamp->color = Color(1, 0.1f, 0.1f);
    lamp->range = 8;
    lamp->intensity = 3;
    frame();
    EXPECT_EQ(host->renderStats().lampDraws, 2);
    const Rgb fogged = pixelOf({-2, 0, 10}), clear = pixelOf({2, 0, 10});
    EXPECT_GT(fogged.g, clear.g + 40) << "the fog's green over the fogged square";
    EXPECT_GT(clear.r, clear.g + 60) << "the lamp's red on the square without fog";
    EXPECT_GT(clear.r, 150) << "lit by the lamp";
}

// Copies of one transparent mesh and material one behind the other are one instanced draw, and
// they still blend over each other back to front.
TEST_F(RendererTest, CopiesOfATransparentMeshShareOneDraw) {
    MeshBuilder b;
    b.quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0});
    auto mesh = b.build("shadow");
    MaterialPtr shade = flat(Color(0, 0, 0, 0.5f), BlendMode::Alpha);
    square({0, 0, 1}, 6, flat(Color(1, 1, 1)), "ground");
    for (int i = 0; i < 3; ++i) {
        GameObject* o = world->createObject("copy");
        o->transform().setPosition({0, 0, -0.2f * float(i)});
        o->addComponent<MeshRenderer>(mesh, shade);
    }
    frame();
    EXPECT_EQ(host->renderStats().drawCalls, 2) << "the ground and the three copies";
    EXPECT_NEAR(centre().r, 32, 2) << "three halvings of white";
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// A solid quad over the whole screen (a fade, a dimmer) is not drawn: the scene and the items
// beneath it take it as a wash, and the picture is what blending it over them gives.
TEST_F(RendererTest, ScreenCoverIsAWashOverWhatLiesBeneath) {
    const Color bg(0.2f, 0.4f, 0.6f), under(1, 0.2f, 0.1f, 0.5f), cover(0, 0, 0.3f, 0.6f), above(0.1f, 1, 0.1f, 0.8f);
    camera->backgroundColor = bg;
    const auto sprite = [&](const char* name, Vec2 size, Color c) {
        auto* s = world->createObject(name)->addComponent<UiSprite>();
        s->setSize(size);
        s->setColor(c);
        return s;
    };
    sprite("under", {500, 500}, under);
    sprite("cover", {4000, 800}, cover);
    sprite("above", {160, 160}, above);
    frame();
    const auto over = [](Vec3 dst, const Color& c) { return dst * (1 - c.a) + Vec3(c.r, c.g, c.b) * c.a; };
    const Vec3 outside = over(Vec3(bg.r, bg.g, bg.b), cover);
    const Vec3 beneath = over(over(Vec3(bg.r, bg.g, bg.b), under), cover);
    const Vec3 top = over(beneath, above);
    const struct {
        int x;
        Vec3 expected;
    } cases[] = {{4, outside}, {kW / 2 + 25, beneath}, {kW / 2, top}};
    for (const auto& c : cases) {
        const Rgb p = pixelAt(*host, c.x, kH / 2);
        EXPECT_NEAR(p.r, c.expected.x * 255, 3) << c.x;
        EXPECT_NEAR(p.g, c.expected.y * 255, 3) << c.x;
        EXPECT_NEAR(p.b, c.expected.z * 255, 3) << c.x;
    }
    EXPECT_LT(host->renderTotals().interfaceFilledScreens, 0.9) << "the cover is not drawn as a quad";
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

// A draw no lamp reaches takes each triangle's colour from one corner, which is right for the
// content's faceted meshes only: a mesh whose corners differ in colour keeps its gradient.
TEST_F(RendererTest, AMeshWhoseCornersDifferKeepsItsGradient) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "gradient";
    mesh->positions = {{-3, -2, 0}, {-3, 2, 0}, {3, 2, 0}, {3, -2, 0}};
    mesh->normals.assign(4, Vec3(0, 0, -1));
    mesh->colors = {Color(1, 0, 0), Color(1, 0, 0), Color(0, 0, 1), Color(0, 0, 1)};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    mesh->recalculateBounds();
    world->createObject("gradient")->addComponent<MeshRenderer>(mesh, flat(Color(1, 1, 1)));
    frame();
    const Rgb left = pixelOf({-2.5f, 0, 0}), right = pixelOf({2.5f, 0, 0}), mid = centre();
    EXPECT_GT(left.r, left.b + 150);
    EXPECT_GT(right.b, right.r + 150);
    EXPECT_NEAR(mid.r, 128, 20) << "half way between the corners' colours";
    EXPECT_NEAR(mid.b, 128, 20);
}

// The wash over fogged, untextured colours brighter than the screen can show (a sunlit or glowing
// surface) looks as a blended sprite over the finished picture would: held to full brightness
// after the fog, then washed.
TEST_F(RendererTest, WashOverFoggedBrightColoursLooksLikeASpriteOverThePicture) {
    settings->fog = true;
    settings->fogStart = 5;
    settings->fogEnd = 25;
    settings->fogColor = Color(0.5f, 0.6f, 0.7f);
    MaterialPtr bright = flat(Color(0.9f, 0.8f, 0.3f));
    bright->setFloat("_EmissionFactor", 1.2f);
    bright->lit = true;
    square({-2.5f, 0, 5}, 2, bright, "bright in the fog");
    square({2.5f, 0, 5}, 2, flat(Color(0.2f, 0.3f, 0.4f)), "dim in the fog");
    UiSprite* lens = dirtyLens();
    Rgb sprite[2], washed[2];
    for (int pass = 0; pass < 2; ++pass) {
        lens->washesScene = pass == 1;
        frame();
        (pass ? washed : sprite)[0] = pixelOf({-2.5f, 0, 5});
        (pass ? washed : sprite)[1] = pixelOf({2.5f, 0, 5});
    }
    EXPECT_EQ(host->renderStats().foggedDraws, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(washed[i].r, sprite[i].r, 2) << i;
        EXPECT_NEAR(washed[i].g, sprite[i].g, 2) << i;
        EXPECT_NEAR(washed[i].b, sprite[i].b, 2) << i;
    }
}

// A software rasteriser is handed the frame in pieces while it is drawn, so that it fills what is
// binned while the rest is submitted: the picture is the one drawn whole.
TEST_F(RendererTest, AFrameHandedToTheRasteriserInPiecesLooksAsOneDrawnWhole) {
    // Three overlapping grids of 1600 triangles each, nearer ones first, and a glow over them.
    for (int k = 0; k < 3; ++k) {
        MeshBuilder b;
        const float z = float(k) * 2, x0 = -4 + float(k) * 1.5f, y0 = -3 + float(k);
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 20; ++j) {
                const Vec3 c(x0 + float(i) * 0.12f, y0 + float(j) * 0.12f, z);
                b.setColor(Color(float(i) / 40, float(j) / 20, float(k) / 3));
                b.quad(c, c + Vec3(0, 0.12f, 0), c + Vec3(0.12f, 0.12f, 0), c + Vec3(0.12f, 0, 0));
            }
        const std::string name = "grid" + std::to_string(k);
        world->createObject(name)->addComponent<MeshRenderer>(b.build(name), flat(Color(1, 1, 1)));
    }
    square({0.5f, 0.5f, -1}, 3, flat(Color(0.3f, 0.2f, 0.1f), BlendMode::Additive), "glow");
    std::vector<uint8_t> pieces, whole;
    for (int pass = 0; pass < 2; ++pass) {
        host->setFeedsRasteriser(pass == 0);
        frame();
        if (pass == 0) EXPECT_GE(host->renderStats().rasteriserHandovers, 4) << "each grid, and each pass's end";
        else EXPECT_EQ(host->renderStats().rasteriserHandovers, 0);
        (pass ? whole : pieces) = host->lastFrame();
    }
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(pieces, whole);
    EXPECT_GT(brightness(centre()), 100) << "the grids are drawn";
}

}  // namespace
}  // namespace cc
