/*
 * Shows a loading text, waits briefly and then opens the scene that GameStateManager::menuToLoad
 * asks for, with the main menu as the fallback.
 */
#include "menus/menu_loader.h"

#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_label.h"

namespace cc {

std::string MenuLoader::targetScene() {
    const std::string& m = GameStateManager::menuToLoad;
    if (m == "game" || m == "restart") return GameStateManager::getSelectedLevelName();
    return m.empty() ? std::string("menu") : m;
}

void MenuLoader::awake() {
    // The interface is Chinese on every device, an Arabic one included, so the label always shows.
    if (GameObject* l = world().find(loader_names::kLabelLoading))
        if (auto* label = l->getComponent<UiLabel>()) label->setText(LocalizeAtlas::getLoadingLabel());
    // Any other value of menuToLoad leaves the camera's own background colour.
    if (Camera* c = world().findComponent<Camera>()) {
        if (GameStateManager::menuToLoad == "restart") c->backgroundColor = {0, 0, 0, 1};
        if (GameStateManager::menuToLoad == "game") c->backgroundColor = {0.11f, 0.11f, 0.11f, 1};
    }
}

void MenuLoader::start() { startRoutine(load()); }

Routine MenuLoader::load() {
    co_await waitSeconds(0.1);
    co_await waitSeconds(0.1);
    // loadScene() reports failure by its result, so a name that opens nothing leads to the main
    // menu instead of leaving the player on the loading scene.
    if (!world().scenes().loadScene(targetScene())) world().scenes().loadScene("menu");
}

}  // namespace cc
