// The whole loop end to end on the real scenes with scripted touches and keys, from a fresh data
// folder holding a seeded save (the cash of a few races): consent → title → garage → buy the
// cheapest car → modes → buy AUTUMN → a timed race there → its earnings → back to the garage. The
// save file the next launch reads holds exactly the cash and the unlocks the screens showed.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "content/cars/car_catalogue.h"
#include "core/game_state_manager.h"
#include "garage/car_properties.h"
#include "garage/car_select_osd_manager.h"
#include "menus/game_launch.h"
#include "menus/general_utils.h"
#include "menus/start_ui_manage.h"
#include "modeselect/location_offers.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/world.h"
#include "platform/headless/headless_host.h"
#include "platform/store/preference_store.h"
#include "platform/store/settings_store.h"
#include "platform/input/input_state.h"
#include "platform/ui/ui_label.h"
#include "race/hud_manager.h"
#include "race/race_flow.h"

namespace cc {
namespace {

using test::GameLaunch;

std::string labelText(World& w, const char* name) {
    GameObject* o = w.find(name);
    UiLabel* l = o ? o->getComponent<UiLabel>() : nullptr;
    return l ? l->text() : std::string();
}

// The cheapest car a new player does not own yet.
const CatalogueCar& cheapestCarToBuy() {
    const CatalogueCar* best = nullptr;
    for (const CatalogueCar& c : carCatalogue())
        if (!c.traits.available && !c.traits.isPremium && (!best || c.traits.cost < best->traits.cost)) best = &c;
    return *best;
}

TEST(WholeLoop, ConsentTitleGarageBuyACarModesBuyAutumnRaceThereEarnAndBackToTheGarage) {
    test::TempDir dir;
    constexpr int seeded = 20000;  // what a few races earn
    {
        std::ofstream prefs(dir.path + "/preferences.txt");
        prefs << "closecall-preferences 1\n_hostSetting_totalMoney=" << seeded << "\nend\n";
    }
    const CatalogueCar& car = cheapestCarToBuy();
    int carPrice = 0;  // as the garage shows it (a first-day price drop may be on)
    std::string cashInGarage;
    int earned = 0;
    {
        GameLaunch game(dir.path);
        World& w = game.world;
        // Nothing here listens: a short silence stands in for the menu's and the race's music, so
        // the test does not spend its time composing it.
        auto silence = std::make_shared<AudioClip>();
        silence->name = "music_stand_in";
        silence->samples.assign(4410, 0);
        w.resources().clips().put("music/menu1", silence);
        for (int i = 1; i <= 7; ++i) w.resources().clips().put("music/" + std::to_string(i), silence);
        game.frames(1);
        ASSERT_EQ(game.scene(), "consent");
        ASSERT_TRUE(game.tap(consent_names::kButtonAgree));
        ASSERT_TRUE(game.runUntilScene("menu", 6.2));
        game.frames(70);  // the title page's controls wake after a second
        ASSERT_TRUE(game.tap("button_play"));
        ASSERT_TRUE(game.runUntilScene("carselect_new", 2));
        game.frames(5);

        // The garage: browse to the cheapest car and buy it.
        auto* garage = w.findComponent<CarSelectOSDManager>();
        ASSERT_NE(garage, nullptr);
        for (int i = 0; i < 40 && garage->getCurCarID() != car.traits.carID; ++i) {
            ASSERT_TRUE(game.tap("nextCarButton"));
            game.frames(2);
        }
        ASSERT_EQ(garage->getCurCarID(), car.traits.carID);
        carPrice = int(garage->current()->getCost());
        ASSERT_GT(seeded, carPrice + LOCATION_AUTUMN_COST);
        ASSERT_TRUE(game.tap("buyButton"));
        game.frames(20);
        ASSERT_TRUE(game.tap("PopupAreYouSureToBuyOkButton"));
        game.frames(50);
        EXPECT_EQ(labelText(w, "label_total_money"), GeneralUtils::IntToStr(seeded - carPrice));
        ASSERT_TRUE(game.tap("playButton"));
        ASSERT_TRUE(game.runUntilScene("gamemode", 1));
        game.frames(5);
        EXPECT_EQ(GameStateManager::selectedCarNo, car.traits.carID - 1);

        // The modes, then the locations: buy AUTUMN and race there.
        ASSERT_TRUE(game.tap("timeAttackButton"));
        game.frames(40);
        ASSERT_TRUE(game.tap("buyLocationAutumnButton"));
        game.frames(20);
        ASSERT_TRUE(game.tap("PopupAreYouSureToBuyOkButton"));
        game.frames(50);
        const int afterLocation = seeded - carPrice - LOCATION_AUTUMN_COST;
        EXPECT_EQ(labelText(w, "label_total_money"), GeneralUtils::IntToStr(afterLocation));
        ASSERT_TRUE(game.tap("locationAutumnButton"));
        ASSERT_TRUE(game.runUntilScene("lvl6_yeni", 2));
        EXPECT_EQ(GameStateManager::gameMode, GameMode::TIME_ATTACK);
        EXPECT_EQ(GameStateManager::selectedLevel, Level::AUTUMN);

        // The race: the countdown, then the gas held. The 100-second clock is cut short so the run
        // ends by its own rules within seconds.
        game.seconds(3.5);
        const int64_t f = w.time().frameCount + 1;
        game.host.scheduleInput(f, [](InputState& in) { in.setKey(Key::Up, true); });
        game.seconds(2);
        auto* hud = w.findComponent<HUDManager>();
        ASSERT_NE(hud, nullptr);
        hud->curTime = std::min(hud->curTime, 1.5f);
        for (int i = 0; i < 1200 && !game.shown("Garage_Button"); ++i) game.frames(5);
        game.host.scheduleInput(w.time().frameCount + 1, [](InputState& in) { in.setKey(Key::Up, false); });
        ASSERT_TRUE(hud->flow().gameOverStarted());
        // The earnings table counts up, then shows its buttons.
        for (int i = 0; i < 600 && labelText(w, "Label_Total").empty(); ++i) game.frames(5);
        game.seconds(8);
        const std::string shownTotal = labelText(w, "Label_Total");
        earned = SaveGameManager::getTotalMoney() - afterLocation;
        EXPECT_GT(earned, 0) << "the run earned cash";
        EXPECT_EQ(shownTotal, GeneralUtils::IntToStr(earned)) << "the table's total is what was credited";
        ASSERT_TRUE(game.tap("Garage_Button"));
        ASSERT_TRUE(game.runUntilScene("carselect_new", 2));
        game.frames(5);
        cashInGarage = labelText(w, "label_total_money");
    }
    // What the next launch reads is exactly what the screens showed.
    PreferenceStore prefs(dir.path);
    SettingsStore settings(prefs);
    HeadlessHost host;
    ScopedSaveGameBinding binding({&prefs, &settings, nullptr, &host});
    const int stored = SaveGameManager::getTotalMoney();
    EXPECT_EQ(stored, seeded - carPrice - LOCATION_AUTUMN_COST + earned);
    EXPECT_EQ(GeneralUtils::IntToStr(stored), cashInGarage);
    EXPECT_TRUE(SaveGameManager::getLocationAutumnAvailable());
    EXPECT_FALSE(SaveGameManager::getLocation3Available());
    EXPECT_TRUE(SaveGameManager::getAvailableForCar(car.traits.carID));
    EXPECT_EQ(SaveGameManager::getLastSelectedCarID(), car.traits.carID);
}

}  // namespace
}  // namespace cc
