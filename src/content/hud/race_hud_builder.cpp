/*
 * Builds the race HUD as one tree of named widgets: the in-race readouts, the menus, the game-over
 * panel and the overlays between them. A local builder adds buttons, toggles and sliders to the
 * shared one and points the buttons' clicks at a single object by handler name. That object is
 * created first, so that widgets can refer to it, and gets its HUDManager component last, when the
 * tree is complete. Many panels are created away from their place, off to one side, above or
 * below, and their start offsets are part of how they are brought in.
 */
#include "content/toolkit/ui_builder.h"
#include "content/hud/race_hud_builder.h"

#include "localisation/localize_atlas.h"
#include "menus/options_slider_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_anchor.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_modal_blocker.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/ui_toggle.h"
#include "race/hud_manager.h"
#include "race/hud_object_names.h"

namespace cc {

namespace {

using ui_colors::kBlue;
using ui_colors::kGreen;
using ui_colors::kGrey;
using ui_colors::kRed;
using ui_colors::kWhite;
using ui_colors::kYellow;
constexpr Color kHudPanel{0.05f, 0.07f, 0.12f, 0.72f};
constexpr Color kHudPanelLight{0.12f, 0.16f, 0.26f, 0.9f};

// The HUD's look over the shared interface builder; clicks go to the HUDManager's object.
struct Builder : NamedUiBuilder<HudObj, hudObjectName> {
    // A painted picture (a sprite resource of hud_art.h or the suspects).
    template <class Id>
    GameObject* picture(Id id, GameObject* parent, float x, float y, float width, float height, const std::string& sprite,
                        int depth = 4) {
        // name() takes a HudObj as well as a plain string, which is why the helpers are templates
        // on the id.
        return UiBuilder::sprite(name(id), parent, x, y, width, height, sprite, depth);
    }
    // A caption from the dictionary.
    GameObject* caption(std::string_view name, GameObject* parent, float x, float y, const char* key, float size = 22,
                        Color c = kGrey) {
        return UiBuilder::caption(name, parent, x, y, key, size, c);
    }
    template <class Id>
    GameObject* button(Id id, GameObject* parent, float x, float y, const char* handler, const char* key,
                       float width = 200, float height = 64, Color c = ui_colors::kOrange) {
        GameObject* o = panel(id, parent, x, y, width, height, c, 20);
        UiButton* b = o->addComponent<UiButton>();
        b->setClickHandler(handlers, handler);
        // The caption is looked up once, when the button is built. A null key makes no label, so
        // callers that need to reach the text add their own under a HudObj name, as the steering
        // button does with Label_Steering_Type.
        if (key) label(std::string(name(id)).append("_Label").c_str(), o, 0, 0, LocalizeAtlas::text(key), 26, kWhite, 2);
        return o;
    }
    template <class Id>
    GameObject* toggle(Id id, GameObject* parent, float x, float y) {
        GameObject* o = panel(id, parent, x, y, 44, 44, kHudPanelLight, 20);
        UiToggle* t = o->addComponent<UiToggle>();
        // The mark is a child of the box and is handed to the toggle as its checkmark; 28 inside
        // 44 leaves a border of 8 all round. This overload sets no change handler, while the one
        // with a target does.
        GameObject* mark = panel(std::string(name(id)).append("_Check").c_str(), o, 0, 0, 28, 28, kGreen, 1);
        t->setCheckmark(mark->getComponent<Widget>());
        return o;
    }
    template <class Id>
    GameObject* slider(Id id, GameObject* parent, float x, float y, float width, Color bg, Color fg,
                       std::string_view foregroundName) {
        GameObject* o = panel(id, parent, x, y, width, 16, bg, 20);
        // The pivot at the left edge makes x the start of the track, not its middle: the suspect's
        // bar at -85 with a width of 170 runs from -85 to 85. The foreground shares pivot and
        // start, so a shorter one stays against the left end.
        o->getComponent<UiSprite>()->setPivot({0, 0.5f});
        GameObject* f = panel(foregroundName, o, 0, 0, width, 16, fg, 1);
        f->getComponent<UiSprite>()->setPivot({0, 0.5f});
        UiSlider* sl = o->addComponent<UiSlider>();
        sl->setForeground(f->getComponent<Widget>());
        return o;
    }
    // A slider the player drags by its round handle or anywhere on its track; changes go to
    // `handler` on `target`.
    GameObject* volumeSlider(const char* name, GameObject* parent, float x, float y, float width,
                             const char* foregroundName, GameObject* target, const char* handler) {
        GameObject* o = slider(name, parent, x, y, width, kGrey, kYellow, foregroundName);
        // The handle starts at the right end, where a full slider has it. Its corner radius of 19
        // is half its side, which makes it round.
        GameObject* thumb = panel(std::string(name).append("_Thumb").c_str(), o, width, 0, 38, 38, kWhite, 4);
        thumb->getComponent<UiSprite>()->setCornerRadius(19);
        UiSlider* sl = o->getComponent<UiSlider>();
        Widget* handle = thumb->getComponent<Widget>();
        // The handle takes touches itself and lies over the track, so it has to pass them on to
        // the slider; the receiver is what lets a drag begun on the handle reach it.
        handle->setTouchArea(true);
        handle->addReceiver(sl);
        sl->setThumb(handle);
        sl->setChangeHandler(target, handler);
        return o;
    }
    template <class Id>
    GameObject* toggle(Id id, GameObject* parent, float x, float y, GameObject* target, const char* handler) {
        GameObject* o = toggle(id, parent, x, y);
        o->getComponent<UiToggle>()->setChangeHandler(target, handler);
        return o;
    }
};

}  // namespace

namespace {

void buildInRaceHud(Builder& b, GameObject* ui) {
    GameObject* hud = b.group(HudObj::PanelHUD, ui, 0, 0);
    // The clock hangs from the left group although it stands at the top centre, so it goes with
    // the score when that group moves or hides; pause, siren and speed go with the right group.
    GameObject* left = b.group(HudObj::Panel_HUD_Left, hud, 0, 0);
    GameObject* right = b.group(HudObj::Panel_HUD_Right, hud, 0, 0);
    GameObject* topLeft = b.anchor("Anchor_HUD_TopLeft", left, UiAnchor::Side::TopLeft);
    GameObject* top = b.anchor("Anchor_HUD_Top", left, UiAnchor::Side::Top);
    GameObject* topRight = b.anchor("Anchor_HUD_TopRight", right, UiAnchor::Side::TopRight);
    GameObject* bottomRight = b.anchor("Anchor_HUD_BottomRight", right, UiAnchor::Side::BottomRight);
    GameObject* edgeLeft = b.anchor("Anchor_HUD_Left", hud, UiAnchor::Side::Left);
    GameObject* edgeRight = b.anchor("Anchor_HUD_Right", hud, UiAnchor::Side::Right);
    GameObject* centre = b.group("HUD_Centre", hud, 0, 0);

    // Top left: score (with its two arrows), distance, daily cash.
    GameObject* score = b.panel(HudObj::Panel_Score, topLeft, 160, -50, 280, 76);
    b.caption("Caption_Score", score, -95, 20, "label_score", 18);
    b.label(HudObj::Value_Score, score, 0, -10, "0", 38, kYellow);
    b.picture(HudObj::Sprite_Score_Up_1, score, 118, -14, 22, 28, "hud/score_arrow");
    b.picture(HudObj::Sprite_Score_Up_2, score, 118, 14, 22, 28, "hud/score_arrow");
    GameObject* dist = b.panel(HudObj::Panel_Distance, topLeft, 130, -122, 220, 52);
    b.caption("Caption_Distance", dist, -62, 0, "label_distance", 18);
    b.label(HudObj::Value_Distance, dist, 40, 0, "0.00", 28);
    // Distance and daily cash have the same place and size, so they are alternatives: showing both
    // draws one over the other.
    GameObject* cash = b.panel(HudObj::Panel_Cash, topLeft, 130, -122, 220, 52);
    b.caption("Caption_Cash", cash, -62, 0, "label_cash", 18);
    b.label(HudObj::Value_Cash, cash, 40, 0, "0", 28, kYellow);

    // Top centre: the clock of the timed modes.
    GameObject* timeP = b.panel(HudObj::Panel_Time_Left, top, 0, -50, 190, 76);
    b.caption("Caption_Time", timeP, 0, 22, "label_time_left", 18);
    b.label(HudObj::Value_TimeLeft, timeP, 0, -10, "100.0", 38, kWhite);
    b.label(HudObj::Value_TimeLeftPlus, timeP, 135, -10, "+15", 34, kGreen);

    // Top right: pause, siren, flash; bottom right: speedometer.
    b.button(HudObj::Pause_Button, topRight, -55, -50, "pausePressed", "label_pause", 76, 76, kHudPanelLight);
    b.button(HudObj::Button_Siren, topRight, -70, -300, "sirenPressed", "label_siren", 110, 60, kBlue);
    b.panel(HudObj::Button_Selektor, topRight, -70, -370, 110, 60, kHudPanelLight, 20);
    // The panel is found again by name, so this must follow the line that creates it. Unlike the
    // siren, it gets no UiButton, and no click handler is set here.
    b.caption("Caption_Selektor", b.w.find(hudObjectName(HudObj::Button_Selektor)), 0, 0, "label_flash", 24, kWhite);
    GameObject* spd = b.panel(HudObj::Panel_Speed, bottomRight, -150, 300, 230, 90);
    b.label(HudObj::Value_Speed, spd, -25, 0, "", 54, kWhite);
    b.caption("Caption_Speed", spd, 72, -22, "label_speed_unit", 16);

    // Indicator panels: parked 600 off their screen edge and shown at x 0, so a parked panel is
    // out of view at any width.
    GameObject* combo = b.group(HudObj::Panel_Combo, edgeLeft, -600, 190);
    b.panel(HudObj::Sprite_Combo_Background, combo, 100, 0, 180, 56, kHudPanelLight);
    b.caption("Caption_Combo", combo, 55, 0, "label_combo", 18, kYellow);
    b.label(HudObj::Value_Combo, combo, 135, 0, "x1", 32, kYellow);
    GameObject* opp = b.group(HudObj::Panel_Opposite, edgeLeft, -600, 120);
    b.panel("Panel_Opposite_Background", opp, 100, 0, 180, 56, kHudPanelLight);
    b.caption("Caption_Opposite", opp, 55, 0, "label_opposite", 18, kGreen);
    b.label(HudObj::Value_Opposite, opp, 135, 0, "0.0", 30);
    // This panel shares its spot with the opposite-direction one, so the two can't be read at the
    // same time.
    GameObject* chase = b.group(HudObj::Panel_Close_Chase_Timer, edgeLeft, -600, 120);
    b.panel("Panel_Close_Chase_Background", chase, 100, 0, 180, 56, kHudPanelLight);
    b.caption("Caption_Close_Chase", chase, 55, 0, "label_close_chase", 18, kGreen);
    b.label(HudObj::Value_Close_Chase_Timer, chase, 135, 0, "0.0", 30);
    GameObject* topSpeed = b.group(HudObj::Panel_TopSpeed, edgeRight, 600, 190);
    b.panel("Panel_TopSpeed_Background", topSpeed, -100, 0, 180, 56, kHudPanelLight);
    b.caption("Caption_TopSpeed", topSpeed, -145, 0, "label_top_speed", 18, kYellow);
    b.label(HudObj::TopSpeedTimer, topSpeed, -65, 0, "0.0", 30);

    // Police: the suspect's health (parked 600 right of its place), pointers, texts.
    GameObject* health = b.panel(HudObj::Panel_Suspect_Health, edgeRight, -125 + 600, 190, 210, 110);
    b.caption("Caption_Suspect", health, -40, 38, "label_suspect_health", 18);
    static constexpr HudObj kCars[5] = {HudObj::Sprite_aiCar1, HudObj::Sprite_aiCar2, HudObj::Sprite_aiCar3,
                                        HudObj::Sprite_aiCar4, HudObj::Sprite_aiCar5};
    // The five pictures lie on one spot, so more than one visible would overlap. Object names
    // count from 1 and sprite names from 0: Sprite_aiCar1 gets aiCarSprites/aiCar0 and
    // Sprite_aiCar5 gets aiCarSprites/aiCar4.
    for (int i = 0; i < 5; ++i) b.picture(kCars[i], health, -62, 6, 72, 36, "aiCarSprites/aiCar" + std::to_string(i), 3);
    b.slider(HudObj::Slider_Suspect_Health, health, -85, -30, 170, {0.2f, 0.2f, 0.2f, 1}, {0, 0.85f, 0.2f, 1},
             hudObjectName(HudObj::Slider_Suspect_Health_Foreground));
    b.label(HudObj::Label_Suspect_Health_Percent, health, 40, 4, "100%", 26);
    // The reward text rises and fades with the neutralised text.
    GameObject* neutralized = b.label(HudObj::Label_Suspect_Neutralized, centre, 0, 130,
                                      LocalizeAtlas::text("label_suspect_neutralized"), 46, kGreen);
    b.label(HudObj::Label_plus500cash, neutralized, 0, -60, "+400", 40, kYellow);
    // The distance text is a child of its arrow and sits on the side towards the centre, below the
    // upper arrow at 204 and above the lower one at -204.
    GameObject* upArrow = b.picture(HudObj::Sprite_Up_Arrow_Police, centre, 0, 250, 56, 56, "hud/police_up");
    b.label(HudObj::Label_Up_Arrow_Distance, upArrow, 0, -46, "", 22);
    GameObject* downArrow = b.picture(HudObj::Sprite_Down_Arrow_Police, centre, 0, -250, 56, 56, "hud/police_down");
    b.label(HudObj::Label_Down_Arrow_Distance, downArrow, 0, 46, "", 22);

    // Floating reward texts and cash icons, parked off screen.
    for (HudObj o : {HudObj::WowText_1, HudObj::WowText_2, HudObj::WowText_3, HudObj::WowText_4, HudObj::WowText_Double})
        b.label(o, centre, 5000, -80, "+100", 42, kYellow, 6);
    // The two lists are matched by index: entry i of the labels becomes the child of entry i of
    // the icons, so they must keep the same order. The last pair, the double reward, has the green
    // text.
    const HudObj icons[5] = {HudObj::Wow_Cash1, HudObj::Wow_Cash2, HudObj::Wow_Cash3, HudObj::Wow_Cash4,
                             HudObj::Wow_Cash_Double};
    const HudObj iconLabels[5] = {HudObj::WowText_Cash1, HudObj::WowText_Cash2, HudObj::WowText_Cash3,
                                  HudObj::WowText_Cash4, HudObj::WowText_Cash_Double};
    for (int i = 0; i < 5; ++i) {
        GameObject* icon = b.picture(icons[i], centre, 5000, -80, 40, 40, "hud/coin", 6);
        b.label(iconLabels[i], icon, 56, 0, "+100", 34, i == 4 ? kGreen : kYellow, 1);
    }

    // Hints and reminders (the control panels themselves come with the race scene).
    b.button(HudObj::Panel_Brake_Helper, centre, 250, -120, "brakeHelperPressed", "label_brake_helper", 320, 60,
             kHudPanelLight);
    b.button(HudObj::Panel_Gas_Helper, centre, 300, 0, "gasHelperPressed", "label_gas_helper", 320, 60, kHudPanelLight);
    b.button(HudObj::Panel_Auto_Acc_Helper, centre, 0, -150, "autoAccHelperPressed", "label_auto_acc_helper", 560, 60,
             kHudPanelLight);
    const std::string brakes = LocalizeAtlas::text("label_dont_forget_brakes");
    b.label(HudObj::Panel_Dont_Forget_Brakes_Left, centre, -280, -130, brakes, 32, kRed);
    b.label(HudObj::Panel_Dont_Forget_Brakes_Right, centre, 250, -130, brakes, 32, kRed);
    b.label(HudObj::Panel_Dont_Forget_Brakes_Middle, centre, 0, -170, brakes, 32, kRed);
    // The countdown hangs from the root, not from PanelHUD, so hiding that group leaves it alone.
    b.label(HudObj::Countdown, ui, 0, 80, "", 130, kYellow, 40);
}

void buildMenus(Builder& b, GameObject* ui, float menuDiff) {
    // Pause menu: parked one menuDiff to the left of its place.
    GameObject* pauseMenu = b.panel(HudObj::Panel_Buttons, ui, -menuDiff, 0, 420, 420, kHudPanel, 60);
    b.caption("Caption_Paused", pauseMenu, 0, 160, "label_paused", 40, kYellow);
    // Resume sends the same pausePressed as the pause button, so the receiver has to tell from its
    // own state whether to pause or resume.
    b.button("Button_Resume", pauseMenu, 0, 70, "pausePressed", "label_resume", 300, 64);
    b.button("Button_Options", pauseMenu, 0, -10, "optionsPressed", "label_options", 300, 64, kHudPanelLight);
    b.button(HudObj::Restart_Button, pauseMenu, 0, -90, "restartPressed", "label_restart", 300, 64, kHudPanelLight);
    b.button("Button_MainMenu_Pause", pauseMenu, 0, -170, "mainMenuPressed", "label_main_menu", 300, 64, kHudPanelLight);

    // In-race options: parked one menuDiff to the right.
    GameObject* opt = b.panel(HudObj::Panel_Options, ui, menuDiff, 0, 520, 520, kHudPanel, 60);
    b.caption("Caption_Options", opt, 0, 220, "label_options", 36, kYellow);
    b.caption("Caption_Steering", opt, -150, 140, "label_steering");
    // No key is passed, since the text names the current choice: the label gets a HudObj name and
    // a starting text, tilt here and manual for the acceleration below.
    GameObject* steer = b.button("Button_Steering_Type", opt, 110, 140, "steeringTypePressed", nullptr, 220, 56,
                                 kHudPanelLight);
    b.label(HudObj::Label_Steering_Type, steer, 0, 0, LocalizeAtlas::getTiltLabel(), 26, kWhite, 2);
    b.caption("Caption_Acceleration", opt, -150, 70, "label_acceleration");
    GameObject* acc = b.button("Button_Acceleration_Type", opt, 110, 70, "accelerationTypePressed", nullptr, 220, 56,
                               kHudPanelLight);
    b.label(HudObj::Label_Acceleration_Type, acc, 0, 0, LocalizeAtlas::getManualLabel(), 26, kWhite, 2);
    b.caption("Caption_Horn", opt, -150, 0, "label_horn");
    b.toggle(HudObj::Checkbox_Horn, opt, 110, 0);
    b.caption("Caption_Headlamp", opt, -150, -60, "label_headlamp");
    b.toggle(HudObj::Checkbox_Headlamp, opt, 110, -60);
    // The volumes: a toggle and a slider each, run by the panel's OptionsSliderManager.
    GameObject* volumes = b.node("OptionsSliderManager", opt, 0, 0);
    b.caption("Caption_Sound", opt, -185, -120, "label_sound");
    b.toggle("Checkbox_Sound", opt, -95, -120, volumes, "SfxActivated");
    b.volumeSlider("Slider_Sound", opt, -40, -120, 240, "Slider_Sound_Foreground", volumes, "SoundSliderChanged");
    b.caption("Caption_Music", opt, -185, -175, "label_music");
    b.toggle("Checkbox_Music", opt, -95, -175, volumes, "MusicActivated");
    b.volumeSlider("Slider_Music", opt, -40, -175, 240, "Slider_Music_Foreground", volumes, "MusicSliderChanged");
    // The component goes on after the toggles and sliders it runs, so they exist by the time it is
    // created.
    volumes->addComponent<OptionsSliderManager>();
    b.button("Button_Options_OK", opt, 0, -230, "optionsOKPressed", "label_ok", 220, 56);

    GameObject* tut = b.panel(HudObj::Panel_Tutorial_Speed, ui, 0, 0, 620, 260, kHudPanel, 70);
    b.caption("Caption_Tutorial_Speed", tut, 0, 50, "label_tutorial_speed", 26, kWhite);
    b.button("Button_Tutorial_Continue", tut, 0, -70, "tutorialSpeedContinuePressed", "label_continue", 240, 60);

    // Daily continue offer: parked above the screen, moved to y = 15.
    GameObject* dc = b.panel(HudObj::Panel_Daily_Continue, ui, 0, 800, 560, 300, kHudPanel, 70);
    b.caption("Caption_Daily_Continue", dc, 0, 80, "label_daily_continue", 28, kWhite);
    b.button(HudObj::Daily_Continue_Button, dc, -120, -60, "watchVideoDailyContinuePressed", "label_watch", 200, 60);
    b.button("Button_Daily_No_Thanks", dc, 120, -60, "dailyContinueRejected", "label_no_thanks", 200, 60, kHudPanelLight);
}

void buildGameOver(Builder& b, GameObject* ui, float menuDiff) {
    GameObject* go = b.panel(HudObj::Panel_GameOver, ui, 0, 800, 760, 700, kHudPanel, 60);
    b.label(HudObj::Label_GameOverMessage, go, 0, 300, LocalizeAtlas::text("label_time_up"), 40, kYellow, 61);
    // The you-scored and daily-bonus captions share y 250, and their two values share 205, so each
    // pair needs one of the two hidden.
    b.caption(hudObjectName(HudObj::Label_You_Scored), go, 0, 250, "label_you_scored", 24);
    b.caption(hudObjectName(HudObj::Label_Your_Daily_Bonus), go, 0, 250, "label_your_daily_bonus", 24);
    b.label(HudObj::Label_FINAL_SCORE, go, 0, 205, "0", 52, kYellow, 61);
    b.label(HudObj::Label_DAILY_CASH, go, 0, 205, "", 52, kYellow, 61);
    b.label(HudObj::Sprite_HighScoreStamp, go, 250, 220, LocalizeAtlas::text("label_new_record"), 30, kRed, 62);

    struct Row {
        HudObj panel;
        const char* key;
        HudObj value, earned;
    };
    static constexpr Row kRows[] = {
        {HudObj::Panel_MILES_DRIVEN, "label_miles_driven", HudObj::Value_Miles_Driven, HudObj::Value_Earned_Miles_Driven},
        {HudObj::Panel_CLOSE_OVERTAKES, "label_close_overtakes", HudObj::Value_Close_Overtakes,
         HudObj::Value_Earned_Close_Overtakes},
        {HudObj::Panel_TIME_AT_TOP_SPEED, "label_time_at_top_speed", HudObj::Value_Time_At_Top_Speed,
         HudObj::Value_Earned_Time_At_Top_Speed},
        {HudObj::Panel_OPPOSITE_DIRECTION, "label_opposite_direction", HudObj::Value_Opposite_Direction,
         HudObj::Value_Earned_Opposite_Direction},
    };
    static constexpr Row kPoliceRows[] = {
        {HudObj::Panel_NEUTRALIZED_SUSPECTS, "label_neutralized_suspects", HudObj::Value_Neutralized_Suspects,
         HudObj::Value_Earned_Neutralized_Suspects},
        {HudObj::Panel_CLOSE_CHASE, "label_close_chase_time", HudObj::Value_Time_Close_Chase,
         HudObj::Value_Earned_Time_Close_Chase},
    };
    // Rows start menuDiff to the left of the panel's centre. Their captions are all called
    // Caption_Row, so a lookup by that name can't tell them apart; the panel, value and earned
    // amount have names of their own.
    auto row = [&](const Row& r, float y) {
        GameObject* p = b.panel(r.panel, go, -menuDiff, y, 660, 52, kHudPanelLight, 61);
        b.caption("Caption_Row", p, -200, 0, r.key, 22, kWhite);
        b.label(r.value, p, 80, 0, "0", 26, kWhite, 62);
        b.label(r.earned, p, 250, 0, "0", 26, kYellow, 62);
        return p;
    };
    // The step of 60 for 52-high rows gives 130, 70, 10 and -50 with gaps of 8.
    float y = 130;
    for (const Row& r : kRows) {
        row(r, y);
        y -= 60;
    }
    // The police rows take the places of rows 2-4.
    y = 70;
    // The two police rows land on 70 and 10, and the no-crash row below takes -50, so these three
    // and the last three normal rows must not be shown together.
    for (const Row& r : kPoliceRows) {
        row(r, y);
        y -= 60;
    }
    GameObject* noCrash = b.panel(HudObj::Panel_NO_CRASH_BONUS, go, -menuDiff, -50, 660, 52, kHudPanelLight, 61);
    b.caption("Caption_Row", noCrash, -200, 0, "label_no_crash_bonus", 22, kWhite);
    // The green and red marks share one spot, so whichever result applies must hide the other.
    b.panel(HudObj::Sprite_no_crash_green, noCrash, 80, 0, 30, 30, kGreen, 62);
    b.panel(HudObj::Sprite_no_crash_red, noCrash, 80, 0, 30, 30, kRed, 62);
    b.label(HudObj::Value_Earned_No_Crash_Bonus, noCrash, 250, 0, "0", 26, kYellow, 62);
    // The daily run's count, with its caption (shown and hidden together).
    GameObject* daily = b.label(HudObj::Value_Close_Overtakes_Daily, go, 0, 100, "0", 44, kWhite, 62);
    b.caption("Caption_Close_Overtakes_Daily", daily, 0, 46, "label_close_overtakes", 24, kGrey);

    // The total starts at -1452, 300 further out than the rows, so a move by menuDiff alone would
    // leave it 300 short of the centre.
    GameObject* total = b.panel(HudObj::Panel_TOTAL_MONEY, go, -(menuDiff + 300), -130, 660, 64, kHudPanelLight, 61);
    b.caption("Caption_Total", total, -200, 0, "label_total", 28, kYellow);
    b.label(HudObj::Label_Total, total, 250, 0, "0", 34, kYellow, 62);

    // Buttons come up from below; the 500 video button from the right; the offer from the left.
    b.button(HudObj::MainMenu_Button_AfterGame, go, -200, -700, "mainMenuPressed", "label_main_menu", 180, 64, kHudPanelLight);
    b.button(HudObj::Garage_Button, go, 0, -700, "garagePressed", "label_garage", 180, 64, kHudPanelLight);
    b.button(HudObj::PlayAgain_Button, go, 200, -700, "restartPressed", "label_play_again", 180, 64);
    GameObject* v500 = b.button(HudObj::N500_Button_AfterGame, go, 1080, -130, "watchVideo500Pressed", "label_watch_500",
                                420, 64, kBlue);
    b.panel(HudObj::Sprite_check_for_500, v500, 230, 0, 30, 30, kGreen, 63);
    b.button(HudObj::WatchAndShare_Button, go, 300, 300, "watchAndSharePressed", "label_share", 140, 54, kBlue);
    // The start, -1220, is 800 plus the button's own width of 420 to the left. The null key leaves
    // the text to Label_Watch_Offer, which can then be reached by its own name.
    GameObject* offer = b.button(HudObj::panel_video_offer, go, -800 - 420, -200, "watchVideoPressed", nullptr, 420, 64, kBlue);
    b.label(HudObj::Label_Watch_Offer, offer, 0, 0, LocalizeAtlas::text("label_watch_offer"), 24);
    b.button(HudObj::Button_Leaderboard, go, -300, 300, "leaderboardPressed", "label_best_gc", 160, 54, kHudPanelLight);
}

}  // namespace

HUDManager* buildRaceHud(World& w) {
    // The scope lasts until the function returns, so it also covers the creation of the HUDManager
    // component in the return statement.
    World::ConstructionScope scope(w);
    prepareSceneInterface(w);
    GameObject* hudObject = w.createObject("HUDManager");
    Builder b{{{w, hudObject}, kHudPanel, 28}};
    const float menuDiff = 1152;
    GameObject* ui = b.group("HUD Root", nullptr, 0, 0);
    // The lens tints the whole road view under the HUD: the renderer folds it into the scene.
    b.panel(HudObj::Texture_Dirty_Lens, ui, 0, 0, 2400, 768, {0.55f, 0.5f, 0.4f, 1}, 0)
        ->getComponent<UiSprite>()
        ->washesScene = true;
    buildInRaceHud(b, ui);
    // Depth 45 puts this white sheet between the countdown at 40 and the menus at 60.
    b.panel(HudObj::Sprite_White_Thunder, ui, 0, 0, 2400, 768, kWhite, 45);
    GameObject* fader = b.node(HudObj::Sprite_Black_Fader, ui, 0, 0);
    auto* blocker = fader->addComponent<UiModalBlocker>();
    blocker->setColor({0, 0, 0, 0.75f});
    blocker->setDepth(HUDManager::MODAL_LEVEL_1);
    // Blocking is switched off at the start so that the fader doesn't take the touches meant for
    // the HUD before a menu needs it.
    blocker->setBlocksInput(false);
    buildMenus(b, ui, menuDiff);
    buildGameOver(b, ui, menuDiff);
    // The cash panel hangs from its own corner anchor, not from the game-over panel, so it stays
    // put while that panel moves.
    GameObject* topRight = b.anchor("Anchor_Money_TopRight", ui, UiAnchor::Side::TopRight);
    // The player's cash after a run: in the top-right corner, beside the game-over panel.
    GameObject* money = b.group(HudObj::Panel_Top_Right_Money, topRight, -150, -40);
    b.panel(HudObj::Panel_Money_Background, money, 0, 0, 230, 56, kHudPanel, 64);
    b.picture("Sprite_Top_Right_Coin", money, -85, 0, 40, 40, "hud/coin", 66);
    b.label(HudObj::Label_Top_Right_Money, money, 20, 0, "0", 30, kYellow, 66);
    GameObject* dialog = b.panel(HudObj::Panel_Video_Reward, ui, 0, 0, 560, 260, kHudPanel, 300);
    // Wide enough for the reward texts on one line; a saved replay's folder wraps.
    b.label(HudObj::Label_Video_Reward, dialog, 0, 50, "", 28, kWhite, 1)->getComponent<UiLabel>()->setMaxWidth(520);
    b.button("Button_Video_Reward_OK", dialog, 0, -70, "videoRewardBackPressed", "label_ok", 200, 56);
    b.group(HudObj::Panel_Social, ui, 0, -2000);
    // Added last, with the widgets in place, to the object the buttons already point at; its
    // handler names must match the strings given above.
    return hudObject->addComponent<HUDManager>();
}

}  // namespace cc
