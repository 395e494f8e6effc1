#pragma once
// Every stored setting and progress item, one static getter and setter per item. Items live in
// the unit "persistent" (flushed on every write), in the mirrored layer (SecureSaveGameManager)
// or in the host's named-setting store (cash and car ownership, saved at once by every setter).
// A getter returns the stored value, or its default when nothing usable is stored.
//
// The app binds the stores at start-up (tests bind stores on a temporary directory); unbound,
// the units run in memory and the named settings read as their defaults.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/game_enums.h"

namespace cc {

class Host;
class PreferenceStore;
class SettingsStore;
class TrustedClock;

class SaveGameManager {
public:
    struct Binding {
        PreferenceStore* preferences = nullptr;
        SettingsStore* settings = nullptr;
        TrustedClock* clock = nullptr;
        const Host* host = nullptr;  // its screen height decides the graphics-quality default
    };
    // Binds the storage units and the mirrored layer to binding.preferences as well.
    static void bind(const Binding& binding);
    static void unbind() { bind({}); }
    static const Binding& binding() { return bound_; }

    static void saveMusicVolume(float volume);  // [0..1]
    static float getMusicVolume();
    static void saveSoundVolume(float volume);  // [0..1]
    static float getSoundVolume();
    static void savePlayedOnce(bool played);
    static bool getPlayedOnce();

    // Per-car items take the car's catalogue ID (1-39).
    static void saveSpeedLevelForCar(int carId, int level);
    static int getSpeedLevelForCar(int carId);
    static void saveHandlingLevelForCar(int carId, int level);
    static int getHandlingLevelForCar(int carId);
    static void saveBrakingLevelForCar(int carId, int level);
    static int getBrakingLevelForCar(int carId);
    static void saveCurColorNoForCar(int carId, int colorNo);
    static int getCurColorNoForCar(int carId);
    static void saveCurWheelNoForCar(int carId, int wheelNo);
    static int getCurWheelNoForCar(int carId);
    static void saveCurVinylNoForCar(int carId, int vinylNo);
    static int getCurVinylNoForCar(int carId);
    static void saveLastSelectedCarID(int carId);
    static int getLastSelectedCarID();
    static void saveColorAvailableForCar(int colorNo, int carId, bool available);
    static bool getColorAvailableForCar(int colorNo, int carId);
    static void saveVinylAvailableForCar(int vinylNo, int carId, bool available);
    static bool getVinylAvailableForCar(int vinylNo, int carId);
    static void saveWheelAvailableForCar(int wheelNo, int carId, bool available);
    static bool getWheelAvailableForCar(int wheelNo, int carId);

    // A location's unlock under key: in the mirrored layer when mirrored, else in the unit
    // "persistent" (the keys come from the location's entry, core/location_entry.h).
    static void saveLocationAvailable(const std::string& key, bool mirrored, bool available, bool writeToDisk);
    static bool getLocationAvailable(const std::string& key, bool mirrored);
    static void saveLocation3Available(bool available, bool writeToDisk);
    static bool getLocation3Available();
    static void saveLocation4Available(bool available, bool writeToDisk);
    static bool getLocation4Available();
    static void saveLocationRainyAvailable(bool available, bool writeToDisk);  // mirrored
    static bool getLocationRainyAvailable();
    static void saveLocationAutumnAvailable(bool available, bool writeToDisk);  // mirrored
    static bool getLocationAutumnAvailable();

    static void savePlayedTutorial(bool played);
    static bool getPlayedTutorial();
    static void savePlayedAutoAccTutorial(bool played);
    static bool getPlayedAutoAccTutorial();
    static void savePlayedSpeedTutorial(bool played);
    static bool getPlayedSpeedTutorial();

    // Named-setting store; saved at once whatever writeToDisk says.
    static void saveTotalMoney(int32_t money, bool writeToDisk);
    static int32_t getTotalMoney();
    // getTotalMoney() + moneyToAdd, held at the 32-bit limits. Main thread only.
    static void increaseTotalMoney(int64_t moneyToAdd);
    static void saveAvailableForCar(int carId, bool available, bool writeToDisk);
    static bool getAvailableForCar(int carId);
    // A bought car: the new cash total and the car's ownership reach the disk in one flush, so a
    // kill at any moment leaves both or neither. False when the disk refused the flush.
    static bool saveCarPurchase(int carId, int32_t newTotalMoney);

    static void saveBestSprintScoreNormal(float score);
    static float getBestSprintScoreNormal();
    static void saveBestExtremeScoreNormal(float score);
    static float getBestExtremeScoreNormal();
    static void saveBestTimeAttackScoreNormal(float score);
    static float getBestTimeAttackScoreNormal();
    static void saveBestPoliceChaseScore(float score);
    static float getBestPoliceChaseScore();

    // "TILT", "TOUCH" or "WHEEL"; "" when never saved (taken as "TILT").
    static void saveSteeringMode(std::string_view mode);
    static void saveSteeringMode(ControllerMode mode) { saveSteeringMode(steeringModeText(mode)); }
    static std::string getSteeringMode();
    // "AUTO" or "MANUAL"; "" when never saved (taken as "MANUAL").
    static void saveAccelerationMode(std::string_view mode);
    static void saveAccelerationMode(AccelerationMode mode) {
        saveAccelerationMode(accelerationModeText(mode));
    }
    static std::string getAccelerationMode();
    static std::string_view steeringModeText(ControllerMode mode);
    static ControllerMode controllerModeFromText(std::string_view text);  // "TOUCH", "WHEEL", else ANALOG
    static std::string_view accelerationModeText(AccelerationMode mode);
    static AccelerationMode accelerationModeFromText(std::string_view text);  // "" or "MANUAL", else AUTO

    static void saveLanguage(std::string_view lang);
    static std::string getLanguage();

    static void incrementTimesPlayed();
    static int getTimesPlayed();
    static void incrementTimesPlayedAfter_2_4();
    static int getTimesPlayedAfter_2_4();
    // Stores the current times-played count as the one at which the rating prompt was shown.
    static void saveTimesPlayedAtRateMe();
    static int getTimesPlayedAtRateMe();

    static void saveFacebookLiked(bool liked);
    static bool getFacebookLiked();
    static void saveInstagramFollowed(bool followed);
    static bool getInstagramFollowed();
    static void saveYoutubeSubscribed(bool followed);
    static bool getYoutubeSubscribed();
    // The diagnostic frame-rate label in the corner (settings page); false when never stored.
    static void saveShowFrameRate(bool shown);
    static bool getShowFrameRate();

    // Accelerometer x of the last tilt calibration, g; 0 when never calibrated or reset.
    static void saveCalibrationOffset(float offset);
    static float getCalibrationOffset();
    // Items nothing in the game writes: they read false.
    static bool getPlayedOnceMainMenu();
    static bool getWhatsNewShownOnce();
    static bool playedBefore16();

private:
    friend class SecureSaveGameManager;
    static Binding bound_;
};

// Binds the save data to stores for a scope (the app's run, a test).
class ScopedSaveGameBinding {
public:
    explicit ScopedSaveGameBinding(const SaveGameManager::Binding& b) { SaveGameManager::bind(b); }
    ~ScopedSaveGameBinding() { SaveGameManager::unbind(); }
    ScopedSaveGameBinding(const ScopedSaveGameBinding&) = delete;  // one binding, one unbind
    ScopedSaveGameBinding& operator=(const ScopedSaveGameBinding&) = delete;
};

}  // namespace cc
