#include "modeselect/mode_select_scene.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "assembly/process_state.h"
#include "content/audio/audio_content.h"
#include "content/cars/car_catalogue.h"
#include "content/game_content.h"
#include "core/game_state_manager.h"
#include "economy/shop_manager.h"
#include "garage/race_car_handoff.h"
#include "menus/global_menu_manager.h"
#include "modeselect/game_mode_osd_manager.h"
#include "platform/engine/audio_clip.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widget.h"

namespace cc::test {

std::string sharedSoundCache() {
    // This executable lives in <build>/tests/; the game's end-to-end runs use <build>/test-sound-cache.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || self.empty()) return {};  // no disk cache: the sounds stay in memory
    return (self.parent_path().parent_path() / "test-sound-cache").string();
}

ModeSelectScene::ModeSelectScene(int carId) {
    static const bool sharedSounds = [] {
        setAudioCacheFolder(sharedSoundCache());
        return true;
    }();
    (void)sharedSounds;
    ProcessState::reset();
    GlobalMenuManager::restoreInitialValues();
    bindStores();
    if (const CatalogueCar* car = catalogueCar(carId)) handCarToRace(storedRaceCar(car->traits));
}

ModeSelectScene::~ModeSelectScene() { SaveGameManager::unbind(); }

void ModeSelectScene::bindStores() {
    prefs = std::make_unique<PreferenceStore>(dir.path);
    settings = std::make_unique<SettingsStore>(*prefs);
    clock = std::make_unique<TrustedClock>(prefs.get(), time);
    SaveGameManager::bind({prefs.get(), settings.get(), clock.get(), &tw.host});
}

void ModeSelectScene::reopenStores() {
    SaveGameManager::unbind();
    clock.reset();
    settings.reset();
    prefs.reset();
    bindStores();
}

void ModeSelectScene::open() {
    if (!contentRegistered_) {
        registerGameContent(w);
        // Nothing here listens: a short silence stands in for the synthesised menu music.
        auto silence = std::make_shared<AudioClip>();
        silence->name = "menu_music_stand_in";
        silence->samples.assign(4410, 0);
        w.resources().clips().put("music/menu1", silence);
        contentRegistered_ = true;
    }
    ASSERT_TRUE(w.scenes().loadScene("gamemode"));
    tw.frames(3);
}

GameModeOSDManager& ModeSelectScene::modes() const {
    return *w.find("GameModeOSDManager")->getComponent<GameModeOSDManager>();
}
ShopManager& ModeSelectScene::shop() const { return *w.find("ShopManager")->getComponent<ShopManager>(); }

void ModeSelectScene::tap(ModeObj o) {
    GameObject* obj = modes().object(o);
    ASSERT_NE(obj, nullptr) << modeObjectName(o);
    Widget* widget = obj->getComponent<Widget>();
    ASSERT_NE(widget, nullptr) << obj->name();
    // Interface units (768 tall, origin at the centre, y up) to pixels (y up from the bottom).
    const UiRect r = widget->worldBounds();
    const ScreenInfo s = tw.host.screen();
    const float scale = float(s.height) / 768.0f;
    const glm::vec2 px{((r.x0 + r.x1) * 0.5f) * scale + float(s.width) * 0.5f,
                       ((r.y0 + r.y1) * 0.5f) * scale + float(s.height) * 0.5f};
    const int64_t f = w.time().frameCount + 1;
    tw.host.scheduleInput(f, [px](InputState& in) { in.touchDown(0, px); });
    tw.host.scheduleInput(f + 1, [px](InputState& in) { in.touchUp(0, px); });
    tw.frames(3);
}

void ModeSelectScene::back() {
    const int64_t f = w.time().frameCount + 1;
    tw.host.scheduleInput(f, [](InputState& in) { in.setKey(Key::Back, true); });
    tw.host.scheduleInput(f + 1, [](InputState& in) { in.setKey(Key::Back, false); });
    tw.frames(3);
}

bool ModeSelectScene::shown(ModeObj o) const {
    GameObject* obj = modes().object(o);
    return obj && obj->activeInHierarchy();
}

bool ModeSelectScene::enabled(ModeObj o) const {
    UiButton* b = modes().button(o);
    return b && b->isEnabled();
}

std::string ModeSelectScene::text(ModeObj o) const {
    UiLabel* l = modes().label(o);
    return l ? l->text() : std::string();
}

std::string ModeSelectScene::scene() const { return w.scenes().currentSceneName(); }

}  // namespace cc::test
