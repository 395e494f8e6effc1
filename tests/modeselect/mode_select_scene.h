#pragma once
// The real mode-select scene "gamemode" in a headless world: save data on a temporary directory with
// a hand-set trusted clock, the game's content, and taps that go through the interface's hit
// testing like a finger would. The garage and the loading scene are the game's own, so a tap that
// leaves the screen really loads them.

#include <memory>
#include <string>

#include "modeselect/game_mode_object_names.h"
#include "support/test_save_stores.h"
#include "support/test_world.h"

namespace cc {
class GameModeOSDManager;
class ShopManager;
}  // namespace cc

namespace cc::test {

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
    void tap(const std::string& name);  // a location card's object (location_offers.h names them)
    void back();                        // the device's back key
    void settle() { tw.frames(50); }    // slides (0.4 s) and the button lock (0.75 s) are over
    bool shown(ModeObj o) const;        // active in the hierarchy
    bool shown(const std::string& name) const;
    bool enabled(ModeObj o) const;      // its button is enabled
    std::string text(ModeObj o) const;
    std::string scene() const;

    TempDir dir;
    TestSaveStores stores{DateTime::fromCivil(2026, 3, 1, 10)};
    ManualTimeSource& time = stores.time;
    std::unique_ptr<PreferenceStore>& prefs = stores.prefs;
    std::unique_ptr<SettingsStore>& settings = stores.settings;
    std::unique_ptr<TrustedClock>& clock = stores.clock;
    TestWorld tw;
    World& w = tw.world;

private:
    bool contentRegistered_ = false;
};

}  // namespace cc::test
