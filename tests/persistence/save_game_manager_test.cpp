/*
 * Checks what the save-data layer reads on a fresh store, under which identifier and text each
 * value is stored, and how it behaves at limits and on bad input. Each test writes through the
 * static save functions, then looks at the result from another side: the matching getter, the raw
 * preference entry or the named setting. Those functions act on whatever stores are currently
 * bound, so the fixture's binding must be in place before a test body touches them. Tests that
 * call reopen() repeat their reads on newly built stores, so the values have to survive a launch.
 */
#include "persistence/save_game_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "persistence/fg_storage.h"
#include "persistence/save_data_startup.h"
#include "persistence/save_helper.h"
#include "persistence/secure_save_game_manager.h"
#include "save_data_fixture.h"

namespace cc {
namespace {

using SGM = SaveGameManager;
using Secure = SecureSaveGameManager;

// GoogleTest builds a new fixture object for each test, so no test sees entries another one
// stored, and tests may reuse the same car numbers and identifiers.
class SaveGameManagerTest : public test::SaveDataTest {};

TEST_F(SaveGameManagerTest, AFreshInstallReadsTheDocumentedDefaults) {
    // The first call reports that it did the setup and the second that there was nothing left to
    // do. The volumes are read only afterwards, so 0.75 is what a player has once the first launch
    // has set up audio.
    EXPECT_TRUE(SaveDataStartup::setUpAudioOnFirstLaunch());
    EXPECT_FALSE(SaveDataStartup::setUpAudioOnFirstLaunch());
    EXPECT_EQ(SGM::getMusicVolume(), 0.75f);
    EXPECT_EQ(SGM::getSoundVolume(), 0.75f);
    EXPECT_TRUE(SGM::getPlayedOnce());
    EXPECT_EQ(Secure::getTrafficDensity(), 0.3f);
    EXPECT_TRUE(Secure::getHornEnabled());
    EXPECT_TRUE(Secure::getSelektorEnabled());
    EXPECT_FALSE(Secure::getLeftHandTrafficEnabled());
    EXPECT_TRUE(Secure::getAuthenticatedToGoogleOnce());
    // True is the reading before any game startup has run on the directory; the end-to-end test
    // expects false once the executable has run.
    EXPECT_TRUE(Secure::getCityHas2X());
    EXPECT_EQ(Secure::getRatedApp(), 0);
    // The getter returns text, so the check goes through the conversion and holds for either text
    // that means ANALOG, the empty one or "TILT".
    EXPECT_EQ(SGM::controllerModeFromText(SGM::getSteeringMode()), ControllerMode::ANALOG);
    EXPECT_EQ(SGM::accelerationModeFromText(SGM::getAccelerationMode()), AccelerationMode::MANUAL);
    EXPECT_EQ(SGM::getTotalMoney(), 0);
    EXPECT_FALSE(SGM::getAvailableForCar(1));
    EXPECT_EQ(SGM::getLanguage(), "");
    EXPECT_EQ(SGM::getCalibrationOffset(), 0.0f);
    EXPECT_FALSE(SGM::playedBefore16());
    EXPECT_EQ(SGM::getBestSprintScoreNormal(), 0.0f);
    // A colour that was never saved still reads as a usable vector, so callers need
    // isCustomColor() to tell it from one the player chose.
    EXPECT_FALSE(Secure::isCustomColor(Secure::getCarCustomColor(5)));
    EXPECT_EQ(Secure::getCarCustomColor(5), Vec3(-56.1f, -0.5f, 0));
}

TEST_F(SaveGameManagerTest, GraphicsQualityDefaultsByScreenHeight) {
    // The limit lies between 719 and 720: 720 is the lowest height tested that gives HIGH. Width
    // stays at 1280 throughout, so only height can account for the difference.
    const std::pair<int, GfxQuality> cases[] = {
        {720, GfxQuality::HIGH}, {719, GfxQuality::LOW}, {2160, GfxQuality::HIGH}, {480, GfxQuality::LOW}};
    for (auto [height, quality] : cases) {
        // The host is changed after it was bound and nothing is bound again, so the getter has to
        // look at the screen on each call instead of keeping the first answer.
        host.setScreen({1280, height, 0});
        EXPECT_EQ(Secure::getGoogleGFXQuality(), quality) << height;
    }
    Secure::saveGoogleGFXQuality(GfxQuality::HIGH);
    EXPECT_EQ(Secure::getGoogleGFXQuality(), GfxQuality::HIGH);  // stored beats the 480-pixel default
    // The screen is still 480 high from the last case, so the LOW expected for 7 is also the
    // default for that height.
    SaveHelper::SaveInt("aavve3vvh3hn", 7);                      // not a quality
    EXPECT_EQ(Secure::getGoogleGFXQuality(), GfxQuality::LOW);
}

struct IdentifierCase {
    const char* name;
    std::function<void()> save;
    // The bare identifier; the loop adds the unit's prefix before looking it up.
    std::string identifier;
    // The exact stored form: booleans are "True" or "False", and a whole float drops its fraction,
    // so 2.0f is stored as "2".
    std::string text;
};

// These identifiers and texts are the saved format. Changing one in the code leaves existing
// players' entries under a name that is no longer read.
TEST_F(SaveGameManagerTest, ItemsLiveUnderTheirIdentifiersInThePersistentUnit) {
    // Item calls take the item number first and the car second: saveColorAvailableForCar(3, 5,
    // true) lands in car5_color3_Available. The suffix depends on the item number: colours 3 and 6
    // and wheels 4 and 7 carry "_Available", while colours 2 and 8 and wheels 3 and 8 do not, so
    // the identifier can't be built by one pattern.
    const IdentifierCase cases[] = {
        {"speed level", [] { SGM::saveSpeedLevelForCar(5, 3); }, "car5_SpeedLevel", "3"},
        {"handling level", [] { SGM::saveHandlingLevelForCar(39, 2); }, "car39_HandlingLevel", "2"},
        {"braking level", [] { SGM::saveBrakingLevelForCar(1, 1); }, "car1_BrakingLevel", "1"},
        {"colour no", [] { SGM::saveCurColorNoForCar(12, 7); }, "car12_CurColorNo", "7"},
        {"wheel no", [] { SGM::saveCurWheelNoForCar(12, 29); }, "car12_CurWheelNo", "29"},
        {"vinyl no", [] { SGM::saveCurVinylNoForCar(12, 30); }, "car12_CurVinylNo", "30"},
        {"colour 3", [] { SGM::saveColorAvailableForCar(3, 5, true); }, "car5_color3_Available", "True"},
        {"colour 6", [] { SGM::saveColorAvailableForCar(6, 5, true); }, "car5_color6_Available", "True"},
        {"colour 8", [] { SGM::saveColorAvailableForCar(8, 5, true); }, "car5_color8", "True"},
        {"colour 2", [] { SGM::saveColorAvailableForCar(2, 5, false); }, "car5_color2", "False"},
        {"wheel 4", [] { SGM::saveWheelAvailableForCar(4, 7, true); }, "car7_wheel4_Available", "True"},
        {"wheel 7", [] { SGM::saveWheelAvailableForCar(7, 7, true); }, "car7_wheel7_Available", "True"},
        {"wheel 8", [] { SGM::saveWheelAvailableForCar(8, 7, true); }, "car7_wheel8", "True"},
        {"wheel 3", [] { SGM::saveWheelAvailableForCar(3, 7, true); }, "car7_wheel3", "True"},
        {"vinyl", [] { SGM::saveVinylAvailableForCar(11, 7, true); }, "car7_vinyl11", "True"},
        {"last car", [] { SGM::saveLastSelectedCarID(17); }, "lastSelectedCarID", "17"},
        {"location 3", [] { SGM::saveLocation3Available(true, true); }, "location3_Available", "True"},
        {"location 4", [] { SGM::saveLocation4Available(true, false); }, "location4_Available", "True"},
        {"tutorial", [] { SGM::savePlayedTutorial(true); }, "playedTutorial", "True"},
        {"auto tutorial", [] { SGM::savePlayedAutoAccTutorial(true); }, "playedAutoAccTutorial", "True"},
        {"speed tutorial", [] { SGM::savePlayedSpeedTutorial(true); }, "playedSpeedTutorial", "True"},
        {"best sprint", [] { SGM::saveBestSprintScoreNormal(1234.5f); }, "bestSprintScoreNormal", "1234.5"},
        {"best extreme", [] { SGM::saveBestExtremeScoreNormal(2.0f); }, "bestExtremeScoreNormal", "2"},
        {"best time attack", [] { SGM::saveBestTimeAttackScoreNormal(3.0f); }, "bestTimeAttackScoreNormal",
         "3"},
        {"best police", [] { SGM::saveBestPoliceChaseScore(4.25f); }, "bestPoliceChaseScore", "4.25"},
        {"steering", [] { SGM::saveSteeringMode(ControllerMode::DIGITAL); }, "steeringMode", "TOUCH"},
        {"acceleration", [] { SGM::saveAccelerationMode(AccelerationMode::AUTO); }, "accelerationMode",
         "AUTO"},
        {"language", [] { SGM::saveLanguage("Chinese"); }, "language", "Chinese"},
        {"times played", [] { SGM::incrementTimesPlayed(); }, "mdf64lx20dg", "1"},
        {"times played 2.4", [] { SGM::incrementTimesPlayedAfter_2_4(); }, "mdsdg42dg51", "1"},
        {"facebook", [] { SGM::saveFacebookLiked(true); }, "74gf6hsh3d1", "True"},
        {"instagram", [] { SGM::saveInstagramFollowed(true); }, "ddr6hnb75p", "True"},
        {"youtube", [] { SGM::saveYoutubeSubscribed(true); }, "xbvssdf422", "True"},
        {"music volume", [] { SGM::saveMusicVolume(0.5f); }, "musicVolume", "0.5"},
        {"sound volume", [] { SGM::saveSoundVolume(0.25f); }, "soundVolume", "0.25"},
    };
    for (const IdentifierCase& c : cases) {
        c.save();
        EXPECT_EQ(prefs->find("_quennel_persistent_" + c.identifier)
                      ? *prefs->find("_quennel_persistent_" + c.identifier)
                      : "<none>",
                  c.text)
            << c.name;
    }
    EXPECT_FALSE(prefs->dirty());  // every unit write flushes
    reopen();
    EXPECT_EQ(SGM::getCurColorNoForCar(12), 7);
    EXPECT_TRUE(SGM::getColorAvailableForCar(3, 5));
    EXPECT_TRUE(SGM::getColorAvailableForCar(8, 5));
    // Colour 4 of car 5 is in no case above, so it shows that owning colours 3, 6 and 8 doesn't
    // spill over to a neighbour.
    EXPECT_FALSE(SGM::getColorAvailableForCar(4, 5));
    EXPECT_TRUE(SGM::getWheelAvailableForCar(8, 7));
    EXPECT_TRUE(SGM::getVinylAvailableForCar(11, 7));
    EXPECT_EQ(SGM::getBestSprintScoreNormal(), 1234.5f);
    EXPECT_EQ(SGM::controllerModeFromText(SGM::getSteeringMode()), ControllerMode::DIGITAL);
    EXPECT_EQ(SGM::getTimesPlayed(), 1);
}

TEST_F(SaveGameManagerTest, SteeringAndAccelerationTexts) {
    // Unknown steering text falls back to ANALOG, the same mode as empty text.
    const std::pair<const char*, ControllerMode> steering[] = {{"", ControllerMode::ANALOG},
                                                               {"TILT", ControllerMode::ANALOG},
                                                               {"TOUCH", ControllerMode::DIGITAL},
                                                               {"WHEEL", ControllerMode::WHEEL},
                                                               {"garbage", ControllerMode::ANALOG}};
    for (auto [text, mode] : steering) EXPECT_EQ(SGM::controllerModeFromText(text), mode) << text;
    // Acceleration falls the other way: only empty text and "MANUAL" give MANUAL, and other text
    // such as "anything" gives AUTO.
    const std::pair<const char*, AccelerationMode> acceleration[] = {{"", AccelerationMode::MANUAL},
                                                                     {"MANUAL", AccelerationMode::MANUAL},
                                                                     {"AUTO", AccelerationMode::AUTO},
                                                                     {"anything", AccelerationMode::AUTO}};
    for (auto [text, mode] : acceleration) EXPECT_EQ(SGM::accelerationModeFromText(text), mode) << text;
    EXPECT_EQ(SGM::steeringModeText(ControllerMode::ANALOG), "TILT");
    EXPECT_EQ(SGM::steeringModeText(ControllerMode::WHEEL), "WHEEL");
    EXPECT_EQ(SGM::accelerationModeText(AccelerationMode::MANUAL), "MANUAL");
}

TEST_F(SaveGameManagerTest, CashAndOwnershipGoToTheNamedSettingStoreAndAreSavedAtOnce) {
    // The last argument is false here and in the ownership call below, yet the store must be clean
    // right after each, so passing false doesn't postpone the write.
    SGM::saveTotalMoney(5000, false);
    EXPECT_FALSE(prefs->dirty());
    // The fallback of -1 tells a missing entry apart from a stored zero.
    EXPECT_EQ(settings->GetInt("totalMoney", -1), 5000);
    // Spending is an addition with a negative amount: 5000 - 1500 leaves the 3500 read after
    // reopening.
    SGM::increaseTotalMoney(-1500);
    SGM::saveAvailableForCar(12, true, false);
    EXPECT_FALSE(prefs->dirty());
    EXPECT_TRUE(settings->GetBool("car12_Available", false));
    reopen();
    EXPECT_EQ(SGM::getTotalMoney(), 3500);
    EXPECT_TRUE(SGM::getAvailableForCar(12));
    EXPECT_FALSE(SGM::getAvailableForCar(11));
}

TEST_F(SaveGameManagerTest, CashAdditionsHoldAtTheThirtyTwoBitLimits) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t start;
        // The amount is 64 bits wide: cut to 32 bits, 1 << 40 would become 0 and add nothing.
        int64_t add;
        int32_t total;
    };
    // Sums outside the 32-bit range stop at the nearer limit. 2000000000 + 2000000000 is
    // 4000000000, which would wrap to -294967296 but must read as the maximum; the minimum plus 5,
    // less 100, stops at the minimum.
    const Case cases[] = {{kMax - 10, 100, kMax},
                          {kMax, 1, kMax},
                          {2000000000, 2000000000, kMax},
                          {kMin + 5, -100, kMin},
                          {100, -50, 50},
                          {0, int64_t(1) << 40, kMax},
                          {0, std::numeric_limits<int64_t>::min(), kMin},
                          {kMin, std::numeric_limits<int64_t>::max(), kMax}};
    for (const Case& c : cases) {
        // Sets the total outright, negative starts included, so no case depends on the one before.
        SGM::saveTotalMoney(c.start, true);
        SGM::increaseTotalMoney(c.add);
        EXPECT_EQ(SGM::getTotalMoney(), c.total) << c.start << " + " << c.add;
    }
}

