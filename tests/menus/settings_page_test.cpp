// The settings page and the language switch on the real main menu: what the controls change, when
// they are stored, and what the next launch reads back.

#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "core/frame_rate.h"
#include "core/game_state_manager.h"
#include "localisation/localize_atlas.h"
#include "menus/game_launch.h"
#include "menus/language_switch.h"
#include "menus/main_menu_osd_manager.h"
#include "menus/menu_settings_page.h"
#include "menus/options_slider_manager.h"
#include "menus/start_ui_manage.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/localization.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"

namespace cc {
namespace {

using test::GameLaunch;
using G = GameStateManager;

// Works the controls of the settings page and the language button on the real menu, and follows
// each value from the control to the game's static state, to the store and into the next launch.
// Most settings act at once but are stored only when the page is left; graphics quality and tilt
// calibration are stored immediately. The fixture first waits out the second in which the volume
// controls ignore changes, then opens the page. A test that needs a stored value beforehand writes
// it in a launch of its own on the same folder.
struct SettingsPage {
    explicit SettingsPage(const std::string& dir) : game(dir, "menu") {
        game.frames(1);
        menu = game.world.findComponent<MainMenuOSDManager>();
        sliders = game.world.findComponent<OptionsSliderManager>();
        game.frames(70);  // past the first second
        menu->callHandler("settingsPressed");
        settle();
    }
    void settle() { game.frames(45); }
    // The object must exist and carry a label; neither is checked here.
    std::string text(MenuObj o) { return menu->object(o)->getComponent<UiLabel>()->text(); }
    GameLaunch game;
    MainMenuOSDManager* menu = nullptr;
    OptionsSliderManager* sliders = nullptr;
};

// Runs write while a launch is alive and ends that launch on return, so the value is in the folder
// before the test's own launch reads it. The plain function pointer accepts only lambdas without
// captures.
void store(const std::string& dir, void (*write)()) {
    GameLaunch s(dir, "start");
    write();
}

// The button steps through the modes, here from touch to wheel and, after the page is reopened,
// from wheel to tilt. The label and the mode change with the tap, the stored name only on leaving.
TEST(SettingsPage, AStoredTouchSteeringShowsTouchAndThePageStoresTheWheelAfterAPress) {
    test::TempDir dir;
    store(dir.path, [] { SaveGameManager::saveSteeringMode("TOUCH"); });
    SettingsPage p(dir.path);
    EXPECT_EQ(G::controllerMode, ControllerMode::DIGITAL);
    EXPECT_EQ(p.text(MenuObj::label_steering_type), LocalizeAtlas::getTouchLabel());
    ASSERT_TRUE(p.game.tap("button_steering_type"));
    EXPECT_EQ(G::controllerMode, ControllerMode::WHEEL);
    EXPECT_EQ(p.text(MenuObj::label_steering_type), LocalizeAtlas::getWheelLabel());
    EXPECT_EQ(SaveGameManager::getSteeringMode(), "TOUCH");  // nothing stored while the page is open
    p.game.press(Key::Back);
    // Read before settling: the value is stored as the page starts to leave, not when the slide
    // ends.
    EXPECT_EQ(SaveGameManager::getSteeringMode(), "WHEEL");
    p.settle();
    p.menu->callHandler("settingsPressed");
    p.settle();
    ASSERT_TRUE(p.game.tap("button_steering_type"));  // the wheel goes round to tilt
    EXPECT_EQ(G::controllerMode, ControllerMode::ANALOG);
}

TEST(SettingsPage, AnUnknownStoredSteeringChangesNothing) {
    test::TempDir dir;
    store(dir.path, [] { SaveGameManager::saveSteeringMode("JOYSTICK"); });
    GameLaunch game(dir.path, "start");
    // Set by hand to a mode the stored name does not stand for, so loading the menu would show if
    // it replaced it with a default.
    G::controllerMode = ControllerMode::WHEEL;
    game.world.scenes().loadScene("menu");
    game.frames(2);
    EXPECT_EQ(G::controllerMode, ControllerMode::WHEEL);
}

// The same button opens a different dialog depending on the current quality: from LOW it offers
// the higher one, from HIGH it asks about going down. Quality label 0 belongs to LOW and 1 to
// HIGH.
TEST(SettingsPage, GraphicsYesAtNormalStoresHighAtOnceAndNoLeavesIt) {
    test::TempDir dir;
    store(dir.path, [] { SecureSaveGameManager::saveGoogleGFXQuality(GfxQuality::LOW); });
    SettingsPage p(dir.path);
    EXPECT_EQ(p.text(MenuObj::label_gfx_quality), LocalizeAtlas::getQualityLabel(0));
    ASSERT_TRUE(p.game.tap("button_gfx_quality"));
    p.settle();
    // While the dialog is open the back key is pointed at this handler; once it is answered the
    // key belongs to the settings page again.
    EXPECT_EQ(MainMenuOSDManager::closeDialogCallback, "androidPerformanceHayirPressed");
    ASSERT_TRUE(p.game.tap("button_performance_yes"));
    EXPECT_EQ(SecureSaveGameManager::getGoogleGFXQuality(), GfxQuality::HIGH);  // before leaving the page
    EXPECT_EQ(G::gfxQuality, GfxQuality::HIGH);
    EXPECT_EQ(MainMenuOSDManager::closeDialogCallback, "backPressed");
    p.settle();
    EXPECT_EQ(p.text(MenuObj::label_gfx_quality), LocalizeAtlas::getQualityLabel(1));
    ASSERT_TRUE(p.game.tap("button_gfx_quality"));
    p.settle();
    ASSERT_TRUE(p.game.tap("button_gfx_low_no"));
    p.settle();
    EXPECT_EQ(SecureSaveGameManager::getGoogleGFXQuality(), GfxQuality::HIGH);
    EXPECT_FALSE(p.game.shown(menuObjectName(MenuObj::panel_gfx_to_low)));
}

TEST(SettingsPage, VolumeControlsAreInertForTheFirstSecondOfRealTime) {
    test::TempDir dir;
    GameLaunch game(dir.path, "menu");
    game.frames(1);
    auto* sliders = game.world.findComponent<OptionsSliderManager>();
    const float before = SoundManager::musicVolume;
    game.world.time().timeScale = Time::kPausedTimeScale;  // the guard still ends: it runs on real time
    sliders->musicSlider->setValue(0.2f);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, before);
    // With the frame above that makes 66 frames, about 1.1 s of real time, so the guard is over
    // although game time is paused.
    game.frames(65);
    EXPECT_TRUE(sliders->musicInitialized);
    EXPECT_TRUE(game.world.findComponent<MainMenuOSDManager>()->menuInitialized);
    sliders->musicSlider->setValue(0.3f);
    EXPECT_FLOAT_EQ(SoundManager::musicVolume, 0.3f);
}

TEST(SettingsPage, TheSoundToggleRestoresThePreviousVolumeOrThreeQuartersFromSilence) {
    test::TempDir dir;
    SettingsPage p(dir.path);
    // This is the volume the toggle has to remember: off gives 0 and hides the slider, on brings
    // back 0.4.
    p.sliders->soundSlider->setValue(0.4f);
    ASSERT_TRUE(p.game.tap("Checkbox_Sound"));
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 0);
    EXPECT_FALSE(p.game.shown("Slider_Sound"));
    ASSERT_TRUE(p.game.tap("Checkbox_Sound"));
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, 0.4f);
    // Now there is no audible volume to remember. The first tap switches the sound off and the
    // second switches it on at the fixed fallback, so the player does not get an enabled but
    // silent control.
    p.sliders->soundSlider->setValue(0);
    ASSERT_TRUE(p.game.tap("Checkbox_Sound"));
    ASSERT_TRUE(p.game.tap("Checkbox_Sound"));
    EXPECT_FLOAT_EQ(SoundManager::soundVolume, OptionsSliderManager::kVolumeAfterSilence);
}

