#pragma once
// The real host: an SDL2 window with an OpenGL ES 3 context, input devices, the frame pacer and the
// platform odds and ends (URLs, screen sleep, device facts). Audio is the OpenAL backend's.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/host.h"
#include "platform/sdl/feed_tuner.h"
#include "platform/ui/ui_draw_list.h"

struct SDL_Window;

namespace cc {

class FramePacer;
class GlRenderer;
class SdlInput;
class UiRenderer;
struct RenderStats;

// What the frames drawn so far cost the renderer, summed (a run's summary divides by frames).
struct RenderTotals {
    int64_t frames = 0;
    int64_t sceneDrawCalls = 0, interfaceDrawCalls = 0;
    int64_t triangles = 0;
    double interfaceFilledScreens = 0;   // area the interface's quads covered, in screens
    double blendedFilledScreens = 0;     // area of the scene's blended quads (particles, glows, flares)
    int64_t fedFrames = 0;               // frames handed to a software rasteriser in pieces
    // Where the frames' time went on the main thread, in seconds summed: handing the scene and the
    // interface to GL, waiting for the rasteriser to finish them, and the swap.
    double sceneSubmitSeconds = 0, interfaceSubmitSeconds = 0, rasteriserWaitSeconds = 0, swapSeconds = 0;
};

struct SdlHostConfig {
    int width = 1280, height = 720;  // window size in pixels
    bool fullscreen = false;
    std::string title = "极速超车 Close Call";
    bool vsync = true;               // off: the pacer alone holds the frame rate
    bool keepLastFrame = false;      // read every frame back (for --screenshot and pixel tests)
    bool paced = true;               // false: endFrame never waits (benchmarks)
};

class SdlHost : public Host {
public:
    // nullptr, with error set, when SDL, the window or an OpenGL ES 3 context cannot be had.
    static std::unique_ptr<SdlHost> create(const SdlHostConfig& config, std::string& error);
    SdlHost(const SdlHost&) = delete;  // owns the window and the GL context
    SdlHost& operator=(const SdlHost&) = delete;
    ~SdlHost() override;

    void pollInput(InputState& input) override;
    void render(World& world) override;
    ScreenInfo screen() const override { return screen_; }
    double now() const override;
    void endFrame() override;
    double lastWaitSeconds() const override { return lastWait_; }
    bool saveScreenshot(const std::string& path) override;
    bool running() const override { return running_; }
    void setScreenSleepAllowed(bool allowed) override;
    void setTargetFrameRate(int fps) override;
    void setQualityLevel(int level) override { qualityLevel_ = level; }
    bool openUrl(std::string_view url) override;
    std::string deviceModel() const override;
    std::string operatingSystem() const override;
    std::string systemLanguage() const override;

    void setFullscreen(bool on);
    // Waits until the GPU has drawn everything submitted (benchmarks time whole frames with it).
    void finishGpu();
    bool fullscreen() const { return fullscreen_; }
    int qualityLevel() const { return qualityLevel_; }
    bool vsyncActive() const { return vsync_; }
    const RenderStats& renderStats() const;
    // On a software rasteriser each frame is fed to it in pieces when that pays (FeedTuner);
    // this holds it on or off instead.
    void setFeedsRasteriser(bool on);
    int interfaceDrawCalls() const;
    const RenderTotals& renderTotals() const { return totals_; }
    // The last frame read back (keepLastFrame): RGBA rows from the top; empty before the first.
    const std::vector<uint8_t>& lastFrame() const { return lastFrame_; }
    int lastFrameWidth() const { return lastFrameW_; }
    int lastFrameHeight() const { return lastFrameH_; }

private:
    explicit SdlHost(const SdlHostConfig& config);
    bool open(std::string& error);
    void refreshScreen();
    void readBack();

    SdlHostConfig config_;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool sdlStarted_ = false;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<UiRenderer> ui_;
    UiDrawList uiList_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<FramePacer> pacer_;
    ScreenInfo screen_;
    int windowW_ = 0, windowH_ = 0;
    bool running_ = true;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool backgrounded_ = false;     // what the game was last told
    bool pauseChangePending_ = false;
    int qualityLevel_ = 0;
    int sceneLoads_ = -1;
    double lastWait_ = 0;
    double lastPoll_ = -1;
    bool softwareRasteriser_ = false;
    int feedHeld_ = -1;             // -1: the tuner decides; else held off (0) or on (1)
    FeedTuner feedTuner_;
    double frameDoneAt_ = -1;       // when the last frame was shown and its tick waited for
    RenderTotals totals_;
    std::vector<uint8_t> lastFrame_;
    std::vector<uint8_t> rowScratch_;
    int lastFrameW_ = 0, lastFrameH_ = 0;
};

// nullptr, with error set, when no window can be opened.
std::unique_ptr<Host> createSdlHost(const SdlHostConfig& config, std::string& error);

// The user's preference folder for the game's progress (SDL_GetPrefPath), created if missing.
std::string defaultDataDir();

}  // namespace cc