TEST_F(SaveGameManagerTest, TimesPlayedCountsAndTheRatingPromptRemembersIt) {
    for (int i = 0; i < 3; ++i) SGM::incrementTimesPlayed();
    // Copies the count as it stands, 3, so the fourth increment moves getTimesPlayed() to 4 and
    // leaves the remembered value alone.
    SGM::saveTimesPlayedAtRateMe();
    SGM::incrementTimesPlayed();
    EXPECT_EQ(SGM::getTimesPlayed(), 4);
    EXPECT_EQ(SGM::getTimesPlayedAtRateMe(), 3);
    // Writes the play counter's own entry directly, since reaching the limit by increments isn't
    // practical. One more increment must hold at the maximum, not wrap to a negative count.
    fgStorage::persistent().Set("mdf64lx20dg", std::numeric_limits<int32_t>::max(), true);
    SGM::incrementTimesPlayed();
    EXPECT_EQ(SGM::getTimesPlayed(), std::numeric_limits<int32_t>::max());
}

TEST_F(SaveGameManagerTest, AUnitIntegerStoredAsTextReadsZeroAndAMirroredOneItsDefault) {
    fgStorage::persistent().Set("car5_SpeedLevel", "abc", true);
    EXPECT_EQ(SGM::getSpeedLevelForCar(5), 0);
    SaveHelper::SaveString("g56hh3djsvb1", "abc");
    EXPECT_EQ(Secure::getRatedApp(), 0);
    // The rating's default is itself 0, so only traffic density shows that unreadable mirrored
    // text gives the default, 0.3, and not zero.
    SaveHelper::SaveString("cccggfdta123", "abc");
    EXPECT_EQ(Secure::getTrafficDensity(), 0.3f);
}

TEST_F(SaveGameManagerTest, UnboundSaveDataRunsOnDefaults) {
    // The fixture's destructor unbinds again after this test, so unbind() has to tolerate being
    // called twice.
    SGM::unbind();
    SGM::saveTotalMoney(10, true);
    // Cash lives in the settings store, so with nothing bound the 10 is dropped and the default
    // comes back, unlike the volume below.
    EXPECT_EQ(SGM::getTotalMoney(), 0);
    EXPECT_TRUE(Secure::getHornEnabled());
    SGM::saveMusicVolume(0.5f);  // the unit keeps it in memory
    EXPECT_EQ(SGM::getMusicVolume(), 0.5f);
}

}  // namespace
}  // namespace cc