// The setting works in the game from the tap on, but the store keeps the old value until the back
// button is pressed. The first launch ends with its block, so the second can only know the setting
// from the folder.
TEST(SettingsPage, LeftHandTrafficIsStoredWhenThePageIsLeft) {
    test::TempDir dir;
    {
        SettingsPage p(dir.path);
        ASSERT_TRUE(p.game.tap(menuObjectName(MenuObj::checkbox_left_hand_traffic)));
        EXPECT_TRUE(G::leftHandTrafficEnabled);
        EXPECT_FALSE(SecureSaveGameManager::getLeftHandTrafficEnabled());
        ASSERT_TRUE(p.game.tap("button_settings_back"));
        EXPECT_TRUE(SecureSaveGameManager::getLeftHandTrafficEnabled());
    }
    GameLaunch next(dir.path, "menu");
    next.frames(2);
    EXPECT_TRUE(G::leftHandTrafficEnabled);
    EXPECT_TRUE(next.world.find(menuObjectName(MenuObj::checkbox_left_hand_traffic))->getComponent<UiToggle>()->value());
}

TEST(SettingsPage, TiltCalibrationCountsThreeTwoOneOnRealTimeThenTakesTheTiltAndResetClearsIt) {
    test::TempDir dir;
    SettingsPage p(dir.path);
    p.game.world.input().acceleration = {0.3f, 0, -0.95f};
    ASSERT_TRUE(p.game.tap(menuObjectName(MenuObj::button_calibrate)));
    EXPECT_EQ(p.text(MenuObj::label_calibration), "3");
    std::vector<std::string> shown{"3"};
    // The bound of 200 frames, about 3.3 s, keeps a countdown that never finishes from hanging the
    // test.
    for (int i = 0; i < 200 && p.menu->settings().calibrating(); ++i) {
        // The tilt is supplied again for each coming frame, so it is present whichever frame ends
        // the countdown.
        p.game.host.scheduleInput(p.game.world.time().frameCount + 1,
                                  [](InputState& in) { in.acceleration = {0.3f, 0, -0.95f}; });
        p.game.frames(1);
        // Only changes are kept, so the list holds one entry per text however many frames it stays
        // up.
        if (p.text(MenuObj::label_calibration) != shown.back()) shown.push_back(p.text(MenuObj::label_calibration));
    }
    // "3", "2", "1" and the text that follows the countdown.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[1], "2");
    EXPECT_EQ(shown[2], "1");
    // The offset is the sideways part of the tilt, x = 0.3; the other two parts do not enter it.
    EXPECT_NEAR(G::accOffset, 0.3f, 1e-6);
    // Stored as soon as the count ends, with the page still open; the reset below clears the
    // stored value just as directly.
    EXPECT_NEAR(SaveGameManager::getCalibrationOffset(), 0.3f, 1e-6);
    ASSERT_TRUE(p.game.tap(menuObjectName(MenuObj::button_calibration_reset)));
    EXPECT_EQ(G::accOffset, 0);
    EXPECT_EQ(SaveGameManager::getCalibrationOffset(), 0);
}

