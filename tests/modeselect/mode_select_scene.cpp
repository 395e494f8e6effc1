/*
 * Drives the mode-select scene for tests by scheduling touches and keys on the headless host and
 * then running frames, so input arrives through the same path as a player's. The constructor
 * resets process-wide state and binds the save stores. open() must then load the scene before taps
 * or queries, since these look up its manager objects. Lookups are repeated on each call, so no
 * pointer is kept across a scene change.
 */
#include "modeselect/mode_select_scene.h"

#include <gtest/gtest.h>


#include "assembly/process_state.h"
#include "content/cars/car_catalogue.h"
#include "content/game_content.h"
#include "core/game_state_manager.h"
#include "economy/shop_manager.h"
#include "garage/race_car_handoff.h"
#include "menus/global_menu_manager.h"
#include "modeselect/game_mode_osd_manager.h"
#include "persistence/save_game_manager.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widget.h"

namespace cc::test {

ModeSelectScene::ModeSelectScene(int carId) {
    ProcessState::reset();
    GlobalMenuManager::restoreInitialValues();
    stores.bind(dir.path, tw.host);
    // An id missing from the catalogue hands over no car and reports nothing.
    if (const CatalogueCar* car = catalogueCar(carId)) handCarToRace(storedRaceCar(car->traits));
}

// The destructor body runs before the members are destroyed, so the unbinding happens while the
// stores still exist.
ModeSelectScene::~ModeSelectScene() { SaveGameManager::unbind(); }

void ModeSelectScene::reopenStores() { stores.reopen(); }

void ModeSelectScene::open() {
    // Content is registered once per world; a second open() only reloads the scene.
    if (!contentRegistered_) {
        registerGameContent(w);
        silenceMenuMusic(w);
        contentRegistered_ = true;
    }
    ASSERT_TRUE(w.scenes().loadScene("gamemode"));
    tw.frames(3);
}

GameModeOSDManager& ModeSelectScene::modes() const {
    return *w.find("GameModeOSDManager")->getComponent<GameModeOSDManager>();
}
ShopManager& ModeSelectScene::shop() const { return *w.find("ShopManager")->getComponent<ShopManager>(); }

void ModeSelectScene::tap(ModeObj o) { tap(std::string(modeObjectName(o))); }

void ModeSelectScene::tap(const std::string& name) {
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    GameObject* obj = modes().named(name);
    ASSERT_NE(obj, nullptr) << name;
    Widget* widget = obj->getComponent<Widget>();
    ASSERT_NE(widget, nullptr) << obj->name();
    // Interface units (768 tall, origin at the centre, y up) to pixels (y up from the bottom).
    const UiRect r = widget->worldBounds();
    const ScreenInfo s = tw.host.screen();
    // On a 2048 x 1536 screen the scale is 2, so a widget centred at (100, -50) is touched at
    // pixel (1224, 668).
    const float scale = float(s.height) / 768.0f;
    const glm::vec2 px{((r.x0 + r.x1) * 0.5f) * scale + float(s.width) * 0.5f,
                       ((r.y0 + r.y1) * 0.5f) * scale + float(s.height) * 0.5f};
    // From frame count 10, the press is scheduled for frame 11 and the release for 12.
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
    // A missing object counts as not shown, so a false result does not prove that it exists.
    return obj && obj->activeInHierarchy();
}

bool ModeSelectScene::shown(const std::string& name) const {
    GameObject* obj = modes().named(name);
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
