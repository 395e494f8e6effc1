#include "platform/sdl/sdl_host.h"

#include <SDL.h>

namespace cc {

std::unique_ptr<Host> createSdlHost(const SdlHostConfig&, std::string& error) {
    error = "the window host is not built yet; run with --headless";
    return nullptr;
}

std::string defaultDataDir() {
    char* p = SDL_GetPrefPath("CloseCall", "closecall");
    if (!p) return ".";
    std::string s(p);
    SDL_free(p);
    return s;
}

}  // namespace cc