TEST(SettingsPage, TheFrameRateLabelIsASettingKeptForTheNextLaunch) {
    test::TempDir dir;
    {
        SettingsPage p(dir.path);
        // The component writes into the label on its own object, so both are put on one. While the
        // setting is off the text stays empty.
        GameObject* label = p.game.world.createObject("FrameRateLabel");
        label->addComponent<UiLabel>();
        label->addComponent<FrameRate>();
        p.game.world.keepOnLoad(label);
        p.game.frames(40);
        EXPECT_EQ(label->getComponent<UiLabel>()->text(), "");  // off by default
        ASSERT_TRUE(p.game.tap(menuObjectName(MenuObj::checkbox_frame_rate)));
        EXPECT_TRUE(FrameRate::shown);
        p.game.frames(40);
        // The headless host steps at a steady 60 frames a second, so the text is exact. It must
        // have been refreshed within the 40 frames since the tap.
        EXPECT_EQ(label->getComponent<UiLabel>()->text(), "60.0 fps");
        ASSERT_TRUE(p.game.tap("button_settings_back"));
        EXPECT_TRUE(SaveGameManager::getShowFrameRate());
    }
    SettingsPage next(dir.path);
    FrameRate::shown = SaveGameManager::getShowFrameRate();  // as the app sets it at start
    // The page filled its controls before the flag was set above, so it has to read the settings
    // again.
    next.menu->settings().load();
    EXPECT_TRUE(next.menu->object(MenuObj::checkbox_frame_rate)->getComponent<UiToggle>()->value());
}

