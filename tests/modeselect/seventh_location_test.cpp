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
#include "modeselect/location_shop.h"
#include "modeselect/mode_select_scene.h"
#include "persistence/save_game_manager.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widget.h"
#include "support/process.h"

namespace cc {
namespace {

using M = ModeObj;
using test::ModeSelectScene;

// The first level no location has (6 while the game has its six).
Level nextFreeLevel() { return Level(int(locationRecipes().back()->level) + 1); }

// A quayside: the autumn roads under a grey sea sky, the next level of the game, bought, paying
// 30 % more.
LocationRecipe quaysideRecipe() {
    LocationRecipe r = locationRecipe(Level::AUTUMN);
    r.level = nextFreeLevel();
    r.name = "quayside";
    r.title = "QUAYSIDE,码头";
    r.price = 12000;
    r.nameSuffix = "";
    r.mirroredUnlockKey = "";
    r.incomeFactor = 1.3f;
    r.sky = {0.55f, 0.62f, 0.70f};
    return r;
}

// The quayside in the location list for the test's lifetime.
struct ScopedQuayside {
    LocationRecipe recipe = quaysideRecipe();
    ScopedQuayside() { EXPECT_TRUE(addLocationRecipe(recipe)); }
    ~ScopedQuayside() { removeLocationRecipe(recipe); }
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
    const size_t before = locationOffers().size();
    ScopedQuayside quayside;
    const Level level = quayside.recipe.level;
    const std::string n = std::to_string(int(level) + 1);  // 7 in a game of six
    const LocationOffer* offer = offerForLevel(level);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->id, "QUAYSIDE");
    EXPECT_EQ(offer->button, "location" + n + "Button");
    EXPECT_EQ(offer->lock, "lvl" + n + "Lock");
    EXPECT_EQ(offer->unlockKey, "location" + n + "_Available");
    EXPECT_EQ(offerForLevel(Level::AUTUMN)->lock, "lvlAutumnLock") << "the six keep their names";
    EXPECT_FALSE(addLocationRecipe(quayside.recipe)) << "a level is one location's";

    ModeSelectScene s;
    SaveGameManager::saveTotalMoney(12000, true);
    s.open();
    s.tap(M::sprintButton);
    s.settle();
    ASSERT_EQ(locationOffers().size(), before + 1);
    expectCardsLaidOut(s);
    EXPECT_TRUE(s.shown(offer->lock));
    EXPECT_TRUE(s.shown("sprite_plus_30"));
    GameObject* title = s.modes().named(offer->button + "_Name");
    ASSERT_NE(title, nullptr);
    const std::string shownTitle = title->getComponent<UiLabel>()->text();
    EXPECT_TRUE(shownTitle == "QUAYSIDE" || shownTitle == "码头") << shownTitle;  // the recipe's title
    // A locked card takes no race; its buy button asks, and OK buys it.
    s.tap(offer->button);
    EXPECT_EQ(s.scene(), "gamemode");
    s.tap(offer->buyButton);
    ASSERT_TRUE(s.shown(M::panel_are_you_sure_to_buy));
    EXPECT_EQ(s.modes().locations().curBuyingLocation(), "LOCATION_" + n);
    s.settle();
    s.tap(M::PopupAreYouSureToBuyOkButton);
    s.settle();
    EXPECT_FALSE(s.shown(offer->lock));
    // Kept on the disk for the next launch.
    s.reopenStores();
    EXPECT_EQ(SaveGameManager::getTotalMoney(), 0);
    EXPECT_TRUE(SaveGameManager::getLocationAvailable("location" + n + "_Available", false));
    EXPECT_TRUE(offer->available());
    // Its card now races there: the loader opens its own race scene.
    s.tap(offer->button);
    EXPECT_EQ(GameStateManager::selectedLevel, level);
    const std::string scene = "lvl" + n + "_yeni";
    for (int i = 0; i < 240 && s.scene() != scene; ++i) s.tw.frames(1);
    ASSERT_EQ(s.scene(), scene);
    s.tw.frames(10);
}

// The grid keeps growing: with a dozen locations every card still fits, each card's badge is its
// own, and the last card still takes its tap.
TEST(SeventhLocation, ADozenLocationsStillFitThePage) {
    struct Added {
        std::vector<LocationRecipe> recipes = std::vector<LocationRecipe>(6, quaysideRecipe());
        ~Added() {
            for (const LocationRecipe& r : recipes) removeLocationRecipe(r);
        }
    } more;
    const char* names[] = {"quayside", "canyon", "island", "valley", "airport", "lakeside"};
    const Level first = nextFreeLevel();
    for (size_t i = 0; i < more.recipes.size(); ++i) {
        more.recipes[i].level = Level(int(first) + int(i));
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
    EXPECT_GE(locationOffers().size(), 12u);
    expectCardsLaidOut(s);
    for (const LocationOffer& o : locationOffers()) {
        if (o.badge.empty()) continue;
        GameObject* badge = findNamed(*s.modes().named(o.button), o.badge);
        ASSERT_NE(badge, nullptr) << o.button;
        EXPECT_FALSE(badge->activeInHierarchy()) << o.button;
    }
    s.tap(locationOffers().back().button);
    EXPECT_EQ(GameStateManager::selectedLevel, more.recipes.back().level);
}

TEST(SeventhLocation, ARunTakesItsLevelNameAndTheBotRacesThere) {
    ScopedQuayside quayside;
    EXPECT_NE(usageText().find(" or QUAYSIDE"), std::string::npos);
    const ParseResult wrong = parseCommandLine({"--level", "PORT"});
    EXPECT_NE(wrong.error.find("QUAYSIDE"), std::string::npos) << wrong.error;

    test::TempDir dir;
    const std::string summary = dir.path + "/summary.json";
    const ParseResult r = parseCommandLine({"--headless", "--race", "--level", "QUAYSIDE", "--bot", "--seconds", "4",
                                            "--seed", "5", "--data-dir", dir.path + "/data", "--summary", summary});
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(runGame(r.options), 0);
    std::ifstream in(summary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    const std::string scene = levelSceneName(quayside.recipe.level);
    EXPECT_NE(json.find("\"scene\": \"" + scene + "\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"level\": \"QUAYSIDE\""), std::string::npos) << json;
    EXPECT_GT(test::summaryNumber(json, "distance"), 0) << json;
    EXPECT_GT(test::summaryNumber(json, "trafficSpawned"), 0) << json;
}

}  // namespace
}  // namespace cc
