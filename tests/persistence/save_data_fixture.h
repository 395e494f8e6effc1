#pragma once
// Save data bound to stores on a fresh temporary directory, a hand-set clock and a headless host.
// reopen() starts a new session on the same directory (what the next launch would load).

#include <gtest/gtest.h>

#include <memory>

#include "persistence/save_game_manager.h"
#include "platform/headless/headless_host.h"
#include "platform/store/manual_time_source.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings_store.h"
#include "platform/store/trusted_clock.h"
#include "support/test_world.h"

namespace cc::test {

class SaveDataTest : public testing::Test {
protected:
    SaveDataTest() { open(); }
    ~SaveDataTest() override { SaveGameManager::unbind(); }

    void reopen() {
        SaveGameManager::unbind();
        clock.reset();
        settings.reset();
        prefs.reset();
        time.restartMonotonic();
        open();
    }
    void open() {
        prefs = std::make_unique<PreferenceStore>(dir.path);
        settings = std::make_unique<SettingsStore>(*prefs);
        clock = std::make_unique<TrustedClock>(prefs.get(), time);
        SaveGameManager::bind({prefs.get(), settings.get(), clock.get(), &host});
    }

    TempDir dir;
    HeadlessHost host{ScreenInfo{1280, 720, 0}};
    ManualTimeSource time{DateTime::fromCivil(2024, 6, 1, 12), 3};
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<TrustedClock> clock;
};

}  // namespace cc::test
