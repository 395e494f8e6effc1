#pragma once
// The run's host as the game sees it: the real host (window or headless) with a script played
// into its input, the run's input recorded, and the bot's keys pressed last. Each frame's input:
//   device events → script events of the frame → recorded → the bot.
// Going to the background and coming back (from the device or the script) are recorded by a
// listener on a persistent object; a script's background and resume reach the game at the same
// point of the frame as the window host's (before drawing).

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/host.h"
#include "tools/script/input_recorder.h"
#include "tools/script/script_player.h"

namespace cc {

class World;

class ScriptedHost : public Host {
public:
    explicit ScriptedHost(Host& inner) : inner_(&inner) {}  // inner outlives this

    // Before the first frame; the world must have been made on this host.
    void attach(World& world);
    void play(const InputScript& script) { player_ = ScriptPlayer(script.events); }
    void record(ScriptHeader header);
    void setBot(std::function<void(InputState&)> bot) { bot_ = std::move(bot); }

    // The real seconds the next frame lasts: the script's when it gives one, else `measured`
    // (recorded when it is not the headless tick).
    double frameDelta(double measured);
    // The script's end has been played.
    bool scriptEnded() const { return ended_; }
    bool recording() const { return recording_; }
    // The recording so far, closed with an "end" at the last frame run.
    InputScript recordingScript() const;


    // Host
    void pollInput(InputState& input) override;
    void render(World& world) override;
    ScreenInfo screen() const override { return inner_->screen(); }
    double now() const override { return inner_->now(); }
    void endFrame() override { inner_->endFrame(); }
    double lastWaitSeconds() const override { return inner_->lastWaitSeconds(); }
    bool saveScreenshot(const std::string& path) override { return inner_->saveScreenshot(path); }
    bool running() const override { return inner_->running(); }
    void setScreenSleepAllowed(bool a) override { inner_->setScreenSleepAllowed(a); }
    void setTargetFrameRate(int fps) override { inner_->setTargetFrameRate(fps); }
    void setQualityLevel(int level) override { inner_->setQualityLevel(level); }
    bool openUrl(std::string_view url) override { return inner_->openUrl(url); }
    std::string deviceModel() const override { return inner_->deviceModel(); }
    std::string operatingSystem() const override { return inner_->operatingSystem(); }
    std::string systemLanguage() const override { return inner_->systemLanguage(); }
    bool headless() const override { return inner_->headless(); }
    bool drawsPictures() const override { return inner_->drawsPictures(); }

    // The listener's report: the game was told the application paused or resumed.
    void applicationPaused(bool paused);

private:
    int64_t frameNumber() const;  // of the frame being run (the first is 1)

    Host* inner_;
    World* world_ = nullptr;
    ScriptPlayer player_;
    InputRecorder recorder_;
    ScriptHeader header_;
    std::function<void(InputState&)> bot_;
    std::optional<bool> pendingBackground_;
    bool recording_ = false;
    bool ended_ = false;
};

}  // namespace cc
