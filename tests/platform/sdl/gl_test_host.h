#pragma once
// A small offscreen window for renderer tests. Without an OpenGL ES 3 context (a machine without
// Mesa) the tests fail, unless CC_TEST_ALLOW_MISSING=gl says such a machine may skip them.

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/sdl/sdl_host.h"

namespace cc::test {

struct Rgb {
    int r, g, b;
};

inline std::unique_ptr<SdlHost> makeGlTestHost(int w, int h, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LP_NUM_THREADS", "2", 0);
    // No shader cache thread: it is stopped at exit, racing the leak checker's look at the threads.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    SdlHostConfig cfg;
    cfg.width = w;
    cfg.height = h;
    cfg.vsync = false;
    cfg.keepLastFrame = true;
    cfg.title = "closecall test";
    return SdlHost::create(cfg, error);
}

// Pixel of the last frame, x from the left, y from the top.
inline Rgb pixelAt(const SdlHost& host, int x, int y) {
    const auto& f = host.lastFrame();
    const size_t i = (size_t(y) * size_t(host.lastFrameWidth()) + size_t(x)) * 4;
    if (i + 3 >= f.size()) return {-1, -1, -1};
    return {f[i], f[i + 1], f[i + 2]};
}

inline int brightness(Rgb c) { return c.r + c.g + c.b; }

}  // namespace cc::test
