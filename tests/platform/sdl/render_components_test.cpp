// The device-neutral render components without a window: the registry they join, the main camera,
// the headless visibility pass, frustum and bounds arithmetic.

#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/toolkit/mesh_builder.h"
#include "platform/render/billboard.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_registry.h"
#include "platform/render/render_settings.h"
#include "platform/render/visibility.h"
#include "support/test_world.h"

namespace cc {
namespace {

std::shared_ptr<Mesh> unitBox() {
    MeshBuilder b;
    b.box({0, 0, 0}, {1, 1, 1});
    return b.build("box");
}

// Follows one object with two render components through disabling, deactivation and destruction,
// checking the registry's lists after each change.
TEST(RenderRegistry, ComponentsJoinWhileEnabledAndTheRegistryGoesWithThem) {
    test::TestWorld tw;
    World& w = tw.world;
    // Looking the registry up does not create it; it appears once a render component has joined.
    EXPECT_EQ(RenderRegistry::find(w), nullptr);
    GameObject* o = w.createObject("thing");
    auto* r = o->addComponent<MeshRenderer>(unitBox(), std::make_shared<Material>());
    auto* l = o->addComponent<Light>();
    RenderRegistry* reg = RenderRegistry::find(w);
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->meshRenderers, std::vector<MeshRenderer*>{r});
    EXPECT_EQ(reg->lights, std::vector<Light*>{l});
    r->setEnabled(false);
    EXPECT_TRUE(reg->meshRenderers.empty());
    // Enabled again before the object is deactivated, so the empty list that follows comes from
    // the object's state and not from the component's own switch.
    r->setEnabled(true);
    o->setActive(false);
    EXPECT_TRUE(reg->meshRenderers.empty());
    EXPECT_TRUE(reg->lights.empty());
    o->setActive(true);
    EXPECT_EQ(reg->meshRenderers.size(), 1u);
    w.destroy(o);
    // The lookup comes after a frame has run on the destroyed object. From here reg must not be
    // used, as the registry it pointed to is gone.
    tw.frames(1);
    EXPECT_EQ(RenderRegistry::find(w), nullptr) << "the last render component took the registry with it";
}

// The untagged camera is created first, so creation order alone would pick the wrong one. It
// becomes the main camera once the tagged object is inactive.
TEST(RenderRegistry, MainCameraIsTheTaggedOne) {
    test::TestWorld tw;
    auto* first = tw.world.createObject("a")->addComponent<Camera>();
    GameObject* tagged = tw.world.createObject("b");
    tagged->setTag("MainCamera");
    auto* main = tagged->addComponent<Camera>();
    EXPECT_EQ(RenderRegistry::find(tw.world)->mainCamera(), main);
    tagged->setActive(false);
    EXPECT_EQ(RenderRegistry::find(tw.world)->mainCamera(), first);
}

TEST(Visibility, HeadlessPassMarksWhatTheCameraSees) {
    test::TestWorld tw;
    World& w = tw.world;
    auto* cam = w.createObject("cam")->addComponent<Camera>();
    cam->transform().setPosition({0, 0, -10});
    struct Case {
        Vec3 at;
        bool seen;
    };
    // Seen from the camera at z = -10, looking along +z: 10 units ahead, 10 behind, far off to the
    // side, 910 ahead and 1210 ahead. The last two bracket the default far clip distance, so
    // changing that default can break them.
    const Case cases[] = {{{0, 0, 0}, true}, {{0, 0, -20}, false}, {{100, 0, 5}, false}, {{0, 0, 900}, true}, {{0, 0, 1200}, false}};
    std::vector<MeshRenderer*> rs;
    for (const Case& c : cases) {
        GameObject* o = w.createObject("r");
        o->transform().setPosition(c.at);
        // Pushed in the order of cases, since the check below pairs the two by index.
        rs.push_back(o->addComponent<MeshRenderer>(unitBox(), std::make_shared<Material>()));
    }
    GameObject* bo = w.createObject("glow");
    bo->transform().setPosition({0, 0, 5});
    auto* glow = bo->addComponent<Billboard>();
    updateVisibility(*RenderRegistry::find(w), *cam, 16.0f / 9.0f);
    for (size_t i = 0; i < rs.size(); ++i) EXPECT_EQ(rs[i]->visible(), cases[i].seen) << i;
    EXPECT_TRUE(glow->isVisible);
}

TEST(Camera, BadSettingsStillGiveAFiniteProjection) {
    test::TestWorld tw;
    auto* cam = tw.world.createObject("cam")->addComponent<Camera>();
    // In a plain perspective formula a zero angle and equal clip distances each divide by zero,
    // and NAN spreads through the matrix. The last row puts the near plane beyond the far one
    // under an angle past a full turn.
    const float bad[][3] = {{0, 0.3f, 1000}, {60, 0, 0}, {NAN, -1, 5}, {500, 10, 1}};
    for (const auto& b : bad) {
        cam->fieldOfView = b[0];
        cam->nearClip = b[1];
        cam->farClip = b[2];
        // The aspect ratio of 0 is a further bad input, the width to height of a window with no
        // width.
        const Mat4 p = cam->projectionMatrix(0);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_TRUE(std::isfinite(p[c][r])) << b[0] << " " << b[1] << " " << b[2];
    }
}

// The camera is left at the origin looking along +z, so boxes at positive z lie ahead of it and
// those at negative z behind.
TEST(Frustum, BoxesAndMovedBounds) {
    test::TestWorld tw;
    auto* cam = tw.world.createObject("cam")->addComponent<Camera>();
    const Frustum f = Frustum::fromViewProjection(viewProjection(*cam, 1));
    EXPECT_TRUE(f.intersectsBox({-1, -1, 10}, {1, 1, 12}));
    EXPECT_FALSE(f.intersectsBox({-1, -1, -12}, {1, 1, -10}));
    // The box's corners all lie far out to the sides, so a test that only looked for a corner
    // inside the view would wrongly reject it.
    EXPECT_TRUE(f.intersectsBox({-100, -1, 10}, {100, 1, 12})) << "a wide box across the view";
    Vec3 mn, mx;
    // The rotation applies first, then the move. A quarter turn about y swaps the x and z half
    // extents, so x spans 5 - 3 = 2 to 5 + 3 = 8, z spans -1 to 1, and y keeps its 2.
    const Mat4 m = glm::rotate(glm::translate(Mat4(1), Vec3(5, 0, 0)), glm::radians(90.0f), Vec3(0, 1, 0));
    transformBounds(m, {-1, -2, -3}, {1, 2, 3}, mn, mx);
    EXPECT_NEAR(mn.x, 2, 1e-5f);
    EXPECT_NEAR(mx.x, 8, 1e-5f);
    EXPECT_NEAR(mn.z, -1, 1e-5f);
    EXPECT_NEAR(mx.y, 2, 1e-5f);
}

// The world hands out the address of the component's own settings, not a copy, so the service has
// to be withdrawn when the component goes or callers would hold a dangling pointer.
TEST(SceneRenderSettings, PublishedWhileTheSceneLives) {
    test::TestWorld tw;
    GameObject* o = tw.world.createObject("settings");
    auto* s = o->addComponent<SceneRenderSettings>();
    EXPECT_EQ(tw.world.service<RenderSettings>(), &s->settings);
    tw.world.destroy(o);
    tw.frames(1);
    EXPECT_EQ(tw.world.service<RenderSettings>(), nullptr);
}

}  // namespace
}  // namespace cc
