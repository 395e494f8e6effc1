#include "content/hud/race_hud_builder.h"

#include "localisation/localization.h"
#include "platform/engine/world.h"
#include "race/hud_button.h"
#include "race/hud_manager.h"
#include "race/hud_object_names.h"
#include "race/hud_widget.h"

namespace cc {

namespace {

constexpr Color kPanel{0.05f, 0.07f, 0.12f, 0.72f};
constexpr Color kPanelLight{0.12f, 0.16f, 0.26f, 0.9f};
constexpr Color kYellow{1, 0.73f, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.75f, 0.78f, 0.85f, 1};
constexpr Color kGreen{0.33f, 0.72f, 0.17f, 1};
constexpr Color kRed{0.86f, 0.16f, 0.12f, 1};
constexpr Color kButton{0.95f, 0.55f, 0.05f, 1};
constexpr Color kBlue{0.15f, 0.45f, 0.9f, 1};

struct Builder {
    World& w;

    GameObject* node(const char* name, GameObject* parent, float x, float y) {
        GameObject* o = w.createObject(name, parent ? &parent->transform() : nullptr);
        o->transform().setLocalPosition({x, y, 0});
        return o;
    }
    GameObject* node(HudObj id, GameObject* parent, float x, float y) { return node(hudObjectName(id), parent, x, y); }

