/*
 * Builds the "menu" scene in code: a 3D road scene behind a 2D interface, both tied to one
 * controller object. buildMenu prepares the interface and the sound, then buildWorld puts a
 * MenuRoadMover on the controller and hands it the camera, road, posts and car. The title and
 * settings pages go on one strip, followed by the modal dimmer and the dialogs. Buttons are wired
 * to the controller object by method name, and MainMenuOSDManager joins that object last, once the
 * widgets exist. Depths set the layering: strip 10, dimmer 50, dialogs 100.
 */
#include "content/scenes/main_menu_scene.h"

#include <array>
#include <string>

#include "content/audio/sound_manager_builder.h"
#include "content/traffic/low_poly_mesh.h"
#include "content/toolkit/mesh_builder.h"
#include "content/toolkit/texture_painter.h"
#include "content/toolkit/ui_builder.h"
#include "menus/global_menu_manager.h"
#include "menus/main_menu_osd_manager.h"
#include "menus/menu_road_mover.h"
#include "garage/menu_car_loader.h"
#include "garage/menu_wheel_mover.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_modal_blocker.h"
#include "platform/ui/ui_sprite.h"

namespace cc {

namespace {

using namespace ui_colors;
using main_menu_build::N;

// ---- the 3D scene: dusk sky, the road streaming under the player's car ----

// Four lanes of 25 units, as in a race: the car keeps to the second lane from the left.
constexpr float kRoadHalfWidth = 50;

// The 256 pixels across stand for the road's 100 units, so a lane of 25 units is 64 pixels. The
// dividers are 4 pixels wide and start at 62, 126 and 190, which centres them on 64, 128 and 192.
// A different number of lanes needs these positions moved.
std::shared_ptr<Texture> menuRoadTexture() {
    TexturePainter p(256, 256, Color(0.2f, 0.2f, 0.22f));
    p.noise(Color(0.17f, 0.17f, 0.19f), Color(0.29f, 0.29f, 0.31f), 32, 4, 5);
    const Color white(0.92f, 0.92f, 0.9f);
    p.rect(8, 0, 4, 256, white);
    p.rect(244, 0, 4, 256, white);
    // Dividers fill 128 of the 256 rows, so one repeat along the road gives a dash and an equal
    // gap. The edge lines above run the full height and stay unbroken.
    for (float x : {62.0f, 126.0f, 190.0f}) p.rect(x, 0, 4, 128, white);
    return p.build("menu/road", true, true, true);
}

// A flat strip under the camera, from a little behind it to the far end of the view.
std::shared_ptr<Mesh> flatStrip(const char* name, float halfWidth, float y, float vPerUnit) {
    // The z values are relative to the object, which buildWorld places at the camera's z. With the
    // camera starting at z 75, the strip covers world z -25 to 695. vPerUnit is the number of
    // texture repeats per unit of length.
    MeshBuilder b;
    const std::array<Vec3, 2> left = {Vec3(-halfWidth, y, -100), Vec3(-halfWidth, y, 620)};
    const std::array<Vec3, 2> right = {Vec3(halfWidth, y, -100), Vec3(halfWidth, y, 620)};
    b.strip(left, right, vPerUnit);
    return b.build(name);
}

// Fills the 3D half of the scene and leaves its moving parts to the MenuRoadMover it adds to
// controller. The mover holds plain pointers to the objects made here, so they must stay alive as
// long as it uses them.
void buildWorld(World& w, GameObject* controller) {
    GameObject* look = w.createObject("RenderSettings");
    RenderSettings& s = look->addComponent<SceneRenderSettings>()->settings;
    s.ambientLight = {0.42f, 0.4f, 0.5f, 1};
    // The camera background takes the same colour, so the far road dissolves into the sky. Fog is
    // full at 520, before the strips end at 620 and the camera clips at 640, which hides both
    // cuts.
    s.fogColor = {0.93f, 0.6f, 0.42f, 1};
    s.fogStart = 120;
    s.fogEnd = 520;
    s.sunColor = {1, 0.82f, 0.62f, 1};
    s.sunIntensity = 0.9f;

    // The player's car, as it left the garage (MenuCarLoader puts it at (-12, 0, 120)); the
    // camera follows from behind on its left, and the car keeps 40..50 units ahead of it.
    GameObject* carRoot = w.createObject(N(MenuObj::MenuCar));
    auto* loader = carRoot->addComponent<MenuCarLoader>();
    // Only the raw pointer is stored, so the texture has to stay owned by the world's resources
    // while the loader uses it.
    loader->colorPickerTexture = w.resources().texture("ui/color_spectrum").get();
    auto* driver = carRoot->addComponent<MenuWheelMover>();
    driver->nearGap = 40;
    driver->farGap = 50;
    const Vec3 car = MenuCarLoader::CAR_POSITION;

    GameObject* cam = w.createObject("Main Camera");
    cam->setTag("MainCamera");
    // With the car at (-12, 0, 120) the camera starts at (-34, 13, 75). That is 45 units behind
    // the car, the middle of the 40..50 gap given to the driver, so the car starts within its
    // range.
    cam->transform().setPosition({car.x - 22, 13, car.z - 45});
    cam->transform().setRotation(eulerToQuat({13, 24, 0}));
    auto* c = cam->addComponent<Camera>();
    c->fieldOfView = 40;
    c->farClip = 640;
    c->backgroundColor = s.fogColor;

    // Low sun behind the camera's left shoulder: it lights the side and the back the camera sees.
    GameObject* sun = w.createObject("Sun");
    sun->transform().setRotation(eulerToQuat({26, 35, 0}));
    auto* light = sun->addComponent<Light>();
    light->type = LightType::Directional;
    light->color = s.sunColor;
    light->intensity = 0.95f;

    auto* mover = controller->addComponent<MenuRoadMover>();
    mover->camera = &cam->transform();
    // The mover gets the same material the road is drawn with, so a change it makes to that
    // material shows on the road.
    mover->roadMaterial = lowpoly::texturedMaterial("menu_road_mat", Color::white(), menuRoadTexture());
    GameObject* road = w.createObject("MenuRoad");
    // One texture repeat covers exactly textureLength units, taken from the mover so that the mesh
    // and the scrolling share one measure.
    road->addComponent<MeshRenderer>(flatStrip("menu/road", kRoadHalfWidth, 0, 1.0f / mover->textureLength),
                                     mover->roadMaterial);
    GameObject* ground = w.createObject("MenuGround");
    // The ground passes under the road as well, so it sits 0.05 lower to keep the two surfaces
    // from flickering through each other.
    ground->addComponent<MeshRenderer>(flatStrip("menu/ground", 420, -0.05f, 0.01f),
                                       lowpoly::material("menu_ground_mat", {0.46f, 0.4f, 0.3f, 1}));
    // Both strips start at the camera's z and are registered as followers, since their 720 units
    // of length only suit a place around the camera.
    for (GameObject* g : {road, ground}) {
        g->transform().setPosition({0, 0, cam->transform().position().z});
        mover->followers.push_back(&g->transform());
    }
    // Posts along both edges, recycled ahead as they pass behind the camera.
    MeshBuilder post;
    post.box({0, 4, 0}, {0.8f, 8, 0.8f});
    std::shared_ptr<Mesh> postMesh = post.build("menu/post");
    MaterialPtr postMat = lowpoly::material("menu_post_mat", {0.85f, 0.85f, 0.88f, 1});
    // The first pair stands 5 units inside the propsBehind distance, so it does not begin beyond
    // that limit.
    const float firstPost = cam->transform().position().z - mover->propsBehind + 5;
    // Twenty posts make ten pairs: the parity of i picks the side and i / 2 the row. For i = 5 the
    // post stands at x 55, two spacings after the first row. The offset of 5 keeps posts off the
    // asphalt.
    for (int i = 0; i < 20; ++i) {
        GameObject* p = w.createObject("MenuPost");
        p->transform().setPosition({i % 2 ? kRoadHalfWidth + 5 : -kRoadHalfWidth - 5, 0,
                                    firstPost + mover->propSpacing * float(i / 2)});
        p->addComponent<MeshRenderer>(postMesh, postMat);
        mover->props.push_back(p);
    }
    mover->travellers.push_back(&carRoot->transform());  // the loaded car is its child
}

// ---- the interface ----

GameObject* buildTitlePage(UiBuilder& b, GameObject* strip) {
    // Widgets hang on a left and a right anchor, so each group keeps its distance from its own
    // screen edge at any width. Offsets therefore run positive from the left anchor and negative
    // from the right one.
    GameObject* page = b.group("page_title", strip, 0, 0);
    GameObject* left = b.anchor(N(MenuObj::leftButtonsPanelAnchor), page, UiAnchor::Side::Left);
    GameObject* right = b.anchor(N(MenuObj::rightButtonsPanelAnchor), page, UiAnchor::Side::Right);
    b.sprite("Sprite_Title_Logo", left, 250, 250, 440, 220, "ui/logo_closecall", 5);
    b.button("button_settings", left, 110, -310, "settingsPressed", "label_settings", 170, 72, kPanelLight);
    // Sign-in and the sign-out button below share the same place and size, so they cover each
    // other whenever both are active.
    b.button(N(MenuObj::button_google_signIn), left, 300, -310, "googleSignInPressed", "label_sign_in", 190, 72, kBlue);
    b.button(N(MenuObj::button_google_signIn_hidden), left, 430, -310, "hiddenGGSPressed", "label_question", 60, 72,
             kPanelLight);
    b.button(N(MenuObj::button_google_signOut), left, 300, -310, "googleSignOutPressed", "label_sign_out", 190, 72,
             kPanelLight);
    b.button(N(MenuObj::leaderBoardButton), left, 110, -228, "leaderboardPressed", "label_leaderboard", 170, 64,
             kPanelLight);
    b.button(N(MenuObj::achievementsButton), left, 300, -228, "achievementsPressed", "label_achievements", 190, 64,
             kPanelLight);
    b.button(N(MenuObj::button_quests_gb), left, 430, -228, nullptr, nullptr, 60, 64, kPanelLight);
    // A radius of 11 on a 22 unit square gives a round dot. It sits on the top right corner of the
    // quests button, and depth 30 keeps it in front.
    b.panel(N(MenuObj::sprite_quest_notification), left, 455, -205, 22, 22, kRed, 30, 11);
    b.button(N(MenuObj::button_watch_replays), left, 110, -146, nullptr, nullptr, 170, 64, kPanelLight);
    b.group(N(MenuObj::panel_replay_settings), left, 0, 0);

    // Cash at the top right, play at the bottom right, the extra-button column beside it.
    GameObject* cash = b.panel("panel_cash", right, -170, 330, 280, 64, kPanel, 5, 32);
    b.panel("sprite_coin", cash, -105, 0, 40, 40, kYellow, 2, 20);
    b.label(N(MenuObj::label_cash), cash, 20, 0, "0", 32, kYellow, 3);
    // The column's first unfolded pill (80 above the switch) clears the play button's top edge.
    b.button("button_play", right, -330, -300, "playPressed", "label_play", 320, 100, kOrange);
    GameObject* column = b.group("panel_extra_buttons", right, -70, -290, 10);
    GameObject* bg = b.panel(N(MenuObj::switchBackground), column, 0, -40, 84, 80, kPanel, 0, 20);
    // With the pivot at the bottom edge, a change of height grows the plate upwards from -40 and
    // leaves its foot under the switch.
    bg->getComponent<UiSprite>()->setPivot({0.5f, 0});
    struct ColumnEntry {
        MenuObj id;
        const char* handler;
        const char* key;
    };
    static constexpr ColumnEntry kColumn[] = {
        {MenuObj::buttonFacebook, "facebookPressed", "label_facebook"},
        {MenuObj::buttonTwitter, "twitterPressed", "label_twitter"},
        {MenuObj::buttonInfo, "infoPressed", "label_info"},
        {MenuObj::buttonRateMe, "rateMePressed", "label_rate_me"},
        {MenuObj::buttonSendMail, "sendMailPressed", "label_send_mail"},
        {MenuObj::buttonOtherGame1, "otherGame1Pressed", "label_other_game"},
        {MenuObj::buttonOtherGame2, "otherGame2Pressed", "label_other_game"},
    };
    for (const ColumnEntry& e : kColumn) {
        // The touch area covers the pill that unfolds to the left; the pill and caption show it.
        // A bare widget (nothing drawn, full alpha, so its pill and caption keep theirs).
        GameObject* btn = b.group(N(e.id), column, 0, 0, 2);
        Widget* area = btn->getComponent<Widget>();
        area->setSize({240, 66});
        // A pivot of 0.85 on 240 units makes the area reach from -204 to 36. The pill,
        // right-aligned at 32 and 230 wide, covers -198 to 32 and so lies fully inside.
        area->setPivot({0.85f, 0.5f});
        area->setHitWhenTransparent(true);
        btn->addComponent<UiButton>()->setClickHandler(b.handlers, e.handler);
        GameObject* pill = b.panel("Sprite", btn, 32, 0, 230, 64, kPanelLight, 1, 32);
        pill->getComponent<UiSprite>()->setPivot({1, 0.5f});
        b.caption("Label", btn, -80, 0, e.key, 24, kWhite, 3);
    }
    GameObject* sw = b.button(N(MenuObj::buttonSwitch), column, 0, 0, "buttonSwitchPressed", nullptr, 76, 76, kOrange);
    b.sprite(N(MenuObj::spriteUpArrow), sw, 0, 0, 34, 28, "ui/arrow_up", 2);
    return page;
}

// Creates a dialog in its parked position, drop units away from shownY, where it rests when open.
// The caption is named after the dialog with "_Text" added and sits 90 below the top edge: for a
// height of 290 that is y 55.
GameObject* dialog(UiBuilder& b, MenuObj id, GameObject* ui, float shownY, float drop, float width, float height,
                   const char* textKey, GameObject** text = nullptr) {
    GameObject* d = b.panel(N(id), ui, 0, shownY + drop, width, height, {0.07f, 0.09f, 0.16f, 0.97f}, 100, 22);
    GameObject* t = b.caption(std::string(N(id)) + "_Text", d, 0, height / 2 - 90, textKey, 28, kWhite, 2);
    // Long translations wrap with 40 units free on either side.
    t->getComponent<UiLabel>()->setMaxWidth(width - 80);
    if (text) *text = t;
    return d;
}

// The offsets come from MainMenuOSDManager's constants, so the parked positions here stay in step
// with the code that shares them. Handlers are plain strings: the compiler does not notice when a
// method is renamed.
void buildDialogs(UiBuilder& b, GameObject* ui) {
    const float drop = MainMenuOSDManager::kDialogDrop;
    GameObject* exit = dialog(b, MenuObj::panel_confirm_exit, ui, 60, MainMenuOSDManager::kExitDrop, 620, 290,
                              "label_exit_question");
    b.button("button_exit_no", exit, -140, -70, "confirmExitDialogNoPressed", "label_no", 220, 72, kPanelLight);
    b.button("button_exit_yes", exit, 140, -70, "confirmExitDialogYesPressed", "label_yes", 220, 72, kOrange);
    // The rise is subtracted, so this banner waits below its resting height of -150.
    GameObject* ads = b.panel(N(MenuObj::panel_cross_ads), ui, 0, -150 - MainMenuOSDManager::kCrossAdsRise, 760, 96,
                              kPanel, 100, 48);
    b.caption("label_cross_ads", ads, 0, 0, "label_thanks_for_playing", 26, kYellow, 2);

    GameObject* rate = dialog(b, MenuObj::panel_rate_me, ui, 0, drop, 700, 320, "label_rate_question");
    b.button("button_rate_never", rate, -220, -90, "rateAppNeverPressed", "label_rate_never", 190, 70, kPanelLight);
    b.button("button_rate_later", rate, 0, -90, "rateAppLaterPressed", "label_rate_later", 190, 70, kPanelLight);
    b.button("button_rate_now", rate, 220, -90, "rateAppPressed", "label_rate_now", 190, 70, kOrange);

    GameObject* info = dialog(b, MenuObj::panel_info_all, ui, 0, drop, 980, 600, "label_info_title");
    info->getComponent<UiSprite>()->setDepth(100);
    const std::pair<MenuObj, const char*> details[] = {{MenuObj::label_gameModes_details, "label_game_modes_details"},
                                                       {MenuObj::label_moreCash_details, "label_more_cash_details"},
                                                       {MenuObj::label_moreScores_details, "label_more_scores_details"}};
    // The three texts land at 150, 15 and -120, between the title at 210 and the back button,
    // whose top edge is at -205.
    float y = 150;
    for (const auto& [id, key] : details) {
        GameObject* l = b.caption(N(id), info, 0, y, key, 23, kGrey, 2);
        l->getComponent<UiLabel>()->setMaxWidth(900);
        y -= 135;
    }
    b.button("button_info_back", info, 0, -240, "backInfoPressed", "label_back", 220, 70, kOrange);

    GameObject* reminder = dialog(b, MenuObj::panel_ggs_reminder, ui, 0, drop, 680, 300, "label_ggs_reminder");
    b.button("button_reminder_back", reminder, -140, -80, "backFromGGSReminder", "label_back", 220, 70, kPanelLight);
    b.button("button_reminder_sign_in", reminder, 140, -80, "googleSignInReminderPressed", "label_sign_in", 220, 70,
             kBlue);
    GameObject* error = dialog(b, MenuObj::panel_ggs_error, ui, 0, drop, 680, 300, "label_ggs_error");
    b.button("button_ggs_error_ok", error, 0, -80, "backFromGGSError", "label_ok", 220, 70, kOrange);

    GameObject* low = dialog(b, MenuObj::panel_gfx_to_low, ui, 0, drop, 680, 300, "label_gfx_to_low");
    b.button("button_gfx_low_no", low, -140, -80, "androidGfxToLowHayirPressed", "label_no", 220, 70, kPanelLight);
    b.button("button_gfx_low_yes", low, 140, -80, "androidGfxToLowEvetPressed", "label_yes", 220, 70, kOrange);
    GameObject* perf = dialog(b, MenuObj::panel_performance, ui, 0, drop, 680, 300, "label_performance_warning");
    b.button("button_performance_no", perf, -140, -80, "androidPerformanceHayirPressed", "label_no", 220, 70,
             kPanelLight);
    b.button("button_performance_yes", perf, 140, -80, "androidPerformanceEvetPressed", "label_yes", 220, 70, kOrange);
}

void buildMenu(World& w) {
    World::ConstructionScope scope(w);
    prepareSceneInterface(w);
    buildSoundManager(w);  // the menu music
    w.createObject("GlobalMenuManager")->addComponent<GlobalMenuManager>();
    GameObject* controller = w.createObject("MainMenuOSDManager");
    buildWorld(w, controller);

    UiBuilder b{w, controller};
    GameObject* ui = b.group("MenuRoot", nullptr, 0, 0);
    // At 3000 by 768 units the backdrop still fills screens almost four times as wide as they are
    // high.
    GameObject* backdrop = b.sprite(N(MenuObj::backgroundTexture), ui, 0, 0, 3000, 768, "ui/menu_vignette", 0);
    backdrop->getComponent<UiSprite>()->setAlpha(MenuFades::kBackdropAlpha);
    // Starts with alpha 0, so it is invisible until something raises it.
    b.panel(N(MenuObj::sprite_white_background), ui, 0, 0, 3000, 768, {0.92f, 0.94f, 1, 0}, 1, 0);
    GameObject* strip = b.group(N(MenuObj::panelMainMenu), ui, 0, 0, 10);
    buildTitlePage(b, strip);
    // The page lies 910 units above the title page, out of view on a screen 768 units high. Moving
    // the strip down by 910 centres it.
    GameObject* settings = b.group("page_settings", strip, 0, 910);
    buildMainMenuSettingsPage(b, settings);

    // The modal background: a group at the blocker depth (alpha 1, so its child's alpha is its own)
    // holding the full-screen dimmer that takes every touch beneath the dialogs.
    GameObject* modal = b.group(N(MenuObj::sprite_modal_background), ui, 0, 0, 50);
    GameObject* dim = b.node(N(MenuObj::sprite_modal_background_texture), modal, 0, 0);
    auto* dimmer = dim->addComponent<UiModalBlocker>();
    // The dimmer also starts at alpha 0; its parent's depth of 50 puts it over the strip and under
    // the dialogs.
    dimmer->setColor({0.02f, 0.03f, 0.07f, 0});
    buildDialogs(b, ui);
    // Keep this last: the widgets, the dialogs and the road mover on the same object are all in
    // place by now.
    controller->addComponent<MainMenuOSDManager>();
}

}  // namespace

void registerMainMenuScene(World& world) { world.scenes().registerScene("menu", kMainMenuSceneIndex, buildMenu); }

}  // namespace cc
