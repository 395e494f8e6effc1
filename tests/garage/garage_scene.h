#pragma once
// The real garage scene "carselect_new" in a headless world: save data on a temporary directory
// with a hand-set clock, the game's content, and taps that go through the interface's hit testing
// like a finger would.

#include <memory>
#include <string>

#include "garage/car_select_object_names.h"
#include "support/test_save_stores.h"
#include "support/test_world.h"

namespace cc {
class CarProperties;
class CarSelectOSDManager;
class ShopManager;
}  // namespace cc

namespace cc::test {

class GarageScene {
public:
    // dataDir empty: a fresh temporary directory.
    explicit GarageScene(std::string dataDir = {});
    ~GarageScene();

    // Loads the garage (at the car with carId when given, else as the game would) and lets it start.
    void open(int carId = 0);
    // The game's content on the world, once (open() does it; call it first to change what the
    // content set up, such as the link addresses, before the scene loads).
    void registerContent();
    // Closes the stores and opens them again on the same directory (the next launch).
    void reopenStores();

    CarSelectOSDManager& garage() const;
    ShopManager& shop() const;
    CarProperties& car() const;  // the shown car's record
    // A finger down and up over the widget of the object, then frames until the interface settled.
    void tap(GarageObj o);
    void tap(GameObject* obj);  // any widget of the scene (the tabs' buttons and lists)
    void pressKey(int key);       // a cc::Key held for one frame
    void back();                  // the device's back key
    void settle() { tw.frames(50); }  // slides (0.2 s) and the button lock (0.75 s) are over
    bool shown(GarageObj o) const;  // active in the hierarchy
    bool enabled(GarageObj o) const;  // its button is enabled
    std::string text(GarageObj o) const;

    TempDir dir;
    std::string path;
    TestSaveStores stores{DateTime::fromCivil(2026, 3, 1, 12)};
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
