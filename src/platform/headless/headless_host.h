#pragma once
// The test host: no window, no sound device, a simulated clock. Scripted input is applied at the
// start of the frame it is scheduled for; opened addresses are recorded instead of opened.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/host.h"

namespace cc {

class HeadlessHost : public Host {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessHost(ScreenInfo screen = {}) : screen_(screen) {}

    // Runs fn on the input state at the start of frame number `frame` (the first frame is 1); an
    // entry for a frame already begun runs at the start of the next.
    void scheduleInput(int64_t frame, std::function<void(InputState&)> fn);
    // Runs fn on the input state at the start of every frame (the bot, long scripts).
    void setInputDriver(std::function<void(InputState&)> fn) { driver_ = std::move(fn); }

    void pollInput(InputState& input) override;
    // Draws nothing, but marks what the main camera sees, as the window host does while drawing.
    void render(World& world) override;
    ScreenInfo screen() const override { return screen_; }
    double now() const override { return double(frame_) * kFrameSeconds; }
    void setScreen(ScreenInfo s) { screen_ = s; }
    bool openUrl(std::string_view url) override;
    bool headless() const override { return true; }
    bool drawsPictures() const override { return pictures; }
    void setScreenSleepAllowed(bool allowed) override { screenSleepAllowed = allowed; }
    void setTargetFrameRate(int fps) override { targetFrameRate = fps; }
    std::string systemLanguage() const override { return language; }

    std::vector<std::string> openedUrls;
    bool screenSleepAllowed = true;
    int targetFrameRate = 60;
    std::string language = "Chinese";
    // Tests look at what would be drawn, so it is worked out unless this is switched off (the
    // game's --headless runs, which nobody sees).
    bool pictures = true;

private:
    struct Scheduled {
        int64_t frame;
        std::function<void(InputState&)> fn;
    };
    ScreenInfo screen_;
    std::vector<Scheduled> scheduled_;  // by frame
    std::vector<Scheduled> running_;    // this frame's entries while they run
    std::function<void(InputState&)> driver_;
    int64_t frame_ = 0;
};

}  // namespace cc
