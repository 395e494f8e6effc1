#pragma once
// The real mode-select scene "gamemode" in a headless world: save data on a temporary directory with
// a hand-set trusted clock, the game's content, and taps that go through the interface's hit
// testing like a finger would. The garage and the loading scene are the game's own, so a tap that
// leaves the screen really loads them.

#include <memory>
#include <string>

#include "modeselect/game_mode_object_names.h"
#include "persistence/save_game_manager.h"
#include "platform/store/manual_time_source.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings_store.h"
#include "platform/store/trusted_clock.h"
#include "support/test_world.h"

namespace cc {
class GameModeOSDManager;
class ShopManager;
}  // namespace cc

namespace cc::test {

// The sound cache the build tree's tests share (next to the test executables' folder), so the
// sounds are synthesised once for the whole suite, not once per test process.
std::string sharedSoundCache();

class ModeSelectScene {
public:
    // The garage handed over car carId (its ratings and number, as its play button does).
    explicit ModeSelectScene(int carId = 3);
    ~ModeSelectScene();

    // Loads "gamemode" and lets it start.
    void open();
    // Closes the stores and opens them again on the same directory (the next launch).
    void reopenStores();

    GameModeOSDManager& modes() const;
    ShopManager& shop() const;
    void tap(ModeObj o);
    void back();                        // the device's back key
    void settle() { tw.frames(50); }    // slides (0.4 s) and the button lock (0.75 s) are over
    bool shown(ModeObj o) const;        // active in the hierarchy
    bool enabled(ModeObj o) const;      // its button is enabled
    std::string text(ModeObj o) const;
    std::string scene() const;

    TempDir dir;
    ManualTimeSource time{DateTime::fromCivil(2026, 3, 1, 10), 8};
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<TrustedClock> clock;
    TestWorld tw;
    World& w = tw.world;

private:
    void bindStores();
    bool contentRegistered_ = false;
};

}  // namespace cc::test