// The list is a ring: after Korean it starts again at Turkish. A name that is not in it gives an
// empty string rather than a first entry.
TEST(Languages, TheCycleFollowsTheListAndUnknownNamesHaveNoNext) {
    EXPECT_EQ(LanguageSwitch::getNextLanguage("Turkish"), "English");
    EXPECT_EQ(LanguageSwitch::getNextLanguage("Swedish"), "Arabic");
    EXPECT_EQ(LanguageSwitch::getNextLanguage("Chinese"), "Japanese");
    EXPECT_EQ(LanguageSwitch::getNextLanguage("Korean"), "Turkish");
    EXPECT_EQ(LanguageSwitch::getNextLanguage("Klingon"), "");
}

// The button moves only the highlighted flag. The label texts, the facility's language and the
// saved language all stay Chinese, and since the next flag does not follow from the highlighted
// one, a second press lands on Japanese again.
TEST(Languages, TheButtonHighlightsTheJapaneseFlagWhileTheInterfaceStaysChinese) {
    test::TempDir dir;
    SettingsPage p(dir.path);
    auto flagsShown = [&p] {
        int n = 0;
        // Walks 16 consecutive enum values from languageButtonTurkish, so the flag buttons must
        // stay together in MenuObj. Each shown flag adds one, and exactly one may be lit.
        for (int i = 0; i < 16; ++i) n += p.game.shown(menuObjectName(MenuObj(int(MenuObj::languageButtonTurkish) + i)));
        return n;
    };
    EXPECT_EQ(flagsShown(), 1);
    EXPECT_TRUE(p.game.shown(menuObjectName(MenuObj::languageButtonChinese)));
    const std::string steering = p.text(MenuObj::label_steering_type);
    ASSERT_TRUE(p.game.tap(menuObjectName(MenuObj::languageButton)));
    EXPECT_EQ(flagsShown(), 1);
    EXPECT_TRUE(p.game.shown(menuObjectName(MenuObj::languageButtonJapanese)));
    EXPECT_EQ(p.menu->languages().highlighted(), "Japanese");
    EXPECT_EQ(p.text(MenuObj::label_steering_type), steering);
    EXPECT_EQ(LocalizeAtlas::facility()->language(), "Chinese");
    EXPECT_EQ(SaveGameManager::getLanguage(), "Chinese");
    ASSERT_TRUE(p.game.tap(menuObjectName(MenuObj::languageButton)));
    EXPECT_EQ(p.menu->languages().highlighted(), "Japanese");  // the next after Chinese, always
}

// Every way in settles the language the same way: the chain's first scene, or a start straight
// into a scene (--scene, --race).
class LanguageOnEveryStart : public ::testing::TestWithParam<const char*> {};

// The device's language counts only while no language is saved. The first launch saves "Chinese"
// although it runs as Arabic, so the second finds a saved language and leaves the flag off.
TEST_P(LanguageOnEveryStart, AFirstLaunchOnAnArabicDeviceIsArabicForThatRunOnly) {
    test::TempDir dir;
    {
        GameLaunch first(dir.path, GetParam(), "Arabic");
        first.frames(2);
        EXPECT_TRUE(Globals::isArabic);
        EXPECT_EQ(SaveGameManager::getLanguage(), "Chinese");
        EXPECT_EQ(LocalizeAtlas::facility()->language(), "Chinese");
    }
    GameLaunch next(dir.path, GetParam(), "Arabic");
    next.frames(2);
    EXPECT_FALSE(Globals::isArabic);
}

TEST_P(LanguageOnEveryStart, TheFacilityReadsAndRewritesItsOwnEntry) {
    test::TempDir dir;
    {
        // The block closes this store before the launch opens its own on the same folder.
        PreferenceStore earlier(dir.path);  // an older build left another language there
        earlier.setString("Language", "English");
    }
    {
        GameLaunch game(dir.path, GetParam());
        game.frames(2);
        EXPECT_EQ(LocalizeAtlas::facility()->language(), "Chinese");
        EXPECT_EQ(game.stores.preferences.getString("Language"), "Chinese");
    }
    // A new store on the folder, opened after the launch has ended, so this reads what was really
    // written and not a value still in memory.
    EXPECT_EQ(PreferenceStore(dir.path).getString("Language"), "Chinese") << "kept for the next launch";
}

// Both ways in run each test; the scene name doubles as the test name's suffix.
INSTANTIATE_TEST_SUITE_P(Starts, LanguageOnEveryStart, ::testing::Values("consent", "menu"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace cc
