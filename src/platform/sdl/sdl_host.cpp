#include "platform/sdl/sdl_host.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/platform_info.h"
#include "platform/sdl/png_image.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/gl_draw_profile.h"
#include "platform/sdl/ui_renderer.h"
#include "platform/ui/ui_system.h"

namespace cc {

namespace {

double performanceSeconds() {
    static const double freq = double(SDL_GetPerformanceFrequency());
    return double(SDL_GetPerformanceCounter()) / freq;
}

bool isSoftwareRasteriser(const std::string& renderer) {
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
           renderer.find("swrast") != std::string::npos || renderer.find("SwiftShader") != std::string::npos;
}

int displayOrientation(SDL_Window* w) {
    switch (SDL_GetDisplayOrientation(std::max(0, SDL_GetWindowDisplayIndex(w)))) {
        case SDL_ORIENTATION_LANDSCAPE: return 1;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return 2;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return 3;
        default: return 0;
    }
}

// Keeps the loaded GL driver mapped until the process ends. SDL unloads EGL at quit and Mesa then
// unloads its driver, whose few allocations kept until exit would be reported as leaks of an
// unknown module; kept mapped, they are attributed to the driver and suppressed below.
void pinGlDriverModules() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && *name &&
                (std::strstr(name, "/dri/") || std::strstr(name, "libgallium") || std::strstr(name, "libLLVM") ||
                 std::strstr(name, "libEGL_mesa") || std::strstr(name, "libglapi")))
                dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

// Memory that system libraries hold until the process exits (leak checking in the test build):
// Mesa's drivers, and D-Bus, which keeps its buffers once SDL has asked the session bus anything
// (it does whenever DISPLAY is set, even under the offscreen video driver).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:/dri/\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa\nleak:libglapi\nleak:libdrm\n"
           "leak:libdbus-1\n";
}

SdlHost::SdlHost(const SdlHostConfig& config) : config_(config) {}

std::unique_ptr<SdlHost> SdlHost::create(const SdlHostConfig& config, std::string& error) {
    std::unique_ptr<SdlHost> h(new SdlHost(config));
    if (!h->open(error)) return nullptr;
    return h;
}

bool SdlHost::open(std::string& error) {
    // EGL for OpenGL ES on every video driver (Wayland, offscreen, KMS) but X11, below.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");      // touches arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); // the back key reaches the game
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError();
        return false;
    }
    sdlStarted_ = true;
    // On X11, GLX when it offers OpenGL ES 3 (SDL falls back to EGL when it does not): Mesa's
    // software rasteriser presents through shared memory under GLX but sends every EGL frame over
    // the X connection, about 4 ms at 1280 × 720.
    if (const char* video = SDL_GetCurrentVideoDriver(); video && std::strcmp(video, "x11") == 0)
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "0");
    // Optional devices: a desktop without them still plays.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int w = std::max(config_.width, 160), h = std::max(config_.height, 120);
    window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_ && config_.fullscreen) {
        // Some drivers (offscreen among them) have no full screen; a window is better than nothing.
        window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   flags & ~Uint32(SDL_WINDOW_FULLSCREEN_DESKTOP));
    }
    if (!window_) {
        error = std::string("SDL could not open a window: ") + SDL_GetError();
        return false;
    }
    fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (!version || std::strncmp(version, "OpenGL ES ", 10) != 0 || version[10] < '3') {
        error = std::string("the OpenGL ES context is older than 3.0: ") + (version ? version : "unknown");
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // The offscreen and dummy drivers accept a swap interval but never wait for a display, and
    // neither does a software rasteriser presenting to X (it copies the picture into the window).
    const bool waitsForDisplay = driver != "offscreen" && driver != "dummy" &&
                                 !(driver == "x11" && isSoftwareRasteriser(rendererName ? rendererName : ""));
    vsync_ = config_.vsync && waitsForDisplay && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync_) SDL_GL_SetSwapInterval(0);

    pinGlDriverModules();
    renderer_ = GlRenderer::create(error);
    if (!renderer_) return false;
    softwareRasteriser_ = isSoftwareRasteriser(rendererName ? rendererName : "");
    renderer_->setFeedsRasteriser(softwareRasteriser_ && feedTuner_.feedNext());
    ui_ = std::make_unique<UiRenderer>(renderer_->textures(), error);
    if (!ui_->ok()) return false;
    input_ = std::make_unique<SdlInput>();
    pacer_ = std::make_unique<FramePacer>(performanceSeconds, preciseSleep);
    SDL_EnableScreenSaver();  // left to the system until the game says otherwise
    refreshScreen();
    renderer_->warmUpPrograms(screen_.width, screen_.height);
    ui_->warmUp(screen_.width, screen_.height);
    // Every program is linked by now: the shader compiler's own tables (Mesa's built-in functions,
    // about 6 MB resident) can go. A program linked later would only bring them back.
    glReleaseShaderCompiler();
    return true;
}

