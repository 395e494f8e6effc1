/*
 * Registers a scene with just an interface camera, a label 300 units below the centre and a
 * MenuLoader on the label's parent.
 */
#include "content/scenes/menu_loader_scene.h"

#include "content/toolkit/ui_builder.h"
#include "menus/menu_loader.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_label.h"

namespace cc {

namespace {

constexpr int kMenuLoaderIndex = 6;

}  // namespace

void registerMenuLoaderScenes(World& world) {
    world.scenes().registerScene("menu_loader", kMenuLoaderIndex, [](World& w) {
        World::ConstructionScope scope(w);
        prepareSceneInterface(w);
        buildInterfaceCamera(w, {0.07f, 0.09f, 0.15f, 1});
        GameObject* root = w.createObject("MenuLoader");
        GameObject* label = w.createObject(loader_names::kLabelLoading, &root->transform());
        label->transform().setLocalPosition({0, -300, 0});
        auto* l = label->addComponent<UiLabel>();
        l->setFontSize(32);
        l->setColor({1, 1, 1, 1});
        l->setDepth(5);
        // The loader comes last, when its label already exists under the name from loader_names;
        // no text is set on the label here.
        root->addComponent<MenuLoader>();
    });
}

}  // namespace cc
