/*
 * Assembles the mode selection screen in dependency order: camera and sound, then the shop, then
 * the interface that is built on the controller object and the shop, and last the controller
 * component that receives the finished interface root. The free-cash panel is added only if the
 * interface contains the object marking its place.
 */
#include "content/scenes/gamemode_scene.h"

#include "content/audio/sound_manager_builder.h"
#include "content/economy/free_stuff_panel.h"
#include "content/modeselect/mode_pictures.h"
#include "content/modeselect/mode_select_interface.h"
#include "content/toolkit/ui_builder.h"
#include "core/object_lookup.h"
#include "economy/shop_manager.h"
#include "menus/global_menu_manager.h"
#include "modeselect/game_mode_object_names.h"
#include "modeselect/game_mode_osd_manager.h"
#include "platform/engine/world.h"

namespace cc {

namespace {

constexpr int kGameModeIndex = 5;

void buildGameModeScene(World& w) {
    World::ConstructionScope scope(w);
    prepareSceneInterface(w);
    buildInterfaceCamera(w, {0.07f, 0.08f, 0.14f, 1});
    buildSoundManager(w);  // the menu music goes on from the garage
    w.createObject("GlobalMenuManager")->addComponent<GlobalMenuManager>();
    // Only the bare object for now: the interface builder needs it as an argument, while the
    // component added at the end needs the interface that builder returns.
    GameObject* controller = w.createObject("GameModeOSDManager");
    auto* shop = w.createObject("ShopManager")->addComponent<ShopManager>();
    GameObject* ui = buildModeSelectInterface(w, *controller, *shop);
    // The free-cash panel ("FreeStuffManager") over the screen, its button at the interface's spot.
    if (GameObject* spot = findNamed(*ui, modeObjectName(ModeObj::panel_free_stuff_spot)))
        buildFreeStuffPanelAndButton(w, *ui, *shop, *spot);
    controller->addComponent<GameModeOSDManager>()->uiRoot = ui;
}

}  // namespace

void registerGameModeScene(World& world) {
    registerModePictures(world);
    world.scenes().registerScene("gamemode", kGameModeIndex, buildGameModeScene);
}

}  // namespace cc
