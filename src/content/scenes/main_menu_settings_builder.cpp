// The settings page of the main menu: two cards (sound and picture; driving), the language switch
// with its flags, and the back button.

#include "content/scenes/main_menu_scene.h"
#include "content/toolkit/ui_builder.h"
#include "menus/language_switch.h"
#include "menus/main_menu_object_names.h"
#include "menus/options_slider_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_label.h"

namespace cc {

namespace {
using namespace ui_colors;
using main_menu_build::N;
}  // namespace

// Lays out the page around its centre. The cards are 480 wide at x -255 and 255, which leaves a
// gap of 30 between them, and they end at y -260, 15 above the language panel. Except for the
// volume controls, handlers go to the object given by b, so their names must match methods there.
void buildMainMenuSettingsPage(UiBuilder& b, GameObject* page) {
    b.caption("label_settings_title", page, 0, 320, "label_settings", 46, kYellow, 5);
    GameObject* back = b.group(N(MenuObj::backPanel), page, 0, 0, 5);
    b.button("button_settings_back", back, -400, 320, "backPressed", "label_back", 180, 70, kPanelLight);

    // Left card: sound, music, graphics, left-hand traffic.
    GameObject* left = b.panel("panel_settings_sound", page, -255, 10, 480, 540, kPanel, 2, 22);
    b.caption("label_card_sound", left, 0, 230, "label_card_sound", 28, kYellow);
    // The volume controls report to the card's own OptionsSliderManager.
    GameObject* volumes = b.node("OptionsSliderManager", left, 0, 0);
    // A second builder with the same world but another handler object: the four volume callbacks
    // go to volumes instead of the menu controller. The widgets themselves are still children of
    // the card, so their coordinates are the card's.
    UiBuilder v{b.w, volumes};
    v.caption("label_sound", left, -170, 140, "label_sound", 26);
    v.toggle("Checkbox_Sound", left, -80, 140, "SfxActivated");
    v.slider("Slider_Sound", left, -20, 140, 200, "Slider_Sound_Foreground", "SoundSliderChanged");
    v.caption("label_music", left, -170, 55, "label_music", 26);
    v.toggle("Checkbox_Music", left, -80, 55, "MusicActivated");
    v.slider("Slider_Music", left, -20, 55, 200, "Slider_Music_Foreground", "MusicSliderChanged");
    // Added after the sound and music widgets, so they already exist when the manager joins.
    volumes->addComponent<OptionsSliderManager>();
    b.caption("label_graphics", left, -150, -40, "label_graphics", 26);
    // The button gets no caption of its own because its text is a changing value. The empty label
    // placed on it holds that value; the steering and acceleration buttons work the same way.
    GameObject* gfx = b.button("button_gfx_quality", left, 90, -40, "gfxQualityPressed", nullptr, 220, 66, kPanelLight);
    b.label(N(MenuObj::label_gfx_quality), gfx, 0, 0, "", 26, kWhite, 2);
    b.caption("label_left_hand_traffic", left, -90, -135, "label_left_hand_traffic", 26);
    b.toggle(N(MenuObj::checkbox_left_hand_traffic), left, 150, -135, "LeftHandTrafficActivated");
    b.caption("label_show_frame_rate", left, -90, -215, "label_show_frame_rate", 26);
    b.toggle(N(MenuObj::checkbox_frame_rate), left, 150, -215, "frameRateActivated");

    // Right card: steering, acceleration, tilt calibration.
    GameObject* right = b.panel("panel_settings_driving", page, 255, 10, 480, 540, kPanel, 2, 22);
    b.caption("label_card_driving", right, 0, 230, "label_card_driving", 28, kYellow);
    b.caption("label_steering", right, -150, 140, "label_steering", 26);
    GameObject* steer =
        b.button("button_steering_type", right, 90, 140, "steeringTypePressed", nullptr, 220, 66, kPanelLight);
    b.label(N(MenuObj::label_steering_type), steer, 0, 0, "", 26, kWhite, 2);
    b.caption("label_acceleration", right, -150, 55, "label_acceleration", 26);
    GameObject* acc =
        b.button("button_acceleration_type", right, 90, 55, "accelerationTypePressed", nullptr, 220, 66, kPanelLight);
    b.label(N(MenuObj::label_acceleration_type), acc, 0, 0, "", 26, kWhite, 2);
    b.caption("label_tilt_calibration", right, -150, -40, "label_tilt_calibration", 26);
    b.label(N(MenuObj::label_calibration), right, 90, -40, "", 26, kGreen, 3);
    // The two buttons are 200 wide and centred at -90 and 120, so they span -190 to 10 and 20 to
    // 220 with 10 units between them.
    b.button(N(MenuObj::button_calibrate), right, -90, -130, "calibratePressed", "label_calibrate", 200, 64, kBlue);
    b.button(N(MenuObj::button_calibration_reset), right, 120, -130, "calibrationResetPressed",
             "label_calibration_reset", 200, 64, kPanelLight);
    GameObject* hint = b.caption("label_calibration_hint", right, 0, -205, "label_calibration_hint", 19, kGrey);
    hint->getComponent<UiLabel>()->setMaxWidth(430);

    // Language: the button and the highlighted language's flag (one flag object per language).
    GameObject* lang = b.panel("panel_language", page, 0, -315, 1000, 80, kPanel, 2, 22);
    b.caption("label_language", lang, -380, 0, "label_language", 26);
    b.button(N(MenuObj::languageButton), lang, -150, 0, "switchLanguagePressed", "label_switch_language", 240, 60,
             kPanelLight);
    // The flags all lie on the same spot, so only the active one should show. The object id is
    // languageButtonTurkish plus i, which requires the flag ids in MenuObj to be consecutive and
    // in the order of kLanguages. A new language needs an id at the matching place and an image
    // under "ui/flags/" with the name from the list.
    for (size_t i = 0; i < LanguageSwitch::kLanguages.size(); ++i) {
        const std::string flag = std::string("ui/flags/") + LanguageSwitch::kLanguages[i];
        b.sprite(N(MenuObj(size_t(MenuObj::languageButtonTurkish) + i)), lang, 40, 0, 72, 48, flag, 3);
    }
    b.caption("label_language_note", lang, 300, 0, "label_language_note", 20, kGrey);
}

}  // namespace cc