SdlHost::~SdlHost() {
    input_.reset();
    ui_.reset();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

void SdlHost::refreshScreen() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    SDL_GetWindowSize(window_, &windowW_, &windowH_);
    screen_.width = std::max(dw, 1);
    screen_.height = std::max(dh, 1);
    float ddpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    screen_.dpi = display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 ? ddpi : 0;
    if (windowW_ > 0 && dw > windowW_) screen_.dpi *= float(dw) / float(windowW_);
}

double SdlHost::now() const { return performanceSeconds(); }

void SdlHost::pollInput(InputState& input) {
    const double t = now();
    const float dt = lastPoll_ < 0 ? 0.0f : float(t - lastPoll_);
    lastPoll_ = t;
    input_->beginFrame(input);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: running_ = false; break;
            case SDL_APP_WILLENTERBACKGROUND: focused_ = false; break;
            case SDL_APP_DIDENTERFOREGROUND: focused_ = true; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
                    case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: refreshScreen(); break;
                    case SDL_WINDOWEVENT_CLOSE: running_ = false; break;
                    default: break;
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) setFullscreen(!fullscreen_);
                input_->handleEvent(e, input, screen_.width, screen_.height, windowW_, windowH_);
                break;
            default: input_->handleEvent(e, input, screen_.width, screen_.height, windowW_, windowH_); break;
        }
    }
    const bool background = !focused_ || minimised_;
    if (background != backgrounded_) {
        backgrounded_ = background;
        pauseChangePending_ = true;
        if (background) input_->releaseAll(input);
    }
    input_->endFrame(input, dt, displayOrientation(window_));
}

void SdlHost::render(World& world) {
    // The game hears about going to the background from the world it is drawing.
    if (pauseChangePending_) {
        pauseChangePending_ = false;
        world.applicationPaused(backgrounded_);
    }
    if (minimised_) return;
    if (world.scenes().sceneLoadCount() != sceneLoads_) {
        sceneLoads_ = world.scenes().sceneLoadCount();
        renderer_->sweep();
    }
    // The interface's list first: a wash it lays over the scene is drawn into the scene's pixels.
    // The interface layer goes on top; a scene without widgets has no UiSystem.
    UiSystem* ui = world.service<UiSystem>();
    if (ui) ui->buildDrawList(uiList_);
    else uiList_.clear();
    if (ui) uiList_.addSceneWash(ui_->foldScreenCovers(uiList_, screen_.width, screen_.height));
    renderer_->setSceneWash(uiList_.sceneWash);
    const double t0 = now();
    renderer_->render(world, screen_.width, screen_.height);
    const double t1 = now();
    totals_.sceneSubmitSeconds += t1 - t0;
    const double screenPixels = double(screen_.width) * double(screen_.height);
    if (ui) {
        GlDrawProfile* profile = GlDrawProfile::active();
        if (profile) profile->begin();
        ui_->render(uiList_, screen_.width, screen_.height);
        if (profile) profile->end("(interface)", "every draw", 0);
        totals_.interfaceSubmitSeconds += now() - t1;
        totals_.interfaceDrawCalls += ui_->drawCalls();
        totals_.interfaceFilledScreens += ui_->filledPixels() / screenPixels;
    }
    const RenderStats& rs = renderer_->stats();
    ++totals_.frames;
    totals_.sceneDrawCalls += rs.drawCalls;
    totals_.triangles += rs.triangles;
    totals_.blendedFilledScreens += rs.blendedPixels / screenPixels;
    if (rs.rasteriserHandovers > 0) ++totals_.fedFrames;
    if (config_.keepLastFrame) readBack();
}

