/*
 * Drives the garage scene from tests by running a headless world. Construction resets process-wide
 * state and binds the save stores to a directory, and open() then registers the content, loads the
 * scene and steps a few frames. The lookups of the managers and their widgets work only after
 * open(). Taps and keys are scheduled on the host for coming frames, and the same call runs those
 * frames, so a test can check the outcome at once.
 */
#include "garage/garage_scene.h"

#include <gtest/gtest.h>

#include "assembly/process_state.h"
#include "content/cars/car_catalogue.h"
#include "content/game_content.h"
#include "core/game_state_manager.h"
#include "menus/global_menu_manager.h"
#include "economy/shop_manager.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "persistence/save_game_manager.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget.h"

namespace cc::test {

// dir is declared before path, so the temporary directory already exists when path takes its name.
// The static state is reset before the stores are bound, so nothing left by an earlier test
// carries over.
GarageScene::GarageScene(std::string dataDir) : path(dataDir.empty() ? dir.path : std::move(dataDir)) {
    ProcessState::reset();
    GlobalMenuManager::restoreInitialValues();
    stores.bind(path, tw.host);
}

// The body runs before the members are destroyed, so SaveGameManager lets go of the stores while
// they still exist.
GarageScene::~GarageScene() { SaveGameManager::unbind(); }

void GarageScene::reopenStores() { stores.reopen(); }

void GarageScene::registerContent() {
    if (!contentRegistered_) {
        registerGameContent(w);
        silenceMenuMusic(w);
        contentRegistered_ = true;
    }
}

void GarageScene::open(int carId) {
    registerContent();
    // Must be set before the load. It takes the car's position in the garage, not its id; with
    // carId 0 the static keeps its current value.
    if (carId > 0) GameStateManager::openGarageWithCarOrder = catalogueCar(carId)->traits.garagePosition;
    ASSERT_TRUE(w.scenes().loadScene("carselect_new"));
    tw.frames(3);
}

// The find result is dereferenced unchecked, so calling this before the scene is loaded is
// undefined behaviour.
CarSelectOSDManager& GarageScene::garage() const {
    return *w.find("CarSelectOSDManager")->getComponent<CarSelectOSDManager>();
}
ShopManager& GarageScene::shop() const { return *w.find("ShopManager")->getComponent<ShopManager>(); }
CarProperties& GarageScene::car() const { return *garage().current(); }

void GarageScene::tap(GarageObj o) {
    GameObject* obj = garage().object(o);
    ASSERT_NE(obj, nullptr) << garageObjectName(o);
    tap(obj);
}

void GarageScene::tap(GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    Widget* widget = obj->getComponent<Widget>();
    ASSERT_NE(widget, nullptr) << obj->name();
    // Interface units (768 tall, origin at the centre, y up) to pixels (y up from the bottom).
    const UiRect r = widget->worldBounds();
    const ScreenInfo s = tw.host.screen();
    const float scale = float(s.height) / 768.0f;
    // On a 1280 x 720 screen the scale is 0.9375, so a widget centred at (100, -200) is touched at
    // pixel (733.75, 172.5).
    const glm::vec2 px{((r.x0 + r.x1) * 0.5f) * scale + float(s.width) * 0.5f, ((r.y0 + r.y1) * 0.5f) * scale + float(s.height) * 0.5f};
    // The finger goes down in frame f and up in f + 1; the third frame lets the interface react.
    const int64_t f = w.time().frameCount + 1;
    tw.host.scheduleInput(f, [px](InputState& in) { in.touchDown(0, px); });
    tw.host.scheduleInput(f + 1, [px](InputState& in) { in.touchUp(0, px); });
    tw.frames(3);
}

void GarageScene::pressKey(int key) {
    const int64_t f = w.time().frameCount + 1;
    tw.host.scheduleInput(f, [key](InputState& in) { in.setKey(Key(key), true); });
    tw.host.scheduleInput(f + 1, [key](InputState& in) { in.setKey(Key(key), false); });
    tw.frames(3);
}

void GarageScene::back() { pressKey(int(Key::Back)); }

bool GarageScene::shown(GarageObj o) const {
    GameObject* obj = garage().object(o);
    return obj && obj->activeInHierarchy();
}

bool GarageScene::enabled(GarageObj o) const {
    UiButton* b = garage().button(o);
    return b && b->isEnabled();
}

// A missing label and an empty one both give an empty string, so a test expecting "" can't tell
// them apart.
std::string GarageScene::text(GarageObj o) const {
    UiLabel* l = garage().label(o);
    return l ? l->text() : std::string();
}

}  // namespace cc::test
