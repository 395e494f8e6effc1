#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/test_world.h"

namespace cc {
namespace {

// Game logic asks whether a car is on screen (the police chase's suspect); headless runs must answer
// as the window does.
TEST(HeadlessHost, MarksWhatTheMainCameraSees) {
    test::TestWorld tw;
    GameObject* cam = tw.world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>();
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    mesh->indices = {0, 1, 2};
    mesh->recalculateBounds();
    auto place = [&](Vec3 at) {
        GameObject* o = tw.world.createObject("car");
        o->transform().setPosition(at);
        return o->addComponent<MeshRenderer>(mesh, std::make_shared<Material>());
    };
    MeshRenderer* ahead = place({0, 0, 50});
    MeshRenderer* behind = place({0, 0, -50});
    tw.frames(1);
    EXPECT_TRUE(ahead->visible());
    EXPECT_FALSE(behind->visible());
    // Asked again after they changed places (the camera looks down +z), the answers follow.
    ahead->transform().setPosition({0, 0, -50});
    behind->transform().setPosition({0, 0, 50});
    tw.frames(1);
    EXPECT_FALSE(ahead->visible());
    EXPECT_TRUE(behind->visible());
    // A disabled renderer is not seen.
    behind->setEnabled(false);
    tw.frames(1);
    EXPECT_FALSE(behind->visible());
}

}  // namespace
}  // namespace cc
