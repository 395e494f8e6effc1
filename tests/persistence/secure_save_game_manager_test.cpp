/*
 * Drives the typed save and load calls of the two save managers against the fixture's store,
 * device time and clock. Flags, numbers and colour positions go through SaveHelper's doubled
 * entries, so an edited copy reads as the default, while dates go as 64-bit words in decimal text
 * into the persistent unit of fgStorage. Calling reopen() stands for a new session on the same
 * stored data. The startup tests first store the install markers and then settle the stored
 * values, because the settled dates depend on those markers.
 */
#include "persistence/secure_save_game_manager.h"

#include <gtest/gtest.h>

#include <functional>

#include "persistence/date_time_word.h"
#include "persistence/fg_storage.h"
#include "persistence/save_data_startup.h"
#include "persistence/save_helper.h"
#include "persistence/xor_encryption_decryption.h"
#include "save_data_fixture.h"

namespace cc {
namespace {

using SGM = SaveGameManager;
using Secure = SecureSaveGameManager;

class SecureSaveTest : public test::SaveDataTest {};

// One protected item: the identifier it is stored under, a save of a value that differs from the
// getter's default, and a check that this value is seen. Without that difference a failed load
// could not be told from a good one.
struct MirroredCase {
    const char* identifier;
    std::function<void()> save;
    std::function<bool()> changed;  // the getter sees the saved value, not the default
};

TEST_F(SecureSaveTest, ProtectedItemsAreMirroredAndAnEditReadsAsTheDefault) {
    const MirroredCase cases[] = {
        {"ab5763f02xq9", [] { Secure::saveLocationRainyAvailable(true, false); },
         [] { return Secure::getLocationRainyAvailable(); }},
        {"ab57bnbn5511", [] { SGM::saveLocationAutumnAvailable(true, false); },
         [] { return SGM::getLocationAutumnAvailable(); }},
        {"1133dfvy6dzx", [] { Secure::saveAuthenticatedToGoogleOnce(false); },
         [] { return !Secure::getAuthenticatedToGoogleOnce(); }},
        {"aavve3vvh3hn", [] { Secure::saveGoogleGFXQuality(GfxQuality::LOW); },
         [] { return Secure::getGoogleGFXQuality() == GfxQuality::LOW; }},
        {"g56hh3djsvb1", [] { Secure::saveRatedApp(2); }, [] { return Secure::getRatedApp() == 2; }},
        {"aa345dfbs47w", [] { Secure::saveHornEnabled(false); }, [] { return !Secure::getHornEnabled(); }},
        {"bb345dfbs47w", [] { Secure::saveSelektorEnabled(false); },
         [] { return !Secure::getSelektorEnabled(); }},
        {"645766g4gh34", [] { Secure::saveLeftHandTrafficEnabled(true); },
         [] { return Secure::getLeftHandTrafficEnabled(); }},
        {"cccggfdta123", [] { Secure::saveTrafficDensity(0.85f); },
         [] { return Secure::getTrafficDensity() == 0.85f; }},
        {"hj555dfgz098", [] { Secure::saveInstalledAfter19(true); },
         [] { return Secure::getInstalledAfter19(); }},
        {"hj66634fdgvd", [] { Secure::saveInstalledAfter20(true); },
         [] { return SaveHelper::LoadBool("hj66634fdgvd", false); }},
        {"hj98756fdgvd", [] { Secure::saveInstalledAfter222(true); },
         [] { return SaveHelper::LoadBool("hj98756fdgvd", false); }},
        {"83ffdbcsss2q", [] { Secure::saveCityHas2X(false); }, [] { return !Secure::getCityHas2X(); }},
    };
    for (const MirroredCase& c : cases) {
        c.save();
        EXPECT_TRUE(prefs->hasKey(SaveHelper::primaryKeyOf(c.identifier))) << c.identifier;
        EXPECT_TRUE(c.changed()) << c.identifier;
    }
    prefs->flush();
    reopen();
    for (const MirroredCase& c : cases) {
        EXPECT_TRUE(c.changed()) << c.identifier << " after a new session";
        // The player edits the scrambled copy by hand: one symbol differs, the copies disagree.
        const std::string key = SaveHelper::primaryKeyOf(c.identifier);
        std::string edited = prefs->getString(key);
        // The symbol's number in the 64-symbol alphabet is moved by 4. That keeps its remainder
        // modulo 4, which the encoding ties to the position, so the text stays well formed but
        // decodes differently. The modulo 64 wraps the top: 60 becomes 64, then 0.
        const int m = XOREncryptionDecryption::GetNFromB64(edited[0]);
        edited[0] = XOREncryptionDecryption::_b64[size_t(m + 4) % 64];
        prefs->setString(key, edited);
        EXPECT_FALSE(c.changed()) << c.identifier << " after an edit";
    }
}

TEST_F(SecureSaveTest, CustomColourPositionsPerCar) {
    EXPECT_EQ(Secure::customColorKeyX(12), "12thumbx");
    EXPECT_EQ(Secure::customColorKeyY(12), "12thumby");
    EXPECT_EQ(Secure::customColorKeyX(5), "5thumbx");
    Secure::saveCarCustomColor(12, {10.25f, -3.5f, 7.0f});
    EXPECT_EQ(SaveHelper::LoadFloat("12thumbx", 0), 10.25f);
    EXPECT_EQ(SaveHelper::LoadFloat("12thumby", 0), -3.5f);
    EXPECT_EQ(Secure::getCarCustomColor(12), Vec3(10.25f, -3.5f, 0.0f));  // z is not stored
    EXPECT_TRUE(Secure::isCustomColor(Secure::getCarCustomColor(12)));
    EXPECT_FALSE(Secure::isCustomColor(Secure::getCarCustomColor(1)));
    // An x of -56.1 alone does not mean "no colour chosen": with y at 0 the position is still
    // custom. Only together with a y of -0.5 does it read as unset, and the z of 9 in the next
    // check has no say.
    EXPECT_TRUE(Secure::isCustomColor({-56.1f, 0.0f, 0.0f}));
    EXPECT_FALSE(Secure::isCustomColor({-56.1f, -0.5f, 9.0f}));
}

TEST_F(SecureSaveTest, DatesAreLocalTimeStoredAsUtcWordsAndReadInTheCurrentZone) {
    // The fixture's device clock: 2024-06-01 12:00 local, 3 hours ahead of UTC.
    const DateTime noon = DateTime::fromCivil(2024, 6, 1, 12);
    Secure::saveFirstPlayedDate();
    const std::string text = fgStorage::persistent().GetString("azabb4344761");
    const int64_t utcNine = DateTime::fromCivil(2024, 6, 1, 9).ticks;
    // The top two bits of the word hold the kind and the rest the UTC ticks. Setting bit 63 gives
    // kind 2, a local time, and also makes the signed number negative, hence the leading minus
    // sign checked below.
    EXPECT_EQ(text, std::to_string(int64_t(uint64_t(utcNine) | (uint64_t(1) << 63))));
    EXPECT_EQ(text[0], '-');
    EXPECT_EQ(Secure::getFirstPlayedDate(), noon);
    // The player flies to a zone 5 hours behind UTC: the same instant, read as 04:00 there.
    time.setUtcOffsetHours(-5);
    EXPECT_EQ(Secure::getFirstPlayedDate(), DateTime::fromCivil(2024, 6, 1, 4));
    Secure::saveNextDailyDate();
    // The next daily run is stored as 12 hours from now: 04:00 in the new zone gives 16:00.
    EXPECT_EQ(Secure::getNextDailyDate(), DateTime::fromCivil(2024, 6, 1, 16));
    Secure::saveV20FirstPlayedDate();
    reopen();
    EXPECT_EQ(Secure::getV20FirstPlayedDate(), DateTime::fromCivil(2024, 6, 1, 4));
}

TEST_F(SecureSaveTest, MissingEmptyOrOutOfRangeDatesReadAsNeverStored) {
    const DateTime never = DateTime::fromCivil(1990, 1, 1);
    EXPECT_EQ(Secure::getFirstPlayedDate(), never);
    // The first two texts are no integers. "-1" has every bit set, so its kind is 3, and the
    // largest int64 is kind 1 with a tick count far beyond the last valid date.
    for (const char* text :
         {"", "abc", "4611686018427387904" /* kind 1 with ticks 0... fine */, "-1", "9223372036854775807",
          "-4611686018427387904" /* kind 3 */, "3155378976000000000" /* past 9999-12-31 */}) {
        fgStorage::persistent().Set("abcdejhh9874", text, true);
        const DateTime read = Secure::getV20FirstPlayedDate();
        if (std::string_view(text) == "4611686018427387904") {
            // The number is 2 to the power of 62: kind 1, UTC, with zero ticks. At the fixture's
            // offset of 3 hours it reads as 03:00 on the first day.
            EXPECT_EQ(read, DateTime{}.addHours(3)) << "a UTC word of 0001-01-01 is a valid date";
        } else {
            EXPECT_EQ(read, never) << text;
        }
    }
}

TEST_F(SecureSaveTest, TheNextDailyRunDefaultsToTheFirstLaunchWithHalfAnHourForNewInstalls) {
    const DateTime never = DateTime::fromCivil(1990, 1, 1);
    EXPECT_EQ(Secure::getNextDailyDate(), never);
    Secure::saveFirstPlayedDate();
    const DateTime first = Secure::getFirstPlayedDate();
    EXPECT_EQ(Secure::getNextDailyDate(), first);
    Secure::saveInstalledAfter19(true);
    EXPECT_EQ(Secure::getNextDailyDate(), first.addMinutes(30));
    time.advance(3600);
    Secure::saveNextDailyDate();
    // A stored date takes the place of the computed default. The save happens 1 hour after the
    // first launch and adds 12 hours, which makes 13, and the half hour no longer counts.
    EXPECT_EQ(Secure::getNextDailyDate(), first.addHours(13));
}

TEST_F(SecureSaveTest, SettingTheClockBackCannotBringTheDailyRunCloser) {
    Secure::saveNextDailyDate();  // 12 hours from now
    const DateTime due = Secure::getNextDailyDate();
    clock->quit();
    time.shiftDeviceClock(-24 * 3600.0);
    reopen();
    // Measured on the trusted clock, the run must still be the full 12 hours away although the
    // device clock went back a day; one second of slack is allowed.
    EXPECT_GE(due.secondsSince(Secure::trustedNow()), 12 * 3600.0 - 1);
}

TEST_F(SecureSaveTest, AFirstStartStoresTheMarkersAndDatesAndClearsTheCityBonus) {
    Secure::saveCityHas2X(true);  // a stale flag from before the first-played date existed
    SGM::saveTotalMoney(-20, true);
    SaveDataStartup::storeInstallMarkers();
    const StartupSettlement s = SaveDataStartup::settleStoredValues();
    EXPECT_FALSE(s.cityHas2X);
    EXPECT_TRUE(s.showFree100K);
    // The result is 100000 and not 99980, so the negative balance of -20 is not carried into the
    // gift.
    EXPECT_EQ(SGM::getTotalMoney(), 100000);
    EXPECT_TRUE(Secure::getInstalledAfter19());
    EXPECT_FALSE(Secure::getCityHas2X());
    const DateTime now = Secure::trustedNow();
    EXPECT_EQ(Secure::getFirstPlayedDate(), now);
    EXPECT_EQ(Secure::getV20FirstPlayedDate(), now);
    // The half hour shows that the marker stored by storeInstallMarkers() was already in place;
    // without it the default would be the first launch itself.
    EXPECT_EQ(Secure::getNextDailyDate(), now.addMinutes(30));

    // The next launch keeps the dates; the city bonus follows the city unlock.
    time.advance(7200);
    reopen();
    SGM::savePlayedOnce(true);
    SaveDataStartup::storeInstallMarkers();
    EXPECT_FALSE(SaveDataStartup::settleStoredValues().showFree100K);
    EXPECT_EQ(Secure::getFirstPlayedDate(), now);
    Secure::saveCityHas2X(true);
    EXPECT_FALSE(SaveDataStartup::settleStoredValues().cityHas2X);
    EXPECT_FALSE(Secure::getCityHas2X());  // true without the city: cleared
    // The settlement above cleared the flag, so it has to be saved again before the unlocked city
    // can be shown to keep it.
    Secure::saveCityHas2X(true);
    SGM::saveLocation4Available(true, true);
    EXPECT_TRUE(SaveDataStartup::settleStoredValues().cityHas2X);
}

TEST(DateTimeWord, LocalWordsWrapBeforeYearOneAndRejectTheUnknownKind) {
    auto offset = [](int64_t) { return 2 * DateTime::kTicksPerHour; };
    const DateTime early{DateTime::kTicksPerHour};  // 01:00 on 0001-01-01, UTC instant is before it
    // The UTC instant is 01:00 minus 2 hours, one hour before year one. Its negative tick count
    // wraps within the bits below the kind, and reading has to undo the wrap to get 01:00 back.
    const int64_t w = DateTimeWord::fromLocal(early, 2 * DateTime::kTicksPerHour);
    EXPECT_EQ(DateTimeWord::toLocal(w, offset), early);
    EXPECT_FALSE(DateTimeWord::toLocal(int64_t(uint64_t(3) << 62), offset));
    EXPECT_EQ(DateTimeWord::toLocal(5, offset), DateTime{5});  // unspecified kind: as is
    const DateTime late{DateTime::kMaxTicks};
    // Written at 2 hours behind UTC and read at 2 hours ahead, the last valid tick would land 4
    // hours past the end of the range, so no date is returned.
    EXPECT_FALSE(DateTimeWord::toLocal(DateTimeWord::fromLocal(late, -2 * DateTime::kTicksPerHour), offset));
}

}  // namespace
}  // namespace cc
