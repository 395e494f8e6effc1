// The mode-select screen on the real scene: choosing modes and locations, the page slide, going
// back, the free ride's traffic density, the police chase and the best scores.

#include <gtest/gtest.h>

#include "core/game_state_manager.h"
#include "core/globals.h"
#include "localisation/localize_atlas.h"
#include "economy/shop_manager.h"
#include "modeselect/game_mode_osd_manager.h"
#include "modeselect/mode_select_scene.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/engine/world.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_slider.h"

namespace cc {
namespace {

using M = ModeObj;
using test::ModeSelectScene;

TEST(GameMode, EachModeButtonSetsItsModeAndRoadAndSlidesToTheLocations) {
    struct Case {
        ModeObj button;
        GameMode mode;
        DifficultyMode road;
        const char* name;
    };
    // Two of the buttons share SPRINT and differ only in the road, so the mode alone cannot tell
    // them apart and both are checked.
    const Case cases[] = {
        {M::sprintButton, GameMode::SPRINT, DifficultyMode::TEK_YON, "Endless (One-Way)"},
        {M::twoWayButton, GameMode::SPRINT, DifficultyMode::CIFT_YON, "Endless (Two-Way)"},
        {M::timeAttackButton, GameMode::TIME_ATTACK, DifficultyMode::TEK_YON, "Time Trial"},
        {M::dailyBonusButton, GameMode::DAILY, DifficultyMode::TEK_YON, "Daily Bonus"},
    };
    for (const Case& c : cases) {
        // A scene of its own for each case starts it on the first page, with no slide left over
        // from the case before.
        ModeSelectScene s;
        s.open();
        s.tap(c.button);
        // Checked before settle(), while the slide is still running; the same flag and the back
        // button are checked again once it has ended.
        EXPECT_TRUE(s.modes().openingNextMenu) << c.name;
        EXPECT_FALSE(s.shown(M::backPanel)) << "the back button waits for the slide";
        s.settle();
        EXPECT_EQ(GameStateManager::gameMode, c.mode) << c.name;
        EXPECT_EQ(GameStateManager::difficultyMode, c.road) << c.name;
        EXPECT_EQ(GameStateManager::gameModeStr, c.name);
        EXPECT_EQ(s.modes().curMenuNo, 1) << c.name;
        EXPECT_FALSE(s.modes().openingNextMenu);
        EXPECT_TRUE(s.shown(M::backPanel));
        // The pages move with the panel: the locations are in view when it stands 1600 units to
        // the left.
        EXPECT_FLOAT_EQ(s.modes().object(M::panel)->transform().localPosition().x, -1600) << c.name;
    }
}

TEST(GameMode, ALocationButtonPicksTheLevelAndLoadsTheRaceThroughTheLoader) {
    ModeSelectScene s;
    s.open();
    s.tap(M::timeAttackButton);
    // The location buttons belong to the second page, so the slide has to finish before one of
    // them is tapped.
    s.settle();
    s.tap("location2Button");
    EXPECT_EQ(GameStateManager::selectedLevel, Level::DESERT);
    // The target is handed over in a static: the scene that opens is the loader, and menuToLoad
    // names the one that is to follow it.
    EXPECT_EQ(GameStateManager::menuToLoad, "game");
    EXPECT_EQ(s.scene(), "menu_loader");
}

TEST(GameMode, ALockedLocationCannotBeRacedUntilBought) {
    ModeSelectScene s;
    s.open();
    s.tap(M::sprintButton);
    s.settle();
    EXPECT_TRUE(s.shown("lvlAutumnLock"));
    s.modes().locationPressed(Level::AUTUMN);  // as a key or a scripted call would
    EXPECT_EQ(s.scene(), "gamemode");
    // A refused press must leave the selection alone as well as the scene, or a later race could
    // start on the locked level.
    EXPECT_EQ(GameStateManager::selectedLevel, Level::SUBURB);
}

// A daily press during the slide back to the modes used to leave the fixed car's −1 as the car.
TEST(GameMode, ModeButtonsAreIgnoredWhileThePageSlides) {
    ModeSelectScene s(7);
    s.open();
    const int car = GameStateManager::selectedCarNo;
    // The scene is opened with car 7, which is index 6 here; the check makes sure the comparisons
    // below start from a real car and not from -1.
    ASSERT_EQ(car, 6);
    s.tap(M::sprintButton);
    ASSERT_TRUE(s.modes().openingNextMenu);
    // The handlers are called directly, so it is their own check of the running slide that is
    // tested and not whether a button can be reached.
    s.modes().dailyBonusPressed();
    s.modes().twoWayPressed();
    s.settle();
    EXPECT_EQ(GameStateManager::gameMode, GameMode::SPRINT);
    // An accepted two-way press would have left CIFT_YON here. The mode could not reveal it, since
    // both endless buttons set SPRINT.
    EXPECT_EQ(GameStateManager::difficultyMode, DifficultyMode::TEK_YON);
    EXPECT_EQ(GameStateManager::selectedCarNo, car);
    EXPECT_FLOAT_EQ(s.modes().object(M::panel)->transform().localPosition().x, -1600) << "one slide, not two";
    s.back();
    ASSERT_TRUE(s.modes().openingNextMenu);
    s.modes().dailyBonusPressed();  // during the slide back
    s.settle();
    EXPECT_EQ(s.modes().curMenuNo, 0);
    EXPECT_EQ(GameStateManager::selectedCarNo, car);
    EXPECT_NE(GameStateManager::gameMode, GameMode::DAILY);
}

TEST(GameMode, BackFromTheLocationsAfterTheDailyRunGivesTheGarageCarBack) {
    ModeSelectScene s(7);
    s.open();
    // Noted before the daily run puts its own car's figures in their place, so that the restored
    // values have something to be compared with.
    const float speed = GameStateManager::carSpeed, handling = GameStateManager::carHandling,
                braking = GameStateManager::carBraking;
    s.tap(M::dailyBonusButton);
    s.settle();
    // The daily run's car is not one from the garage, so it has no index and brings fixed figures
    // of its own.
    EXPECT_EQ(GameStateManager::selectedCarNo, -1);
    EXPECT_EQ(GameStateManager::carSpeed, 74);
    EXPECT_EQ(GameStateManager::carHandling, 70);
    EXPECT_EQ(GameStateManager::carBraking, 45);
    EXPECT_FALSE(s.shown("sprite_plus_10")) << "the daily run pays no location bonus";
    s.tap(M::backButton);
    s.settle();
    EXPECT_EQ(s.modes().curMenuNo, 0);
    EXPECT_EQ(GameStateManager::selectedCarNo, 6);
    EXPECT_EQ(GameStateManager::carSpeed, speed);
    EXPECT_EQ(GameStateManager::carHandling, handling);
    EXPECT_EQ(GameStateManager::carBraking, braking);
}

// What the back key does depends on the page: from the locations it slides to the modes, and from
// the modes it leaves for the garage by way of the loader.
TEST(GameMode, BackFromTheModesGoesToTheGarage) {
    ModeSelectScene s;
    s.open();
    s.back();
    EXPECT_EQ(GameStateManager::menuToLoad, "carselect_new");
    EXPECT_EQ(s.scene(), "menu_loader");
}

TEST(GameMode, IncomeBadgesFollowTheModeAndTheCityBonus) {
    for (bool city2x : {false, true}) {
        ModeSelectScene s;
        // Set before the scene is opened, so that the badges are decided with the bonus already in
        // place.
        Globals::cityHas2X = city2x;
        s.open();
        s.tap(M::sprintButton);
        s.settle();
        EXPECT_TRUE(s.shown("sprite_plus_10"));
        EXPECT_TRUE(s.shown("sprite_plus_20"));
        EXPECT_EQ(s.shown("sprite_2x"), city2x);
        // The city shows one of its two badges and never both: the doubled income replaces the
        // plus 40.
        EXPECT_EQ(s.shown("sprite_plus_40"), !city2x);
    }
}

// ---- the free ride's traffic density ----

struct DensityCase {
    const char* name;
    float slider;  // < 0: left where the stored value put it
    // The density is a whole number that reaches 17 at the full slider: 0.3 * 17 = 5.1 gives 5,
    // and an empty slider gives 0.
    int density;
    const char* label;
};

class TrafficDensity : public testing::TestWithParam<DensityCase> {};

TEST_P(TrafficDensity, OkDrivesTheDensityTheDialogShows) {
    const DensityCase& c = GetParam();
    ModeSelectScene s;
    s.open();
    // Cleared first, so that a density left in the static by an earlier test cannot pass for the
    // one set by OK.
    GameStateManager::trafficDensity = 0;
    s.tap(M::relaxButton);
    EXPECT_TRUE(s.shown(M::trafficDensityPanel));
    // The open dialog registers the handler that the back key is to call, by name. Closing it has
    // to empty the string again, or a later back press would go to a dialog that is gone.
    EXPECT_EQ(GameModeOSDManager::closeDialogCallback, "trafficDensityCancelPressed");
    s.settle();
    EXPECT_EQ(s.modes().curMenuNo, 0) << "the dialog comes first";
    // A negative value skips this step, so OK then confirms what the dialog itself loaded from the
    // store.
    if (c.slider >= 0) s.modes().slider()->setValue(c.slider);
    EXPECT_EQ(s.text(M::trafficDensityValue), c.label);
    s.tap(M::trafficDensityOkButton);
    s.settle();
    EXPECT_EQ(GameStateManager::trafficDensity, c.density);
    EXPECT_EQ(GameStateManager::gameMode, GameMode::RELAX);
    EXPECT_EQ(s.modes().curMenuNo, 1);
    EXPECT_FALSE(s.shown(M::trafficDensityPanel));
    EXPECT_FALSE(s.shown(M::sprite_modal_background));
    EXPECT_TRUE(GameModeOSDManager::closeDialogCallback.empty());
    // What is stored is the slider's fraction and not the density, so the dialog can reopen at the
    // same place; a fresh player who moves nothing stores 0.3.
    EXPECT_FLOAT_EQ(SecureSaveGameManager::getTrafficDensity(), c.slider >= 0 ? c.slider : 0.3f);
}

// The first two cases must agree: one never touches the slider and the other sets it to 0.3, and
// both end at 30 % and density 5.
INSTANTIATE_TEST_SUITE_P(
    Slider, TrafficDensity,
    testing::Values(DensityCase{"FreshPlayerUnmovedSlider", -1, 5, "30 %"}, DensityCase{"AtThirtyPercent", 0.3f, 5, "30 %"},
                    DensityCase{"AtTheEnd", 1, 17, "100 %"}, DensityCase{"AtZero", 0, 0, "0 %"}),
    [](const testing::TestParamInfo<DensityCase>& i) { return std::string(i.param.name); });

TEST(GameMode, CancelOnTheDensityDialogStaysOnTheModes) {
    ModeSelectScene s;
    s.open();
    s.tap(M::relaxButton);
    s.settle();
    s.back();
    s.settle();
    EXPECT_FALSE(s.shown(M::trafficDensityPanel));
    EXPECT_FALSE(s.shown(M::sprite_modal_background));
    // The press that opens the dialog already sets RELAX, and cancelling does not take it back.
    // Only the page and the dialog return to what they were.
    EXPECT_EQ(GameStateManager::gameMode, GameMode::RELAX);
    EXPECT_EQ(s.modes().curMenuNo, 0);
    EXPECT_EQ(s.scene(), "gamemode") << "the back key closed the dialog, not the screen";
}

// ---- the police chase ----

TEST(GameMode, WithoutThePoliceCarThePoliceChaseExplainsAndOpensTheGarageAtIt) {
    ModeSelectScene s(3);
    s.open();
    EXPECT_FALSE(s.shown(M::policeChaseButton));
    EXPECT_TRUE(s.shown(M::policeChaseHiddenButton));
    // The button is hidden at this point, so the handler is called directly: it has to refuse by
    // itself and not rely on being out of reach.
    s.modes().policeChasePressed();
    EXPECT_NE(GameStateManager::gameMode, GameMode::POLICE) << "only the police car chases";
    s.tap(M::policeChaseHiddenButton);
    s.settle();
    EXPECT_TRUE(s.shown(M::needPoliceCarPopupPanel));
    s.back();
    s.settle();
    EXPECT_FALSE(s.shown(M::needPoliceCarPopupPanel));
    EXPECT_EQ(s.scene(), "gamemode");
    // Opened a second time to show that closing the popup with back leaves the button working and
    // the screen usable.
    s.tap(M::policeChaseHiddenButton);
    s.settle();
    s.tap(M::needPoliceCarGarageButton);
    // Tells the garage which car to open at; it has to be set before the loader takes over, along
    // with the scene to load.
    EXPECT_EQ(GameStateManager::openGarageWithCarOrder, GameStateManager::POLICE_GARAGE_LOCATION);
    EXPECT_EQ(GameStateManager::menuToLoad, "carselect_new");
    EXPECT_EQ(s.scene(), "menu_loader");
}

TEST(GameMode, ThePoliceCarChasesAtOnce) {
    SaveGameManager::saveAvailableForCar(GameStateManager::POLICE_ID, true, true);
    ModeSelectScene s(GameStateManager::POLICE_ID);
    s.open();
    // Exactly one of the two police buttons is shown, and owning the car swaps them; the chase
    // then goes straight to the locations without a popup.
    EXPECT_TRUE(s.shown(M::policeChaseButton));
    EXPECT_FALSE(s.shown(M::policeChaseHiddenButton));
    s.tap(M::policeChaseButton);
    s.settle();
    EXPECT_EQ(GameStateManager::gameMode, GameMode::POLICE);
    EXPECT_EQ(s.modes().curMenuNo, 1);
}

// ---- best scores ----

TEST(GameMode, EachModeAndRoadShowsItsOwnBestScoreUnderTheHeading) {
    ModeSelectScene s(GameStateManager::POLICE_ID);
    // The four scores differ, so a label wired to the wrong one is noticed. The fractions test
    // rounding to the nearest whole: 12345.6 shows as 12346, where cutting would give 12345, and
    // 777.4 shows as 777.
    SaveGameManager::saveBestSprintScoreNormal(12345.6f);
    SaveGameManager::saveBestExtremeScoreNormal(2500);
    SaveGameManager::saveBestTimeAttackScoreNormal(777.4f);
    SaveGameManager::saveBestPoliceChaseScore(31);
    s.open();
    EXPECT_EQ(s.text(M::bestSprintScoreNormal), "12346");
    EXPECT_EQ(s.text(M::bestExtremeScoreNormal), "2500");
    EXPECT_EQ(s.text(M::bestTimeAttackScoreNormal), "777");
    EXPECT_EQ(s.text(M::bestPoliceChaseScore), "31");
    EXPECT_EQ(s.text(M::label_score_type), LocalizeAtlas::getBestLocalLabel());
    EXPECT_FALSE(s.text(M::label_score_type).empty());
}

}  // namespace
}  // namespace cc
