#pragma once
// The protected items: location unlocks, option switches, sign-in and rating state and the
// custom colour positions go through the mirrored layer (SaveHelper), so an entry edited by hand
// reads as its default. The date-time items live in the unit "persistent", written with the
// trusted clock's time. Setters without a writeToDisk argument never flush by themselves.

#include <optional>
#include <string>

#include "core/game_enums.h"
#include "platform/engine/math.h"
#include "platform/store/date_time.h"

namespace cc {

class SecureSaveGameManager {
public:
    static constexpr float kDefaultThumbX = -56.1f;  // colour-picker thumb of a car with no custom colour
    static constexpr float kDefaultThumbY = -0.5f;

    static void saveLocationRainyAvailable(bool available, bool writeToDisk);
    static bool getLocationRainyAvailable();
    static void saveLocationAutumnAvailable(bool available, bool writeToDisk);
    static bool getLocationAutumnAvailable();
    // The player has signed in to the leaderboard service before; true when never stored.
    static void saveAuthenticatedToGoogleOnce(bool authenticated);
    static bool getAuthenticatedToGoogleOnce();
    // HIGH when nothing is stored and the screen is taller than 719 pixels, else LOW.
    static void saveGoogleGFXQuality(GfxQuality quality);
    static GfxQuality getGoogleGFXQuality();
    static void saveRatedApp(int rate);  // 1 = rated, 2 = never ask again, 0 = ask
    static int getRatedApp();
    static void saveHornEnabled(bool enabled);
    static bool getHornEnabled();
    static void saveSelektorEnabled(bool enabled);  // headlight-flash button
    static bool getSelektorEnabled();
    static void saveLeftHandTrafficEnabled(bool enabled);
    static bool getLeftHandTrafficEnabled();
    static void saveTrafficDensity(float density);  // slider position [0..1]; 0.3 when never stored
    static float getTrafficDensity();
    static void saveInstalledAfter19(bool has);
    static bool getInstalledAfter19();
    static void saveInstalledAfter20(bool has);
    static void saveInstalledAfter222(bool has);
    static void saveCityHas2X(bool has);
    static bool getCityHas2X();

    // x and y of the colour picker's thumb; z is not stored and reads 0.
    static void saveCarCustomColor(int carID, const Vec3& thumPos);
    static Vec3 getCarCustomColor(int carID);
    static bool isCustomColor(const Vec3& thumbPos);
    static std::string customColorKeyX(int carID);
    static std::string customColorKeyY(int carID);

    // Date-times. A missing, empty or unreadable entry reads as 1990-01-01 00:00:00, which the
    // start-up rules take as never set; the next daily date then follows the first-played date.
    static void saveNextDailyDate();  // trusted now + 12 hours
    static DateTime getNextDailyDate();
    static void saveFirstPlayedDate();  // trusted now
    static DateTime getFirstPlayedDate();
    static void saveV20FirstPlayedDate();  // trusted now
    static DateTime getV20FirstPlayedDate();
    static DateTime neverStoredDate() { return DateTime::fromCivil(1990, 1, 1); }

    // The trusted clock's local now (the device clock when no clock is bound).
    static DateTime trustedNow();
    // Date-time words of the unit "persistent" converted with the current zone.
    static void saveDateTime(const std::string& id, DateTime local);
    static std::optional<DateTime> loadDateTime(const std::string& id);
};

}  // namespace cc
