#include "content/scenes/menu_loader_scene.h"

#include "core/game_state_manager.h"
#include "menus/menu_loader.h"
#include "localisation/localize_atlas.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_system.h"

namespace cc {

namespace {

constexpr int kMenuLoaderIndex = 6;
constexpr int kCarSelectIndex = 4;

// The placeholder screens' one button: back to a race through the loading scene.
class PlaceholderMenu : public Component {
public:
    void awake() override {
        bindHandler("startRacePressed", [this] {
            GameStateManager::menuToLoad = "game";
            world().scenes().loadScene("menu_loader");
        });
    }
    void update() override {
        if (world().input().getKeyDown(Key::Back)) world().requestQuit();
    }
};

GameObject* label(World& w, const char* name, Transform* parent, Vec3 at, const std::string& text, float size,
                  Color c) {
    GameObject* o = w.createObject(name, parent);
    o->transform().setLocalPosition(at);
    auto* l = o->addComponent<UiLabel>();
    l->setText(text);
    l->setFontSize(size);
    l->setColor(c);
    l->setDepth(5);
    return o;
}

void buildCamera(World& w, Color background) {
    GameObject* cam = w.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<Camera>()->backgroundColor = background;
}

void bindLabels(World& w) {
    UiSystem::ensure(w);
    LocalizeAtlas::bind(w.service<Localization>());
    LocalizeAtlas::selectLanguage(LocalizeAtlas::kLanguage);
}

void buildPlaceholder(World& w, const char* titleKey) {
    World::ConstructionScope scope(w);
    bindLabels(w);
    buildCamera(w, {0.07f, 0.09f, 0.15f, 1});
    GameObject* root = w.createObject("Placeholder");
    root->addComponent<PlaceholderMenu>();
    label(w, "Label_Title", &root->transform(), {0, 120, 0}, LocalizeAtlas::text(titleKey), 54, {1, 0.73f, 0, 1});
    GameObject* b = w.createObject("Button_StartRace", &root->transform());
    b->transform().setLocalPosition({0, -60, 0});
    auto* s = b->addComponent<UiSprite>();
    s->setSize({360, 90});
    s->setColor({0.95f, 0.55f, 0.05f, 1});
    s->setCornerRadius(20);
    s->setDepth(4);
    b->addComponent<UiButton>()->setClickHandler(root, "startRacePressed");
    label(w, "Label_StartRace", &b->transform(), {0, 0, 0}, LocalizeAtlas::text("label_start_race"), 36,
          {1, 1, 1, 1});
}

}  // namespace

void registerMenuLoaderScenes(World& world) {
    world.scenes().registerScene("menu_loader", kMenuLoaderIndex, [](World& w) {
        World::ConstructionScope scope(w);
        bindLabels(w);
        buildCamera(w, {0.07f, 0.09f, 0.15f, 1});
        GameObject* root = w.createObject("MenuLoader");
        label(w, loader_names::kLabelLoading, &root->transform(), {0, -300, 0}, "", 32, {1, 1, 1, 1});
        root->addComponent<MenuLoader>();
    });
    world.scenes().registerScene("carselect_new", kCarSelectIndex,
                                 [](World& w) { buildPlaceholder(w, "label_garage_placeholder"); });
}

}  // namespace cc