void SdlHost::readBack() {
    const int w = screen_.width, h = screen_.height;
    lastFrame_.resize(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, lastFrame_.data());
    // GL reads from the bottom row; the picture keeps rows from the top.
    const size_t row = size_t(w) * 4;
    rowScratch_.resize(row);
    for (int y = 0; y < h / 2; ++y) {
        uint8_t* a = lastFrame_.data() + size_t(y) * row;
        uint8_t* b = lastFrame_.data() + size_t(h - 1 - y) * row;
        std::memcpy(rowScratch_.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, rowScratch_.data(), row);
    }
    for (size_t i = 3; i < lastFrame_.size(); i += 4) lastFrame_[i] = 255;  // the screen is opaque
    lastFrameW_ = w;
    lastFrameH_ = h;
}

void SdlHost::endFrame() {
    double present = 0;
    if (!minimised_) {
        // The rasteriser's work is the frame's: wait for it here, so that what the swap takes
        // beyond it is the display's wait alone (and, without vsync, the copy to the window).
        const double t0 = now();
        glFinish();
        const double t1 = now();
        SDL_GL_SwapWindow(window_);
        present = now() - t1;
        totals_.rasteriserWaitSeconds += t1 - t0;
        totals_.swapSeconds += present;
    }
    if (softwareRasteriser_ && feedHeld_ < 0 && !minimised_) {
        // The frame's work since the last one was shown, the wait for its tick left out.
        if (frameDoneAt_ >= 0) feedTuner_.finished(now() - frameDoneAt_);
        renderer_->setFeedsRasteriser(feedTuner_.feedNext());
    }
    lastWait_ = config_.paced ? pacer_->waitForNextTick(present, vsync_ && !minimised_) : 0;
    frameDoneAt_ = now();
}

void SdlHost::finishGpu() { glFinish(); }

bool SdlHost::saveScreenshot(const std::string& path) {
    if (lastFrame_.empty()) return false;
    return writePng(path, lastFrameW_, lastFrameH_, lastFrame_);
}

void SdlHost::setScreenSleepAllowed(bool allowed) {
    if (allowed) SDL_EnableScreenSaver();
    else SDL_DisableScreenSaver();
}

void SdlHost::setTargetFrameRate(int fps) { pacer_->setTargetFrameRate(fps); }

bool SdlHost::openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) return false;
    return SDL_OpenURL(std::string(url).c_str()) == 0;
}

std::string SdlHost::deviceModel() const { return deviceModelName(); }
std::string SdlHost::operatingSystem() const { return operatingSystemName(); }
std::string SdlHost::systemLanguage() const { return systemLanguageName(); }

void SdlHost::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
    refreshScreen();
}

const RenderStats& SdlHost::renderStats() const { return renderer_->stats(); }
void SdlHost::setFeedsRasteriser(bool on) {
    feedHeld_ = on ? 1 : 0;
    renderer_->setFeedsRasteriser(on);
}
int SdlHost::interfaceDrawCalls() const { return ui_->drawCalls(); }

std::unique_ptr<Host> createSdlHost(const SdlHostConfig& config, std::string& error) {
    return SdlHost::create(config, error);
}

std::string defaultDataDir() {
    char* p = SDL_GetPrefPath("CloseCall", "closecall");
    if (!p) return ".";
    std::string s(p);
    SDL_free(p);
    return s;
}

}  // namespace cc
