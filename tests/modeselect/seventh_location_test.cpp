// A location added as one more recipe, the way a new recipe file adds one: the location page lays
// out and offers a seventh card, it is bought and kept, its race scene loads from its card, and a
// real run takes its --level name and races there with the bot.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/command_line.h"
#include "app/game_app.h"
#include "content/locations/locations.h"
#include "core/game_state_manager.h"
#include "core/object_lookup.h"
#include "modeselect/game_mode_osd_manager.h"
#include "modeselect/location_offers.h"
#include "modeselect/mode_select_scene.h"
#include "persistence/save_game_manager.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widget.h"
#include "support/process.h"

namespace cc {
namespace {

using M = ModeObj;
using test::ModeSelectScene;

// A harbour: the autumn roads under a grey sea sky, level 7 of the game, bought, paying 30 % more.
LocationRecipe harbourRecipe() {
    LocationRecipe r = locationRecipe(Level::AUTUMN);
    r.level = Level(6);
    r.name = "harbour";
    r.title = "HARBOUR,港口";
    r.price = 12000;
    r.nameSuffix = "";
    r.mirroredUnlockKey = "";
    r.incomeFactor = 1.3f;
    r.sky = {0.55f, 0.62f, 0.70f};
    return r;
}

// The harbour in the location list for the test's lifetime.
struct ScopedHarbour {
    LocationRecipe recipe = harbourRecipe();
    ScopedHarbour() { EXPECT_TRUE(addLocationRecipe(recipe)); }
    ~ScopedHarbour() { removeLocationRecipe(recipe); }
};

UiRect boundsOf(const ModeSelectScene& s, const std::string& name) {
    GameObject* o = s.modes().named(name);
    Widget* w = o ? o->getComponent<Widget>() : nullptr;
    return w ? w->worldBounds() : UiRect{};
}

bool overlap(const UiRect& a, const UiRect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Every location's card shown whole on a 4:3 screen (1024 x 768 units) below the page's heading,
// large enough to read, and none over another.
void expectCardsLaidOut(const ModeSelectScene& s) {
    const std::vector<LocationOffer>& offers = locationOffers();
    for (size_t i = 0; i < offers.size(); ++i) {
        const UiRect r = boundsOf(s, offers[i].button);
        EXPECT_TRUE(s.shown(offers[i].button)) << offers[i].button;
        EXPECT_GT(r.width(), 150) << offers[i].button;
        EXPECT_GE(r.x0, -512) << offers[i].button;
        EXPECT_LE(r.x1, 512) << offers[i].button;
        EXPECT_GE(r.y0, -384) << offers[i].button;
        EXPECT_LE(r.y1, 270) << offers[i].button;
        for (size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(r, boundsOf(s, offers[j].button))) << i << " " << j;
    }
}

TEST(SeventhLocation, IsOfferedOnTheLocationPageBoughtKeptAndRaced) {
    ScopedHarbour harbour;
    const LocationOffer* offer = offerForLevel(Level(6));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->id, "HARBOUR");
    EXPECT_EQ(offer->button, "location7Button");
    EXPECT_EQ(offer->lock, "lvl7Lock");
    EXPECT_EQ(offer->unlockKey, "location7_Available");
    EXPECT_EQ(offerForLevel(Level::AUTUMN)->lock, "lvlAutumnLock") << "the six keep their names";
    EXPECT_FALSE(addLocationRecipe(harbour.recipe)) << "a level is one location's";

    ModeSelectScene s;
    SaveGameManager::saveTotalMoney(12000, true);
    s.open();
    s.tap(M::sprintButton);
    s.settle();
    ASSERT_EQ(locationOffers().size(), 7u);
    expectCardsLaidOut(s);
    EXPECT_TRUE(s.shown("lvl7Lock"));
    EXPECT_TRUE(s.shown("sprite_plus_30"));
    GameObject* title = s.modes().named("location7Button_Name");
    ASSERT_NE(title, nullptr);
    const std::string shownTitle = title->getComponent<UiLabel>()->text();
    EXPECT_TRUE(shownTitle == "HARBOUR" || shownTitle == "港口") << shownTitle;  // the recipe's title
    // A locked card takes no race; its buy button asks, and OK buys it.
    s.tap("location7Button");
    EXPECT_EQ(s.scene(), "gamemode");
    s.tap("buyLocation7Button");
    ASSERT_TRUE(s.shown(M::panel_are_you_sure_to_buy));
    EXPECT_EQ(s.modes().locations().curBuyingLocation(), "LOCATION_7");
    s.settle();
    s.tap(M::PopupAreYouSureToBuyOkButton);
    s.settle();
    EXPECT_FALSE(s.shown("lvl7Lock"));
    // Kept on the disk for the next launch.
    s.reopenStores();
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
    EXPECT_TRUE(SaveGameManager::getLocationAvailable("location7_Available", false));
    EXPECT_TRUE(offer->available());
    // Its card now races there: the loader opens its own race scene.
    s.tap("location7Button");
    EXPECT_EQ(GameStateManager::selectedLevel, Level(6));
    for (int i = 0; i < 240 && s.scene() != "lvl7_yeni"; ++i) s.tw.frames(1);
    ASSERT_EQ(s.scene(), "lvl7_yeni");
    s.tw.frames(10);
}

// The grid keeps growing: with a dozen locations every card still fits, each card's badge is its
// own, and the last card still takes its tap.
TEST(SeventhLocation, ADozenLocationsStillFitThePage) {
    struct Added {
        std::vector<LocationRecipe> recipes = std::vector<LocationRecipe>(6, harbourRecipe());
        ~Added() {
            for (const LocationRecipe& r : recipes) removeLocationRecipe(r);
        }
    } more;
    const char* names[] = {"harbour", "canyon", "island", "valley", "airport", "lakeside"};
    for (size_t i = 0; i < more.recipes.size(); ++i) {
        more.recipes[i].level = Level(6 + int(i));
        more.recipes[i].name = names[i];
        more.recipes[i].price = 0;
        more.recipes[i].incomeFactor = 1.3f;  // each card its own "+30%" badge
        ASSERT_TRUE(addLocationRecipe(more.recipes[i]));
    }
    ModeSelectScene s;
    s.open();
    // The free ride pays no location bonus: every card's badge goes, the new ones' too.
    s.tap(M::relaxButton);
    s.settle();
    s.tap(M::trafficDensityOkButton);
    s.settle();
    EXPECT_EQ(locationOffers().size(), 12u);
    expectCardsLaidOut(s);
    for (const LocationOffer& o : locationOffers()) {
        if (o.badge.empty()) continue;
        GameObject* badge = findNamed(*s.modes().named(o.button), o.badge);
        ASSERT_NE(badge, nullptr) << o.button;
        EXPECT_FALSE(badge->activeInHierarchy()) << o.button;
    }
    s.tap("location12Button");
    EXPECT_EQ(GameStateManager::selectedLevel, Level(11));
}

TEST(SeventhLocation, ARunTakesItsLevelNameAndTheBotRacesThere) {
    ScopedHarbour harbour;
    EXPECT_NE(usageText().find("AUTUMN or HARBOUR"), std::string::npos);
    const ParseResult wrong = parseCommandLine({"--level", "PORT"});
    EXPECT_NE(wrong.error.find("HARBOUR"), std::string::npos) << wrong.error;

    test::TempDir dir;
    const std::string summary = dir.path + "/summary.json";
    const ParseResult r = parseCommandLine({"--headless", "--race", "--level", "HARBOUR", "--bot", "--seconds", "4",
                                            "--seed", "5", "--data-dir", dir.path + "/data", "--summary", summary});
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(runGame(r.options), 0);
    std::ifstream in(summary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    EXPECT_NE(json.find("\"scene\": \"lvl7_yeni\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"level\": \"HARBOUR\""), std::string::npos) << json;
    EXPECT_GT(test::summaryNumber(json, "distance"), 0) << json;
    EXPECT_GT(test::summaryNumber(json, "trafficSpawned"), 0) << json;
}

}  // namespace
}  // namespace cc
