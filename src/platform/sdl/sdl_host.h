#pragma once
// The real host: an SDL2 window with OpenGL ES 3, input devices and OpenAL Soft audio.

#include <memory>
#include <string>

#include "platform/engine/host.h"

namespace cc {

struct SdlHostConfig {
    int width = 1280, height = 720;  // window size in pixels
    bool fullscreen = false;
    std::string title = "极速超车 Close Call";
};

// nullptr, with error set, when no window can be opened.
std::unique_ptr<Host> createSdlHost(const SdlHostConfig& config, std::string& error);

// The user's preference folder for the game's progress (SDL_GetPrefPath), created if missing.
std::string defaultDataDir();

}  // namespace cc
