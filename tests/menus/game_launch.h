#pragma once
// One launch of the real game, headless, on a data folder: the stores, the platform services, the
// game content and the start-up settlement exactly as the app sets them up, with touches on named
// interface objects scripted through the headless host. Destroying it ends the launch; a second
// GameLaunch on the same folder is the next launch.

#include <memory>
#include <string>

#include "persistence/save_game_manager.h"
#include "platform/audio/null_audio_device.h"
#include "platform/services/platform_services.h"
#include "platform/store/device_stores.h"
#include "support/test_world.h"

namespace cc::test {

class GameLaunch {
public:
    // scene empty: the game's first scene. systemLanguage: the device's, as the host reports it.
    explicit GameLaunch(const std::string& dataDir, const std::string& scene = {},
                        const std::string& systemLanguage = "Chinese");
    ~GameLaunch();

    void frames(int n);
    void seconds(double s);
    // Frames until the scene is current; false after `limit` seconds of game time.
    bool runUntilScene(const std::string& scene, double limit);
    // Presses and releases the touch on the named object's widget (two frames), at `at` across its
    // bounds (0..1 from the bottom left; the centre by default); false when there is no such active
    // object with a widget.
    bool tap(const std::string& objectName, Vec2 at = {0.5f, 0.5f});
    // Whether the named object is active in the scene.
    bool shown(const std::string& objectName) const;
    // Presses and releases a key (two frames).
    void press(Key key);
    std::string scene() const;

    HeadlessHost host;
    NullAudioDevice audio;
    DeviceStores stores;
    World world;
    std::unique_ptr<PlatformServices> services;

private:
    std::unique_ptr<ScopedSaveGameBinding> binding_;
};

// The process-wide state of a fresh process.
void resetProcessState();

}  // namespace cc::test
