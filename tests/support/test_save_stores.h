#pragma once
// The game's save data on a folder for scene tests: a preference store, its settings and a trusted
// clock on a hand-set device time, bound to SaveGameManager as the game binds them at start.
// (Compiled into the test executables that link the game; see cmake/CloseCall.cmake.)

#include <memory>
#include <string>

#include "platform/store/manual_time_source.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings_store.h"
#include "platform/store/trusted_clock.h"

namespace cc {
class Host;
class World;
}  // namespace cc

namespace cc::test {

struct TestSaveStores {
    explicit TestSaveStores(DateTime local) : time(local, 8) {}
    ~TestSaveStores();
    TestSaveStores(const TestSaveStores&) = delete;
    TestSaveStores& operator=(const TestSaveStores&) = delete;

    // Opens the stores on the folder at path and binds them; host answers the platform's questions.
    void bind(const std::string& path, const Host& host);
    // Closes the stores and opens them again on the same folder (the next launch).
    void reopen();

    ManualTimeSource time;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<TrustedClock> clock;

private:
    std::string path_;
    const Host* host_ = nullptr;
};

// A short silence in place of the synthesised menu music, for scene tests that listen to nothing
// (composing the music takes seconds under the sanitizers).
void silenceMenuMusic(World& world);

}  // namespace cc::test
