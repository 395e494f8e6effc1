// The offers the six locations make, named by their entries' rules: every stored key, handler and
// object name is the one saved games and scripts already use.

#include <gtest/gtest.h>

#include "content/locations/locations.h"
#include "core/game_state_manager.h"
#include "modeselect/location_offers.h"
#include "support/case_names.h"

namespace cc {
namespace {

// One row of expected values for one location. Rows are filled by position and many neighbours are
// strings, so a field moved or inserted here compiles without complaint while shifting the meaning
// of the rows.
struct OfferCase {
    Level level;
    const char *id, *button, *pressHandler, *lock, *buyButton, *buyHandler, *tag, *unlockKey;
    bool mirrored;
    const char *badge, *offerBadge;
    // The income factor without and with the city bonus. They differ only for CITY_NIGHT, 1.4
    // against 2; the other five locations ignore the bonus.
    float income, offerIncome;
};
void PrintTo(const OfferCase& c, std::ostream* os) { test::printCase(os, "level", c.level); }

class SixOffers : public testing::TestWithParam<OfferCase> {};

TEST_P(SixOffers, KeepTheirNamesKeysAndIncome) {
    const OfferCase& c = GetParam();
    // Without recipes the lookups below would all fail for the same reason, so an empty list ends
    // the case here with a clear cause.
    ASSERT_FALSE(locationRecipes().empty());
    const LocationOffer* o = offerForLevel(c.level);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->id, c.id);
    // The pointers are compared, so the lookups by id and by tag must lead to the very same offer
    // and not to an equal copy.
    EXPECT_EQ(offerForId(c.id), o);
    // Levels count from 0 and scene names from 1, so SUBURB, level 0, gives lvl1_yeni.
    EXPECT_EQ(levelSceneName(c.level), "lvl" + std::to_string(int(c.level) + 1) + "_yeni");
    EXPECT_EQ(o->button, c.button);
    EXPECT_EQ(o->pressHandler, c.pressHandler);
    EXPECT_EQ(o->lock, c.lock);
    EXPECT_EQ(o->buyButton, c.buyButton);
    EXPECT_EQ(o->buyHandler, c.buyHandler);
    EXPECT_EQ(o->tag, c.tag);
    // An empty tag is skipped because looking one up finds no offer.
    if (*c.tag) {
        EXPECT_EQ(offerForTag(c.tag), o);
    }
    // Saved games hold this key, so after a change a location already bought would look locked.
    EXPECT_EQ(o->unlockKey, c.unlockKey);
    EXPECT_EQ(o->mirroredUnlock, c.mirrored);
    EXPECT_EQ(o->badge, c.badge);
    EXPECT_EQ(o->offerBadge, c.offerBadge);
    EXPECT_FLOAT_EQ(o->incomeFactor(false), c.income);
    EXPECT_FLOAT_EQ(o->incomeFactor(true), c.offerIncome);
    // The label's key is built from the recipe's own name, so renaming a recipe also calls for a
    // matching text.
    EXPECT_EQ(o->nameKey, "label_location_" + std::string(locationRecipe(c.level).name));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SixOffers,
    testing::Values(
        OfferCase{Level::SUBURB, "SUBURB", "location1Button", "location1Pressed", "", "", "", "", "", false, "", "", 1, 1},
        OfferCase{Level::DESERT, "DESERT", "location2Button", "location2Pressed", "", "", "", "", "", false, "", "", 1, 1},
        OfferCase{Level::SNOW, "SNOW", "location3Button", "location3Pressed", "lvl3Lock", "buyLocation3Button",
                  "buyLocation3Pressed", "LOCATION_3", "location3_Available", false, "sprite_plus_10", "", 1.1f, 1.1f},
        OfferCase{Level::CITY_NIGHT, "CITY_NIGHT", "location4Button", "location4Pressed", "lvl4Lock", "buyLocation4Button",
                  "buyLocation4Pressed", "LOCATION_4", "location4_Available", false, "sprite_plus_40", "sprite_2x", 1.4f, 2},
        OfferCase{Level::RAINY, "RAINY", "locationRainyButton", "locationRainyPressed", "lvlRainyLock",
                  "buyLocationRainyButton", "buyLocationRainyPressed", "LOCATION_RAINY", "ab5763f02xq9", true,
                  "sprite_plus_20", "", 1.2f, 1.2f},
        OfferCase{Level::AUTUMN, "AUTUMN", "locationAutumnButton", "locationAutumnPressed", "lvlAutumnLock",
                  "buyLocationAutumnButton", "buyLocationAutumnPressed", "LOCATION_AUTUMN", "ab57bnbn5511", true, "",
                  "", 1, 1}),
    test::PrintedCaseName());

// What the cars, the traffic and the sound ask of the selected level comes from the six recipes'
// flags: snow in SNOW, rain in RAINY (its flares at HIGH quality), the night in CITY_NIGHT.
TEST(LocationFlags, TheSixLightAndWeatherTheirRacesAsBefore) {
    // The night flags are separate questions: RAINY uses the night materials without being a night
    // level. It is also the only level where quality matters, dark at HIGH but not at LOW.
    const struct {
        Level level;
        bool snowing, rainy, night, nightMaterials, darkLow, darkHigh;
    } cases[] = {{Level::SUBURB, false, false, false, false, false, false},
                 {Level::DESERT, false, false, false, false, false, false},
                 {Level::SNOW, true, false, false, false, false, false},
                 {Level::CITY_NIGHT, false, false, true, true, true, true},
                 {Level::RAINY, false, true, false, true, false, true},
                 {Level::AUTUMN, false, false, false, false, false, false}};
    ASSERT_FALSE(locationRecipes().empty());
    using G = GameStateManager;
    for (const auto& c : cases) {
        G::selectedLevel = c.level;
        EXPECT_EQ(G::snowingLevel(), c.snowing) << int(c.level);
        EXPECT_EQ(G::rainyLevel(), c.rainy) << int(c.level);
        EXPECT_EQ(G::nightLevel(), c.night) << int(c.level);
        EXPECT_EQ(G::nightMaterials(), c.nightMaterials) << int(c.level);
        // Only darkRace() is asked at both qualities, so the quality is set right before each call
        // and nothing left from the previous level counts.
        G::gfxQuality = GfxQuality::LOW;
        EXPECT_EQ(G::darkRace(), c.darkLow) << int(c.level);
        G::gfxQuality = GfxQuality::HIGH;
        EXPECT_EQ(G::darkRace(), c.darkHigh) << int(c.level);
    }
    // The loop leaves AUTUMN and HIGH in the statics, which would carry over into whichever test
    // runs next in the same process.
    G::restoreInitialValues();
}

TEST(LocationOffers, ALevelOrNameNoLocationHasFindsNone) {
    // The cast makes a level outside the named ones; the lookup has to answer null for it instead
    // of reaching past the known locations.
    EXPECT_EQ(offerForLevel(Level(99)), nullptr);
    EXPECT_EQ(offerForId("suburb"), nullptr);  // the names are upper case
    EXPECT_EQ(offerForId(""), nullptr);
    // An offer whose own tag is empty must not be found this way, or a lookup without a tag would
    // land on some arbitrary location.
    EXPECT_EQ(offerForTag(""), nullptr);
}

}  // namespace
}  // namespace cc
