#pragma once
// The seam between the engine and the device. The SDL host and the headless host implement it;
// the game reaches it only through the World.

#include <string>
#include <string_view>

namespace cc {

class InputState;
class World;

struct ScreenInfo {
    int width = 1280;   // pixels
    int height = 720;   // pixels
    float dpi = 0;      // 0 when unknown
};

class Host {
public:
    virtual ~Host() = default;

    // Fills the input state for the frame about to run (events since the last frame).
    virtual void pollInput(InputState& input) = 0;
    // Draws the current scene and the interface layer. The headless host draws nothing.
    virtual void render(World&) {}
    virtual ScreenInfo screen() const = 0;
    // Real seconds on a monotonic clock (simulated by the headless host).
    virtual double now() const = 0;
    // Presents the frame and waits for the next 60 fps tick. lastWaitSeconds() tells how long of
    // that was waiting rather than work.
    virtual void endFrame() {}
    virtual double lastWaitSeconds() const { return 0; }
    // Writes the last rendered frame as a PNG; false when nothing was rendered.
    virtual bool saveScreenshot(const std::string&) { return false; }
    // False once the player closed the window.
    virtual bool running() const { return true; }

    virtual void setScreenSleepAllowed(bool) {}
    virtual void setTargetFrameRate(int) {}
    virtual void setQualityLevel(int) {}
    // Opens http, https and mailto addresses with the system's handler; false for anything else.
    virtual bool openUrl(std::string_view url) = 0;
    virtual std::string deviceModel() const { return "Desktop"; }
    virtual std::string operatingSystem() const { return "Linux"; }
    virtual std::string systemLanguage() const { return "Chinese"; }
    virtual bool headless() const { return false; }
    // False when no picture is ever made of the world (a headless run of the game): components
    // whose work only shows on screen (particles' motion, reflections) may skip it, as long as
    // they change nothing game logic reads (random draws included).
    virtual bool drawsPictures() const { return true; }
};

// True for the three address schemes the game may open.
bool isOpenableUrl(std::string_view url);

}  // namespace cc
