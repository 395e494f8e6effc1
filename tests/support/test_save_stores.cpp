/*
 * Builds the save stores on one folder and lends raw pointers to them to SaveGameManager, so the
 * binding is undone before the stores go away.
 */
#include "support/test_save_stores.h"

#include "persistence/save_game_manager.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/world.h"

namespace cc::test {

TestSaveStores::~TestSaveStores() { SaveGameManager::unbind(); }

void TestSaveStores::bind(const std::string& path, const Host& host) {
    path_ = path;
    host_ = &host;
    prefs = std::make_unique<PreferenceStore>(path);
    settings = std::make_unique<SettingsStore>(*prefs);
    clock = std::make_unique<TrustedClock>(prefs.get(), time);
    SaveGameManager::bind({prefs.get(), settings.get(), clock.get(), host_});
}

// The settings and the clock were built on prefs and so are closed before it. time is left alone,
// so the device time carries over.
void TestSaveStores::reopen() {
    SaveGameManager::unbind();
    clock.reset();
    settings.reset();
    prefs.reset();
    bind(path_, *host_);
}

void silenceMenuMusic(World& world) {
    auto silence = std::make_shared<AudioClip>();
    silence->name = "menu_music_stand_in";
    silence->samples.assign(4410, 0);
    world.resources().clips().put("music/menu1", silence);
}

}  // namespace cc::test
