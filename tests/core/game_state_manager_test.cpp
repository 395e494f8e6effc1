/*
 * Checks what GameStateManager works out from its static fields: car figures, the selected level's
 * scene name, and the light and snow switches. The tests write the statics directly and then call
 * the getters, some of which also depend on the list given to setLocationEntries. Both are shared
 * by the whole process, so a test has to put back what it changes. The last test checks the
 * restore calls themselves.
 */
#include "core/game_state_manager.h"

#include "core/location_entry.h"

#include <gtest/gtest.h>

#include <vector>

namespace cc {
namespace {

// Restoring on both sides gives a test initial values even if an earlier suite left the statics
// changed. Globals and the location list get no reset call here.
struct Statics : testing::Test {
    void SetUp() override { GameStateManager::restoreInitialValues(); }
    void TearDown() override { GameStateManager::restoreInitialValues(); }
};

using StatFormulas = Statics;
// The first three checks rely on freshly restored statics. Both top speeds fit 1.7 * carSpeed + 9:
// the initial 55 gives 102.5 and 74 gives 134.8.
TEST_F(StatFormulas, DefaultsAndTheDailyCar) {
    EXPECT_FLOAT_EQ(GameStateManager::getMaxSpeed(), 102.5f);
    EXPECT_FLOAT_EQ(GameStateManager::getBaseStrafeSpeed(), 1005);
    EXPECT_FLOAT_EQ(GameStateManager::getBraking(), 107.5f);
    GameStateManager::carSpeed = 74;
    GameStateManager::carHandling = 70;
    GameStateManager::carBraking = 45;
    EXPECT_FLOAT_EQ(GameStateManager::getMaxSpeed(), 134.8f);
    EXPECT_FLOAT_EQ(GameStateManager::getBaseStrafeSpeed(), 916.5f);
    EXPECT_FLOAT_EQ(GameStateManager::getBraking(), 100.75f);
}

// Each location's level has its numbered scene; a level no location has loads the first one.
TEST_F(Statics, EachLevelHasItsNumberedSceneAndOthersFallBack) {
    std::vector<LocationEntry> kept;
    for (int i = 0; i < 7; ++i) kept.push_back({Level(i), "somewhere"});
    // Addresses are taken only once kept is full, because a growing vector would move its entries
    // and leave earlier pointers dangling.
    std::vector<const LocationEntry*> entries;
    for (const LocationEntry& e : kept) entries.push_back(&e);
    setLocationEntries(entries);
    const struct { int level; const char* scene; } cases[] = {{0, "lvl1_yeni"}, {1, "lvl2_yeni"}, {2, "lvl3_yeni"},
                                                              {3, "lvl4_yeni"}, {4, "lvl5_yeni"}, {5, "lvl6_yeni"},
                                                              {6, "lvl7_yeni"}, {7, "lvl1_yeni"}, {-1, "lvl1_yeni"}};
    for (auto c : cases) {
        GameStateManager::selectedLevel = Level(c.level);
        EXPECT_EQ(GameStateManager::getSelectedLevelName(), c.scene) << c.level;
    }
    // Drops the pointers before kept goes away, and sets up the last case: level 3 gave lvl4_yeni
    // above and now falls back.
    setLocationEntries({});
    GameStateManager::selectedLevel = Level(3);
    EXPECT_EQ(GameStateManager::getSelectedLevelName(), "lvl1_yeni") << "no locations at all";
}

// The lights follow the selected level's entry: rain lights them only at HIGH quality, the night
// always; a level no location has is a plain day.
struct Lights : Statics {
    LocationEntry rain{Level::RAINY, "rainy"}, night{Level::CITY_NIGHT, "city_night"}, snow{Level::SNOW, "snow"};
    void SetUp() override {
        Statics::SetUp();
        rain.rainOn = true;
        night.isNight = true;
        snow.snowOn = true;
        setLocationEntries({&snow, &night, &rain});
    }
    void TearDown() override {
        // The list points at this fixture's own members, so it is emptied before they are
        // destroyed.
        setLocationEntries({});
        Statics::TearDown();
    }
};
TEST_F(Lights, DarkRacesAndFlares) {
    // Rain at LOW tells the getters apart: night materials without a dark race. Flares need both
    // rain and HIGH, so the night shows none. SUBURB has no entry here, hence all false.
    const struct { Level level; GfxQuality q; bool flares, dark, night, snowing; } cases[] = {
        {Level::RAINY, GfxQuality::LOW, false, false, true, false},      {Level::RAINY, GfxQuality::HIGH, true, true, true, false},
        {Level::CITY_NIGHT, GfxQuality::LOW, false, true, true, false},  {Level::CITY_NIGHT, GfxQuality::HIGH, false, true, true, false},
        {Level::SUBURB, GfxQuality::HIGH, false, false, false, false},   {Level::SNOW, GfxQuality::LOW, false, false, false, true}};
    for (auto c : cases) {
        GameStateManager::selectedLevel = c.level;
        GameStateManager::gfxQuality = c.q;
        EXPECT_EQ(GameStateManager::canShowFlares(), c.flares);
        EXPECT_EQ(GameStateManager::darkRace(), c.dark);
        EXPECT_EQ(GameStateManager::nightMaterials(), c.night);
        EXPECT_EQ(GameStateManager::snowingLevel(), c.snowing);
    }
}

// Every static starts at its written initial value, and restoreInitialValues brings back each one a
// race or a menu changed.
TEST_F(Statics, RestoreBringsBackEveryInitialValue) {
    GameStateManager::gameMode = GameMode::POLICE;
    GameStateManager::selectedCarNo = 25;
    GameStateManager::carColor = {1, 1, 1, 1};
    GameStateManager::menuToLoad = "restart";
    GameStateManager::gameState = GameState::RUNNING;
    GameStateManager::openGarageWithCarOrder = 4;
    GameStateManager::curAINo = 7;
    Globals::shouldUnlockFreeCarPos = 3;
    Globals::trafficWarmedUp = true;
    GameStateManager::restoreInitialValues();
    // The fixture restores GameStateManager only, so this call also keeps the changed Globals from
    // later tests.
    Globals::restoreInitialValues();
    EXPECT_EQ(GameStateManager::gameMode, GameMode::SPRINT);
    EXPECT_EQ(GameStateManager::selectedCarNo, 0);
    EXPECT_EQ(GameStateManager::carColor.a, 0);
    EXPECT_TRUE(GameStateManager::menuToLoad.empty());
    EXPECT_EQ(GameStateManager::gameState, GameState::MAIN_MENU);
    EXPECT_EQ(GameStateManager::openGarageWithCarOrder, -1);
    EXPECT_EQ(GameStateManager::curAINo, 0);
    EXPECT_EQ(GameStateManager::POLICE_ID, 26);
    EXPECT_FLOAT_EQ(GameStateManager::carSpeed, 55);
    EXPECT_EQ(Globals::shouldUnlockFreeCarPos, -1);
    EXPECT_FALSE(Globals::trafficWarmedUp);
}

}  // namespace
}  // namespace cc
