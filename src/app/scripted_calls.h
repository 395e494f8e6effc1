#pragma once
// Scripted runs: the --call option's handler calls, run at the start of the frame each names, and
// the --tap option's touches, added to the real host's input of their frames.

#include <vector>

#include "app/command_line.h"
#include "platform/engine/host.h"

namespace cc {

class World;

// Stands in for the host towards the World, passing everything through and adding the taps.
class ScriptedInputHost : public Host {
public:
    ScriptedInputHost(Host& inner, std::vector<Options::Tap> taps) : inner_(inner), taps_(std::move(taps)) {}
    void attach(World& world) { world_ = &world; }

    void pollInput(InputState& input) override;
    void render(World& w) override { inner_.render(w); }
    ScreenInfo screen() const override { return inner_.screen(); }
    double now() const override { return inner_.now(); }
    void endFrame() override { inner_.endFrame(); }
    double lastWaitSeconds() const override { return inner_.lastWaitSeconds(); }
    bool saveScreenshot(const std::string& path) override { return inner_.saveScreenshot(path); }
    bool running() const override { return inner_.running(); }
    void setScreenSleepAllowed(bool a) override { inner_.setScreenSleepAllowed(a); }
    void setTargetFrameRate(int f) override { inner_.setTargetFrameRate(f); }
    void setQualityLevel(int q) override { inner_.setQualityLevel(q); }
    bool openUrl(std::string_view url) override { return inner_.openUrl(url); }
    std::string deviceModel() const override { return inner_.deviceModel(); }
    std::string operatingSystem() const override { return inner_.operatingSystem(); }
    std::string systemLanguage() const override { return inner_.systemLanguage(); }
    bool headless() const override { return inner_.headless(); }
    bool drawsPictures() const override { return inner_.drawsPictures(); }

private:
    Host& inner_;
    std::vector<Options::Tap> taps_;
    World* world_ = nullptr;
    int64_t polls_ = 0;  // the frame about to run is polls_ + 1
};

// Calls every handler due at the world's current frame. A missing object is reported on standard
// error once and skipped.
void runScriptedCalls(World& world, const std::vector<Options::Call>& calls);

}  // namespace cc
