// The sandbox scene drawn for real: its button switches it to night, where the lamp still shines.

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <SDL.h>

#include "content/scenes/sandbox_scene.h"
#include "platform/engine/world.h"
#include "platform/render/render_settings.h"
#include "platform/sdl/gl_test_host.h"
#include "platform/sdl/sdl_host.h"

namespace cc {
namespace {

using test::brightness;
using test::pixelAt;

TEST(SandboxRender, NightButtonDarkensTheSceneButTheLampGlows) {
    std::string error;
    auto host = test::makeGlTestHost(320, 180, error);
    if (!host) CC_MISSING("gl", "no OpenGL ES 3 context: " << error);
    World world(*host, 1);
    registerSandboxScene(world);
    world.scenes().loadScene("sandbox");
    world.scenes().applyPendingLoad(world);
    for (int i = 0; i < 5; ++i) world.frame(1.0 / 60.0);
    const int skyByDay = brightness(pixelAt(*host, 160, 40));
    // The button sits at (520, -320) interface units: 4.27 units per pixel on a 180-pixel screen.
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 160 + int(520 / (768.0f / 180));
        e.button.y = 90 + int(320 / (768.0f / 180));
        SDL_PushEvent(&e);
        world.frame(1.0 / 60.0);
    }
    world.frame(1.0 / 60.0);
    ASSERT_NE(world.service<RenderSettings>(), nullptr);
    EXPECT_TRUE(world.service<RenderSettings>()->night);
    EXPECT_LT(brightness(pixelAt(*host, 160, 40)), skyByDay / 4);
    // The lamp's glow, up and to the left, stays bright.
    int brightest = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 80; ++x) brightest = std::max(brightest, brightness(pixelAt(*host, x, y)));
    EXPECT_GT(brightest, 450);
}

}  // namespace
}  // namespace cc
