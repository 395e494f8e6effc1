/*
 * Reads and writes the player's progress and settings as key-value items. Most go to the
 * persistent storage unit, while the cash total and the cars owned go straight to the bound
 * settings store. Location unlocks go to the unit or, when mirrored, to SaveHelper; the rainy and
 * autumn methods pass on to SecureSaveGameManager. bind() supplies the stores and has to run
 * before the first access. A save method and its getter share a literal key, so both must change
 * together, and a changed key no longer finds older values.
 */
#include "persistence/save_game_manager.h"

#include <limits>

#include "persistence/cash_arithmetic.h"
#include "persistence/fg_storage.h"
#include "persistence/save_helper.h"
#include "persistence/secure_save_game_manager.h"
#include "platform/store/settings_store.h"

namespace cc {

SaveGameManager::Binding SaveGameManager::bound_;

namespace {

// Fetched anew on each call: bind() destroys the units, so a kept reference would dangle.
StorageUnit& unit() { return fgStorage::persistent(); }

std::string carKey(int carId, std::string_view suffix) {
    std::string k = "car" + std::to_string(carId);
    k += suffix;
    return k;
}

std::string colorKey(int colorNo, int carId) {
    // Colours 3 to 6 carry an extra "_Available": for car 1, colour 2 is "car1_color2" and colour
    // 3 is "car1_color3_Available". Stored purchases are found only under these exact forms.
    if (colorNo >= 3 && colorNo <= 6) return carKey(carId, "_color" + std::to_string(colorNo) + "_Available");
    return carKey(carId, "_color" + std::to_string(colorNo));
}

std::string wheelKey(int wheelNo, int carId) {
    // Wheels take the longer form from 4 to 7, one higher than colours, so wheel 3 of car 1 is
    // "car1_wheel3" and wheel 4 is "car1_wheel4_Available".
    if (wheelNo >= 4 && wheelNo <= 7) return carKey(carId, "_wheel" + std::to_string(wheelNo) + "_Available");
    return carKey(carId, "_wheel" + std::to_string(wheelNo));
}

void increment(const std::string& id) {
    const int32_t n = unit().GetInt(id);
    // A full counter stays at 2147483647, since adding 1 would overflow a signed integer.
    unit().Set(id, n == std::numeric_limits<int32_t>::max() ? n : n + 1, true);
}

}  // namespace

// The copy in bound_ serves the cash and car methods and SaveBatch. fgStorage drops its units
// here, so the next read loads from the new store.
void SaveGameManager::bind(const Binding& binding) {
    bound_ = binding;
    fgStorage::bind(binding.preferences);
    SaveHelper::bind(binding.preferences);
}

void SaveGameManager::saveMusicVolume(float volume) { unit().Set("musicVolume", volume, true); }
float SaveGameManager::getMusicVolume() { return unit().GetFloat("musicVolume"); }
void SaveGameManager::saveSoundVolume(float volume) { unit().Set("soundVolume", volume, true); }
float SaveGameManager::getSoundVolume() { return unit().GetFloat("soundVolume"); }
// Start-up takes this flag as the sign of an earlier launch; once it is true, SaveDataStartup
// skips its install markers and audio set-up.
void SaveGameManager::savePlayedOnce(bool played) { unit().Set("playedOnce", played, true); }
bool SaveGameManager::getPlayedOnce() { return unit().GetBool("playedOnce"); }

void SaveGameManager::saveSpeedLevelForCar(int carId, int level) {
    unit().Set(carKey(carId, "_SpeedLevel"), level, true);
}
int SaveGameManager::getSpeedLevelForCar(int carId) { return unit().GetInt(carKey(carId, "_SpeedLevel")); }
void SaveGameManager::saveHandlingLevelForCar(int carId, int level) {
    unit().Set(carKey(carId, "_HandlingLevel"), level, true);
}
int SaveGameManager::getHandlingLevelForCar(int carId) {
    return unit().GetInt(carKey(carId, "_HandlingLevel"));
}
void SaveGameManager::saveBrakingLevelForCar(int carId, int level) {
    unit().Set(carKey(carId, "_BrakingLevel"), level, true);
}
int SaveGameManager::getBrakingLevelForCar(int carId) {
    return unit().GetInt(carKey(carId, "_BrakingLevel"));
}
void SaveGameManager::saveCurColorNoForCar(int carId, int colorNo) {
    unit().Set(carKey(carId, "_CurColorNo"), colorNo, true);
}
int SaveGameManager::getCurColorNoForCar(int carId) { return unit().GetInt(carKey(carId, "_CurColorNo")); }
void SaveGameManager::saveCurWheelNoForCar(int carId, int wheelNo) {
    unit().Set(carKey(carId, "_CurWheelNo"), wheelNo, true);
}
int SaveGameManager::getCurWheelNoForCar(int carId) { return unit().GetInt(carKey(carId, "_CurWheelNo")); }
void SaveGameManager::saveCurVinylNoForCar(int carId, int vinylNo) {
    unit().Set(carKey(carId, "_CurVinylNo"), vinylNo, true);
}
int SaveGameManager::getCurVinylNoForCar(int carId) { return unit().GetInt(carKey(carId, "_CurVinylNo")); }
void SaveGameManager::saveLastSelectedCarID(int carId) { unit().Set("lastSelectedCarID", carId, true); }
int SaveGameManager::getLastSelectedCarID() { return unit().GetInt("lastSelectedCarID"); }

// The item number comes first and the car second, the reverse of the level methods above; both are
// int, so swapped arguments compile and address another item.
void SaveGameManager::saveColorAvailableForCar(int colorNo, int carId, bool available) {
    unit().Set(colorKey(colorNo, carId), available, true);
}
bool SaveGameManager::getColorAvailableForCar(int colorNo, int carId) {
    return unit().GetBool(colorKey(colorNo, carId));
}
void SaveGameManager::saveVinylAvailableForCar(int vinylNo, int carId, bool available) {
    unit().Set(carKey(carId, "_vinyl" + std::to_string(vinylNo)), available, true);
}
bool SaveGameManager::getVinylAvailableForCar(int vinylNo, int carId) {
    return unit().GetBool(carKey(carId, "_vinyl" + std::to_string(vinylNo)));
}
void SaveGameManager::saveWheelAvailableForCar(int wheelNo, int carId, bool available) {
    unit().Set(wheelKey(wheelNo, carId), available, true);
}
bool SaveGameManager::getWheelAvailableForCar(int wheelNo, int carId) {
    return unit().GetBool(wheelKey(wheelNo, carId));
}

// The mirrored flag picks the layer, SaveHelper or the storage unit. Save and read must pass the
// same flag for a key, as LocationOffer does by keeping the flag beside the key; otherwise the
// read asks the other layer.
void SaveGameManager::saveLocationAvailable(const std::string& key, bool mirrored, bool available, bool writeToDisk) {
    if (mirrored)
        SaveHelper::SaveBool(key, available);
    else
        unit().Set(key, available, true);
    // The write to disk is asked of SaveHelper for an unmirrored key as well.
    if (writeToDisk) SaveHelper::WriteToDisc();
}
bool SaveGameManager::getLocationAvailable(const std::string& key, bool mirrored) {
    return mirrored ? SaveHelper::LoadBool(key, false) : unit().GetBool(key);
}
void SaveGameManager::saveLocation3Available(bool available, bool writeToDisk) {
    saveLocationAvailable("location3_Available", false, available, writeToDisk);
}
bool SaveGameManager::getLocation3Available() { return getLocationAvailable("location3_Available", false); }
// Has to match the key the location's offer builds, since start-up's bonus check reads the unlock
// here while the shop saves it through the offer.
void SaveGameManager::saveLocation4Available(bool available, bool writeToDisk) {
    saveLocationAvailable("location4_Available", false, available, writeToDisk);
}
bool SaveGameManager::getLocation4Available() { return getLocationAvailable("location4_Available", false); }
void SaveGameManager::saveLocationRainyAvailable(bool available, bool writeToDisk) {
    SecureSaveGameManager::saveLocationRainyAvailable(available, writeToDisk);
}
bool SaveGameManager::getLocationRainyAvailable() {
    return SecureSaveGameManager::getLocationRainyAvailable();
}
void SaveGameManager::saveLocationAutumnAvailable(bool available, bool writeToDisk) {
    SecureSaveGameManager::saveLocationAutumnAvailable(available, writeToDisk);
}
bool SaveGameManager::getLocationAutumnAvailable() {
    return SecureSaveGameManager::getLocationAutumnAvailable();
}

void SaveGameManager::savePlayedTutorial(bool played) { unit().Set("playedTutorial", played, true); }
bool SaveGameManager::getPlayedTutorial() { return unit().GetBool("playedTutorial"); }
void SaveGameManager::savePlayedAutoAccTutorial(bool played) {
    unit().Set("playedAutoAccTutorial", played, true);
}
bool SaveGameManager::getPlayedAutoAccTutorial() { return unit().GetBool("playedAutoAccTutorial"); }
void SaveGameManager::savePlayedSpeedTutorial(bool played) {
    unit().Set("playedSpeedTutorial", played, true);
}
bool SaveGameManager::getPlayedSpeedTutorial() { return unit().GetBool("playedSpeedTutorial"); }

// Cash goes to the settings store, not the storage unit, and Save() follows on each call whatever
// the flag says. Without a settings store the amount is dropped.
void SaveGameManager::saveTotalMoney(int32_t money, bool /*writeToDisk*/) {
    if (!bound_.settings) return;
    bound_.settings->SetInt("totalMoney", money);
    bound_.settings->Save();
}
// Reads 0 both when no total is stored and when no settings store is bound.
int32_t SaveGameManager::getTotalMoney() {
    return bound_.settings ? bound_.settings->GetInt("totalMoney", 0) : 0;
}
// A negative amount takes cash away. The sum is held at the int32 limits and not at zero: 100 and
// -150 store -50, while 2147483647 and 1 stay at 2147483647.
void SaveGameManager::increaseTotalMoney(int64_t moneyToAdd) {
    saveTotalMoney(addCashSaturating(getTotalMoney(), moneyToAdd), false);
}
void SaveGameManager::saveAvailableForCar(int carId, bool available, bool /*writeToDisk*/) {
    if (!bound_.settings) return;
    bound_.settings->SetBool(carKey(carId, "_Available"), available);
    bound_.settings->Save();
}
// newTotalMoney is the total left after paying, not the price. Cash and ownership are both set
// before the one Save(), whose result tells the caller whether the purchase was stored; false also
// means that no settings store is bound.
bool SaveGameManager::saveCarPurchase(int carId, int32_t newTotalMoney) {
    if (!bound_.settings) return false;
    bound_.settings->SetInt("totalMoney", newTotalMoney);
    bound_.settings->SetBool(carKey(carId, "_Available"), true);
    return bound_.settings->Save();
}
bool SaveGameManager::getAvailableForCar(int carId) {
    return bound_.settings ? bound_.settings->GetBool(carKey(carId, "_Available"), false) : false;
}

// Stores the score as given, without comparing it with the stored one; the caller decides whether
// it is a best. The other score methods work the same way.
void SaveGameManager::saveBestSprintScoreNormal(float score) {
    unit().Set("bestSprintScoreNormal", score, true);
}
float SaveGameManager::getBestSprintScoreNormal() { return unit().GetFloat("bestSprintScoreNormal"); }
void SaveGameManager::saveBestExtremeScoreNormal(float score) {
    unit().Set("bestExtremeScoreNormal", score, true);
}
float SaveGameManager::getBestExtremeScoreNormal() { return unit().GetFloat("bestExtremeScoreNormal"); }
void SaveGameManager::saveBestTimeAttackScoreNormal(float score) {
    unit().Set("bestTimeAttackScoreNormal", score, true);
}
float SaveGameManager::getBestTimeAttackScoreNormal() { return unit().GetFloat("bestTimeAttackScoreNormal"); }
void SaveGameManager::saveBestPoliceChaseScore(float score) {
    unit().Set("bestPoliceChaseScore", score, true);
}
float SaveGameManager::getBestPoliceChaseScore() { return unit().GetFloat("bestPoliceChaseScore"); }

void SaveGameManager::saveSteeringMode(std::string_view mode) { unit().Set("steeringMode", mode, true); }
std::string SaveGameManager::getSteeringMode() { return unit().GetString("steeringMode"); }
void SaveGameManager::saveAccelerationMode(std::string_view mode) {
    unit().Set("accelerationMode", mode, true);
}
std::string SaveGameManager::getAccelerationMode() { return unit().GetString("accelerationMode"); }

// DIGITAL is stored as "TOUCH" and ANALOG as "TILT". A value outside the three also becomes
// "TILT", so controllerModeFromText() can read back whatever is returned here.
std::string_view SaveGameManager::steeringModeText(ControllerMode mode) {
    switch (mode) {
        case ControllerMode::DIGITAL:
            return "TOUCH";
        case ControllerMode::WHEEL:
            return "WHEEL";
        case ControllerMode::ANALOG:
            break;
    }
    return "TILT";
}

// The match is exact and case-sensitive; empty or unknown text falls back to ANALOG, the mode
// written as "TILT".
ControllerMode SaveGameManager::controllerModeFromText(std::string_view text) {
    if (text == "TOUCH") return ControllerMode::DIGITAL;
    if (text == "WHEEL") return ControllerMode::WHEEL;
    return ControllerMode::ANALOG;
}

std::string_view SaveGameManager::accelerationModeText(AccelerationMode mode) {
    return mode == AccelerationMode::AUTO ? "AUTO" : "MANUAL";
}

// Empty text counts as MANUAL, but other unknown text gives AUTO: "manual" in small letters reads
// as AUTO.
AccelerationMode SaveGameManager::accelerationModeFromText(std::string_view text) {
    return text.empty() || text == "MANUAL" ? AccelerationMode::MANUAL : AccelerationMode::AUTO;
}

void SaveGameManager::saveLanguage(std::string_view lang) { unit().Set("language", lang, true); }
std::string SaveGameManager::getLanguage() { return unit().GetString("language"); }

// Counts through increment(), so it stops at the int32 maximum. Existing counts are found by the
// key's exact text, which must stay as it is.
void SaveGameManager::incrementTimesPlayed() { increment("mdf64lx20dg"); }
int SaveGameManager::getTimesPlayed() { return unit().GetInt("mdf64lx20dg"); }
void SaveGameManager::incrementTimesPlayedAfter_2_4() { increment("mdsdg42dg51"); }
int SaveGameManager::getTimesPlayedAfter_2_4() { return unit().GetInt("mdsdg42dg51"); }
// Copies the current play count, so subtracting it from a later getTimesPlayed() gives the plays
// since this call.
void SaveGameManager::saveTimesPlayedAtRateMe() { unit().Set("12rr4za5wk4", getTimesPlayed(), true); }
int SaveGameManager::getTimesPlayedAtRateMe() { return unit().GetInt("12rr4za5wk4"); }

void SaveGameManager::saveFacebookLiked(bool liked) { unit().Set("74gf6hsh3d1", liked, true); }
bool SaveGameManager::getFacebookLiked() { return unit().GetBool("74gf6hsh3d1"); }
void SaveGameManager::saveInstagramFollowed(bool followed) { unit().Set("ddr6hnb75p", followed, true); }
bool SaveGameManager::getInstagramFollowed() { return unit().GetBool("ddr6hnb75p"); }
void SaveGameManager::saveYoutubeSubscribed(bool followed) { unit().Set("xbvssdf422", followed, true); }
bool SaveGameManager::getYoutubeSubscribed() { return unit().GetBool("xbvssdf422"); }
void SaveGameManager::saveShowFrameRate(bool shown) { unit().Set("showFrameRate", shown, true); }
bool SaveGameManager::getShowFrameRate() { return unit().GetBool("showFrameRate"); }

void SaveGameManager::saveCalibrationOffset(float offset) { unit().Set("uu345sdfvdf", offset, true); }
float SaveGameManager::getCalibrationOffset() { return unit().GetFloat("uu345sdfvdf"); }
bool SaveGameManager::getPlayedOnceMainMenu() { return unit().GetBool("playedOnceMainMenu"); }
bool SaveGameManager::getWhatsNewShownOnce() { return unit().GetBool("whatsNewShownOnce"); }
// Either flag alone is enough; the second is read only when the first is false.
bool SaveGameManager::playedBefore16() { return getWhatsNewShownOnce() || getPlayedOnceMainMenu(); }

}  // namespace cc