    template <class Id>
    GameObject* panel(Id id, GameObject* parent, float x, float y, float width, float height, Color c = kPanel,
                      int depth = 1) {
        GameObject* o = node(id, parent, x, y);
        HudWidget* wd = o->addComponent<HudWidget>();
        wd->kind = HudWidget::Kind::SPRITE;
        wd->width = width;
        wd->height = height;
        wd->color = c;
        wd->depth = depth;
        return o;
    }
    template <class Id>
    GameObject* label(Id id, GameObject* parent, float x, float y, const std::string& text, float size = 28,
                      Color c = kWhite, int depth = 3) {
        GameObject* o = node(id, parent, x, y);
        HudWidget* wd = o->addComponent<HudWidget>();
        wd->kind = HudWidget::Kind::LABEL;
        wd->setText(text);
        wd->fontSize = size;
        wd->color = c;
        wd->depth = depth;
        return o;
    }
    // A caption from the dictionary.
    GameObject* caption(const char* name, GameObject* parent, float x, float y, const char* key, float size = 22,
                        Color c = kGrey) {
        return label(name, parent, x, y, Localization::get(key), size, c);
    }
    template <class Id>
    GameObject* button(Id id, GameObject* parent, float x, float y, const char* handler, const char* key,
                       float width = 200, float height = 64, Color c = kButton) {
        GameObject* o = panel(id, parent, x, y, width, height, c, 20);
        o->getComponent<HudWidget>()->kind = HudWidget::Kind::BUTTON;
        if (key) o->getComponent<HudWidget>()->setText(Localization::get(key));
        o->getComponent<HudWidget>()->fontSize = 26;
        HudButton* b = o->addComponent<HudButton>();
        b->handler = handler;
        b->halfWidth = width / 2;
        b->halfHeight = height / 2;
        return o;
    }
};

void buildInRaceHud(Builder& b, GameObject* ui) {
    GameObject* hud = b.node(HudObj::PanelHUD, ui, 0, 0);
    GameObject* left = b.node(HudObj::Panel_HUD_Left, hud, 0, 0);
    GameObject* right = b.node(HudObj::Panel_HUD_Right, hud, 0, 0);

    // Top left: score (with its two arrows), distance, daily cash.
    GameObject* score = b.panel(HudObj::Panel_Score, left, -360, 330, 260, 70);
    b.caption("Caption_Score", score, -80, 18, "label_score", 18);
    b.label(HudObj::Value_Score, score, 10, -8, "0", 36, kYellow);
    b.panel(HudObj::Sprite_Score_Up_1, score, 112, -8, 16, 22, kGreen, 4);
    b.panel(HudObj::Sprite_Score_Up_2, score, 112, 14, 16, 22, kGreen, 4);
    GameObject* dist = b.panel(HudObj::Panel_Distance, left, -390, 262, 200, 50);
    b.caption("Caption_Distance", dist, -60, 0, "label_distance", 16);
    b.label(HudObj::Value_Distance, dist, 40, 0, "0.00", 26);
    GameObject* cash = b.panel(HudObj::Panel_Cash, left, -390, 262, 200, 50);
    b.caption("Caption_Cash", cash, -60, 0, "label_cash", 16);
    b.label(HudObj::Value_Cash, cash, 40, 0, "0", 26, kYellow);

    // Top centre: the clock of the timed modes.
    GameObject* timeP = b.panel(HudObj::Panel_Time_Left, left, 0, 330, 180, 70);
    b.caption("Caption_Time", timeP, 0, 22, "label_time_left", 16);
    b.label(HudObj::Value_TimeLeft, timeP, 0, -10, "100.0", 36, kWhite);
    b.label(HudObj::Value_TimeLeftPlus, timeP, 120, -10, "+15", 32, kGreen);

    // Top right: pause, siren, flash.
    b.button(HudObj::Pause_Button, right, 440, 330, "pausePressed", "label_pause", 70, 70, kPanelLight);
    b.button(HudObj::Button_Siren, right, 440, 150, "sirenPressed", "label_siren", 100, 60, kBlue);
    b.panel(HudObj::Button_Selektor, right, 440, 70, 100, 60, kPanelLight, 20)->getComponent<HudWidget>()->setText(
        Localization::get("label_flash"));

    // Bottom right: speedometer.
    GameObject* spd = b.panel(HudObj::Panel_Speed, right, 380, -320, 220, 90);
    b.label(HudObj::Value_Speed, spd, -20, 0, "", 52, kWhite);
    b.caption("Caption_Speed", spd, 70, -20, "label_speed_unit", 16);

    // Indicator panels: parked at ±600 and shown at 0; their content sits 400 out so a parked
    // panel is off screen even at 21:9.
    GameObject* combo = b.node(HudObj::Panel_Combo, hud, -600, 180);
    b.panel(HudObj::Sprite_Combo_Background, combo, -400, 0, 180, 56, kPanelLight);
    b.caption("Caption_Combo", combo, -450, 0, "label_combo", 16, kYellow);
    b.label(HudObj::Value_Combo, combo, -370, 0, "x1", 30, kYellow);
    GameObject* opp = b.node(HudObj::Panel_Opposite, hud, -600, 115);
    b.panel("Panel_Opposite_Background", opp, -400, 0, 180, 56, kPanelLight);
    b.caption("Caption_Opposite", opp, -445, 0, "label_opposite", 16, kGreen);
    b.label(HudObj::Value_Opposite, opp, -370, 0, "0.0", 28);
    GameObject* chase = b.node(HudObj::Panel_Close_Chase_Timer, hud, -600, 115);
    b.panel("Panel_Close_Chase_Background", chase, -400, 0, 180, 56, kPanelLight);
    b.caption("Caption_Close_Chase", chase, -445, 0, "label_close_chase", 16, kGreen);
    b.label(HudObj::Value_Close_Chase_Timer, chase, -370, 0, "0.0", 28);
    GameObject* top = b.node(HudObj::Panel_TopSpeed, hud, 600, 180);
    b.panel("Panel_TopSpeed_Background", top, 400, 0, 180, 56, kPanelLight);
    b.caption("Caption_TopSpeed", top, 355, 0, "label_top_speed", 16, kYellow);
    b.label(HudObj::TopSpeedTimer, top, 430, 0, "0.0", 28);

    // Police: the suspect's health (parked 600 to the right of its place), pointers, texts.
    GameObject* health = b.panel(HudObj::Panel_Suspect_Health, hud, 1000, 250, 180, 110);
    b.caption("Caption_Suspect", health, -30, 38, "label_suspect_health", 16);
    for (int i = 0; i < 5; ++i) {
        static constexpr HudObj kCars[5] = {HudObj::Sprite_aiCar1, HudObj::Sprite_aiCar2, HudObj::Sprite_aiCar3,
                                            HudObj::Sprite_aiCar4, HudObj::Sprite_aiCar5};
        static constexpr Color kTints[5] = {{0.8f, 0.1f, 0.1f, 1}, {0.1f, 0.3f, 0.8f, 1}, {0.9f, 0.8f, 0.1f, 1},
                                            {0.1f, 0.1f, 0.1f, 1}, {0.9f, 0.9f, 0.9f, 1}};
        b.panel(kCars[i], health, -55, 0, 56, 28, kTints[i], 3);
    }
    GameObject* slider = b.panel(HudObj::Slider_Suspect_Health, health, 20, -30, 150, 16, {0.2f, 0.2f, 0.2f, 1}, 2);
    slider->getComponent<HudWidget>()->kind = HudWidget::Kind::SLIDER;
    b.panel(HudObj::Slider_Suspect_Health_Foreground, slider, 0, 0, 150, 16, {0, 0.85f, 0.2f, 1}, 3);
    b.label(HudObj::Label_Suspect_Health_Percent, health, 40, 2, "100%", 24);
    b.label(HudObj::Label_Suspect_Neutralized, hud, 0, 120, Localization::get("label_suspect_neutralized"), 44, kGreen);
    b.label(HudObj::Label_plus500cash, hud, 0, 70, "+400", 34, kYellow);
    GameObject* upArrow = b.panel(HudObj::Sprite_Up_Arrow_Police, hud, 0, 300, 40, 40, kRed, 4);
    b.label(HudObj::Label_Up_Arrow_Distance, upArrow, 0, -36, "", 20);
    GameObject* downArrow = b.panel(HudObj::Sprite_Down_Arrow_Police, hud, 0, -250, 40, 40, kRed, 4);
    b.label(HudObj::Label_Down_Arrow_Distance, downArrow, 0, 36, "", 20);

    // Floating reward texts and cash icons, parked off screen.
    for (HudObj o : {HudObj::WowText_1, HudObj::WowText_2, HudObj::WowText_3, HudObj::WowText_4, HudObj::WowText_Double})
        b.label(o, hud, 5000, -80, "+100", 40, kYellow, 6);
    const HudObj icons[5] = {HudObj::Wow_Cash1, HudObj::Wow_Cash2, HudObj::Wow_Cash3, HudObj::Wow_Cash4,
                             HudObj::Wow_Cash_Double};
    const HudObj iconLabels[5] = {HudObj::WowText_Cash1, HudObj::WowText_Cash2, HudObj::WowText_Cash3,
                                  HudObj::WowText_Cash4, HudObj::WowText_Cash_Double};
    for (int i = 0; i < 5; ++i) {
        GameObject* icon = b.panel(icons[i], hud, 5000, -80, 34, 34, kYellow, 6);
        b.label(iconLabels[i], icon, 50, 0, "+100", 32, i == 4 ? kGreen : kYellow, 6);
    }

    // Controls: the scheme's panels (the car's button components live on them).
    b.node(HudObj::Panel_AnalogSteer, hud, 0, 0);
    GameObject* dSteer = b.node(HudObj::Panel_DigitalSteer, hud, 0, 0);
    b.panel("Button_LEFT", dSteer, -420, -290, 150, 150, {1, 1, 1, 0.18f}, 10);
    b.panel("Button_RIGHT", dSteer, -250, -290, 150, 150, {1, 1, 1, 0.18f}, 10);
    GameObject* gasBrake = b.node(HudObj::Panel_DigitalGasBrake, hud, 0, 0);
    b.panel(HudObj::Button_GAS, gasBrake, 430, -140, 120, 170, {0.2f, 0.8f, 0.3f, 0.35f}, 10)
        ->getComponent<HudWidget>()->setText(Localization::get("label_gas"));
    b.panel(HudObj::Button_BRAKE, gasBrake, 250, -250, 130, 110, {0.9f, 0.2f, 0.2f, 0.35f}, 10)
        ->getComponent<HudWidget>()->setText(Localization::get("label_brake"));
    b.node(HudObj::Panel_WheelSteer, hud, 0, 0);
    b.node(HudObj::Panel_DigitalSteerAutoAcc, hud, 0, 0);
    b.panel(HudObj::Button_BrakeForAutoAccAnalog, hud, 0, -300, 260, 100, {0.9f, 0.2f, 0.2f, 0.3f}, 10);
    b.panel(HudObj::Button_BrakeForAutoAccDigital, hud, 380, -200, 150, 110, {0.9f, 0.2f, 0.2f, 0.3f}, 10);

    // Hints and reminders.
    b.button(HudObj::Panel_Brake_Helper, hud, 250, -120, "brakeHelperPressed", "label_brake_helper", 300, 60, kPanelLight);
    b.button(HudObj::Panel_Gas_Helper, hud, 380, 0, "gasHelperPressed", "label_gas_helper", 300, 60, kPanelLight);
    b.button(HudObj::Panel_Auto_Acc_Helper, hud, 0, -150, "autoAccHelperPressed", "label_auto_acc_helper", 520, 60,
             kPanelLight);
    b.label(HudObj::Panel_Dont_Forget_Brakes_Left, hud, -300, -150, Localization::get("label_dont_forget_brakes"), 30, kRed);
    b.label(HudObj::Panel_Dont_Forget_Brakes_Right, hud, 250, -150, Localization::get("label_dont_forget_brakes"), 30, kRed);
    b.label(HudObj::Panel_Dont_Forget_Brakes_Middle, hud, 0, -180, Localization::get("label_dont_forget_brakes"), 30, kRed);
    b.label(HudObj::Countdown, ui, 0, 80, "", 120, kYellow, 40);
}

void buildMenus(Builder& b, GameObject* ui, float menuDiff) {
    // Pause menu: parked one menuDiff to the left of its place.
    GameObject* pauseMenu = b.panel(HudObj::Panel_Buttons, ui, -menuDiff, 0, 420, 420, kPanel, 60);
    b.caption("Caption_Paused", pauseMenu, 0, 160, "label_paused", 40, kYellow);
    b.button("Button_Resume", pauseMenu, 0, 70, "pausePressed", "label_resume", 300, 64);
    b.button("Button_Options", pauseMenu, 0, -10, "optionsPressed", "label_options", 300, 64, kPanelLight);
    b.button(HudObj::Restart_Button, pauseMenu, 0, -90, "restartPressed", "label_restart", 300, 64, kPanelLight);
    b.button("Button_MainMenu_Pause", pauseMenu, 0, -170, "mainMenuPressed", "label_main_menu", 300, 64, kPanelLight);

    // In-race options: parked one menuDiff to the right.
    GameObject* opt = b.panel(HudObj::Panel_Options, ui, menuDiff, 0, 520, 520, kPanel, 60);
    b.caption("Caption_Options", opt, 0, 220, "label_options", 36, kYellow);
    b.caption("Caption_Steering", opt, -150, 140, "label_steering");
    b.button(HudObj::Label_Steering_Type, opt, 110, 140, "steeringTypePressed", "label_tilt", 220, 56, kPanelLight);
    b.caption("Caption_Acceleration", opt, -150, 70, "label_acceleration");
    b.button(HudObj::Label_Acceleration_Type, opt, 110, 70, "accelerationTypePressed", "label_manual", 220, 56,
             kPanelLight);
    b.caption("Caption_Horn", opt, -150, 0, "label_horn");
    b.panel(HudObj::Checkbox_Horn, opt, 110, 0, 44, 44, kGreen, 61);
    b.caption("Caption_Headlamp", opt, -150, -60, "label_headlamp");
    b.panel(HudObj::Checkbox_Headlamp, opt, 110, -60, 44, 44, kGreen, 61);
    b.caption("Caption_Sound", opt, -150, -120, "label_sound");
    b.panel("Slider_Sound", opt, 110, -120, 200, 14, kGrey, 61)->getComponent<HudWidget>()->kind = HudWidget::Kind::SLIDER;
    b.caption("Caption_Music", opt, -150, -170, "label_music");
    b.panel("Slider_Music", opt, 110, -170, 200, 14, kGrey, 61)->getComponent<HudWidget>()->kind = HudWidget::Kind::SLIDER;
    b.button("Button_Options_OK", opt, 0, -230, "optionsOKPressed", "label_ok", 220, 56);

    GameObject* tut = b.panel(HudObj::Panel_Tutorial_Speed, ui, 0, 0, 620, 260, kPanel, 70);
    b.caption("Caption_Tutorial_Speed", tut, 0, 50, "label_tutorial_speed", 26, kWhite);
    b.button("Button_Tutorial_Continue", tut, 0, -70, "tutorialSpeedContinuePressed", "label_continue", 240, 60);

    // Daily continue offer: parked above the screen, moved to y = 15.
    GameObject* dc = b.panel(HudObj::Panel_Daily_Continue, ui, 0, 800, 560, 300, kPanel, 70);
    b.caption("Caption_Daily_Continue", dc, 0, 80, "label_daily_continue", 28, kWhite);
    b.button(HudObj::Daily_Continue_Button, dc, -120, -60, "watchVideoDailyContinuePressed", "label_watch", 200, 60);
    b.button("Button_Daily_No_Thanks", dc, 120, -60, "dailyContinueRejected", "label_no_thanks", 200, 60, kPanelLight);
}

void buildGameOver(Builder& b, GameObject* ui, float menuDiff) {
    GameObject* go = b.panel(HudObj::Panel_GameOver, ui, 0, 800, 760, 700, kPanel, 60);
    b.label(HudObj::Label_GameOverMessage, go, 0, 300, Localization::get("label_time_up"), 40, kYellow, 61);
    b.caption(hudObjectName(HudObj::Label_You_Scored), go, 0, 250, "label_you_scored", 24);
    b.caption(hudObjectName(HudObj::Label_Your_Daily_Bonus), go, 0, 250, "label_your_daily_bonus", 24);
    b.label(HudObj::Label_FINAL_SCORE, go, 0, 205, "0", 52, kYellow, 61);
    b.label(HudObj::Label_DAILY_CASH, go, 0, 205, "", 52, kYellow, 61);
    b.label(HudObj::Sprite_HighScoreStamp, go, 250, 220, Localization::get("label_new_record"), 30, kRed, 62);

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
    auto row = [&](const Row& r, float y) {
        GameObject* p = b.panel(r.panel, go, -menuDiff, y, 660, 52, kPanelLight, 61);
        b.caption("Caption_Row", p, -200, 0, r.key, 22, kWhite);
        b.label(r.value, p, 80, 0, "0", 26, kWhite, 62);
        b.label(r.earned, p, 250, 0, "0", 26, kYellow, 62);
        return p;
    };
    float y = 130;
    for (const Row& r : kRows) {
        row(r, y);
        y -= 60;
    }
    // The police rows take the places of rows 2-4.
    y = 70;
    for (const Row& r : kPoliceRows) {
        row(r, y);
        y -= 60;
    }
    GameObject* noCrash = b.panel(HudObj::Panel_NO_CRASH_BONUS, go, -menuDiff, -50, 660, 52, kPanelLight, 61);
    b.caption("Caption_Row", noCrash, -200, 0, "label_no_crash_bonus", 22, kWhite);
    b.panel(HudObj::Sprite_no_crash_green, noCrash, 80, 0, 30, 30, kGreen, 62);
    b.panel(HudObj::Sprite_no_crash_red, noCrash, 80, 0, 30, 30, kRed, 62);
    b.label(HudObj::Value_Earned_No_Crash_Bonus, noCrash, 250, 0, "0", 26, kYellow, 62);
    b.label(HudObj::Value_Close_Overtakes_Daily, go, 0, 120, "0", 40, kWhite, 62);

    GameObject* total = b.panel(HudObj::Panel_TOTAL_MONEY, go, -(menuDiff + 300), -130, 660, 64, kPanelLight, 61);
    b.caption("Caption_Total", total, -200, 0, "label_total", 28, kYellow);
    b.label(HudObj::Label_Total, total, 250, 0, "0", 34, kYellow, 62);

    // Buttons come up from below; the 500 video button from the right; the offer from the left.
    b.button(HudObj::MainMenu_Button_AfterGame, go, -200, -700, "mainMenuPressed", "label_main_menu", 180, 64, kPanelLight);
    b.button(HudObj::Garage_Button, go, 0, -700, "garagePressed", "label_garage", 180, 64, kPanelLight);
    b.button(HudObj::PlayAgain_Button, go, 200, -700, "restartPressed", "label_play_again", 180, 64);
    GameObject* v500 = b.button(HudObj::N500_Button_AfterGame, go, 1080, -130, "watchVideo500Pressed", "label_watch_500",
                                420, 64, kBlue);
    b.panel(HudObj::Sprite_check_for_500, v500, 230, 0, 30, 30, kGreen, 63);
    b.button(HudObj::WatchAndShare_Button, go, 300, 300, "watchAndSharePressed", "label_share", 140, 54, kBlue);
    GameObject* offer = b.button(HudObj::panel_video_offer, go, -800 - 420, -200, "watchVideoPressed", nullptr, 420, 64, kBlue);
    b.label(HudObj::Label_Watch_Offer, offer, 0, 0, Localization::get("label_watch_offer"), 24);
    b.button(HudObj::Button_Leaderboard, go, -300, 300, "leaderboardPressed", "label_best_gc", 160, 54, kPanelLight);
}

}  // namespace

HUDManager* buildRaceHud(World& w) {
    World::ConstructionScope scope(w);
    Builder b{w};
    const float menuDiff = 1152;
    GameObject* ui = b.node("UI Root", nullptr, 0, 0);
    b.panel(HudObj::Texture_Dirty_Lens, ui, 0, 0, 2000, 768, {0.55f, 0.5f, 0.4f, 1}, 0);
    buildInRaceHud(b, ui);
    b.panel(HudObj::Sprite_White_Thunder, ui, 0, 0, 2000, 768, kWhite, 45);
    GameObject* fader = b.panel(HudObj::Sprite_Black_Fader, ui, 0, 0, 2000, 768, {0, 0, 0, 1}, HUDManager::MODAL_LEVEL_1);
    fader->getComponent<HudWidget>()->alpha = 0.75f;
    buildMenus(b, ui, menuDiff);
    buildGameOver(b, ui, menuDiff);
    GameObject* money = b.panel(HudObj::Panel_Top_Right_Money, ui, 380, 330, 220, 56, kPanel, 65);
    b.panel(HudObj::Panel_Money_Background, money, 0, 0, 220, 56, kPanelLight, 64);
    b.label(HudObj::Label_Top_Right_Money, money, 10, 0, "0", 28, kYellow, 66);
    GameObject* dialog = b.panel(HudObj::Panel_Video_Reward, ui, 0, 0, 520, 240, kPanel, 300);
    b.label(HudObj::Label_Video_Reward, dialog, 0, 40, "", 28, kWhite, 301);
    b.button("Button_Video_Reward_OK", dialog, 0, -60, "videoRewardBackPressed", "label_ok", 200, 56)
        ->getComponent<HudWidget>()->depth = 302;
    b.node(HudObj::Panel_Social, ui, 0, -2000);

    GameObject* h = w.createObject("HUDManager");
    return h->addComponent<HUDManager>();
}

}  // namespace cc
