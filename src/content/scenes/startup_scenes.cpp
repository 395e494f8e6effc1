/*
 * Builds the consent, logo and start scenes and registers them with the world. Each builder opens
 * a construction scope, sets up an interface camera and adds a controller component, with widgets
 * where the scene has them. showFrameRateLabel is no scene: it adds a label to the world that
 * outlives scene changes.
 */
#include "content/scenes/startup_scenes.h"

#include "content/toolkit/ui_builder.h"
#include "core/constant_data.h"
#include "core/frame_rate.h"
#include "localisation/localize_atlas.h"
#include "menus/init_and_go_to_menu.h"
#include "menus/start_and_go_to_logo.h"
#include "menus/start_ui_manage.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_label.h"

namespace cc {

namespace {

using namespace ui_colors;

void buildConsent(World& w) {
    World::ConstructionScope scope(w);
    prepareSceneInterface(w);
    buildInterfaceCamera(w, {0.05f, 0.06f, 0.1f, 1});
    // The first scene settles the language (the interface is Chinese on every device).
    w.createObject("LocalizeAtlas")->addComponent<LocalizeAtlas>();
    GameObject* root = w.createObject("StartUiManage");
    UiBuilder b{w, root};
    namespace n = consent_names;
    GameObject* form = b.group(n::kPanelAgreement, nullptr, 0, 0);
    b.caption("label_privacy_title", form, 0, 300, "label_privacy_title", 44, kYellow);
    GameObject* box = b.panel("panel_agree_text", form, 0, 20, 980, 470, kPanel, 2, 18);
    GameObject* text = b.label(n::kLabelAgreeText, box, 0, 0, ConstantData::AgreeString, 24, kWhite, 3);
    // The text wraps at 920 in a panel 980 wide, which leaves 30 on each side.
    UiLabel* l = text->getComponent<UiLabel>();
    l->setMaxWidth(920);
    l->setAlignment(TextAlign::Left);
    l->setLineSpacing(8);
    // At 260 wide and 170 off the middle, the two buttons leave 80 between them. Their handlers
    // are named by strings, so the compiler won't notice a renamed one.
    b.button(n::kButtonRefuse, form, -170, -290, "refusePressed", "label_refuse", 260, 76, kPanelLight);
    b.button(n::kButtonAgree, form, 170, -290, "agreePressed", "label_agree", 260, 76, kOrange);
    b.caption(n::kLabelRefused, form, 0, -355, "label_refused_note", 22, kGrey);
    GameObject* splash = b.group(n::kPanelSplash, nullptr, 0, 0);
    b.sprite("Sprite_Splash_Logo", splash, 0, 40, 720, 360, "ui/logo_closecall", 5);
    // Added last, so the panels and buttons exist when the component is created.
    root->addComponent<StartUiManage>();
}

void buildStart(World& w) {
    World::ConstructionScope scope(w);
    buildInterfaceCamera(w, {0, 0, 0, 1});
    w.createObject("StartAndGoToLogo")->addComponent<StartAndGoToLogo>();
}

void buildLogo(World& w) {
    World::ConstructionScope scope(w);
    prepareSceneInterface(w);
    buildInterfaceCamera(w, {0, 0, 0, 1});
    UiBuilder b{w, nullptr};
    b.sprite(logo_names::kSpriteLogo, nullptr, 0, 0, 880, 440, "ui/logo_closecall", 5);
    w.createObject("InitAndGoToMenu")->addComponent<InitAndGoToMenu>();
}

}  // namespace

void showFrameRateLabel(World& w) {
    World::ConstructionScope scope(w);
    UiBuilder b{w, nullptr};
    GameObject* corner = b.anchor("Anchor_FrameRate", nullptr, UiAnchor::Side::TopLeft);
    GameObject* label = b.label("FrameRate", corner, 70, -18, "", 20, kGreen, 500);
    label->addComponent<FrameRate>();
    // The anchor is kept rather than the label, because the label is its child and stays with it.
    w.keepOnLoad(corner);
}

void registerStartupScenes(World& world) {
    // The index comes from the constant, not from the order of these calls.
    world.scenes().registerScene("consent", kConsentSceneIndex, buildConsent);
    world.scenes().registerScene("primes", kLogoSceneIndex, buildLogo);
    world.scenes().registerScene("start", kStartSceneIndex, buildStart);
}

}  // namespace cc
