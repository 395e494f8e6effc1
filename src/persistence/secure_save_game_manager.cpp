/*
 * Stores option switches, unlocks, colour positions and dates under fixed key strings. The
 * switches, unlocks and colours pass through SaveHelper, whose default argument decides what a
 * missing or mismatched entry reads as. Dates take another path: saveDateTime turns a local time
 * into a word for the persistent unit, and loadDateTime turns it back. The clock and host are
 * looked up in SaveGameManager's binding on each call, with the system time and a default screen
 * size standing in when they are absent.
 */
#include "persistence/secure_save_game_manager.h"

#include "persistence/date_time_word.h"
#include "persistence/fg_storage.h"
#include "persistence/save_game_manager.h"
#include "persistence/save_helper.h"
#include "persistence/value_text.h"
#include "platform/engine/host.h"
#include "platform/store/time_source.h"
#include "platform/store/trusted_clock.h"

namespace cc {

namespace {

// These strings are the storage keys themselves. Changing one makes dates already saved under it
// unreachable, and the getter then falls back as if nothing had been stored.
constexpr const char* kNextDailyDate = "vvt5rysdsa67";
constexpr const char* kFirstPlayedDate = "azabb4344761";
constexpr const char* kV20FirstPlayedDate = "abcdejhh9874";

const SystemTimeSource& systemTime() {
    static const SystemTimeSource source;
    return source;
}

// Null when no clock is bound; callers must then use systemTime(). The binding is read anew each
// time, so a later bind or unbind takes effect at once.
TrustedClock* boundClock() { return SaveGameManager::binding().clock; }

}  // namespace

// The key literal is repeated in the getter, and the two must stay identical or the unlock will
// read as false.
void SecureSaveGameManager::saveLocationRainyAvailable(bool available, bool writeToDisk) {
    SaveHelper::SaveBool("ab5763f02xq9", available);
    if (writeToDisk) SaveHelper::WriteToDisc();
}
bool SecureSaveGameManager::getLocationRainyAvailable() {
    return SaveHelper::LoadBool("ab5763f02xq9", false);
}
void SecureSaveGameManager::saveLocationAutumnAvailable(bool available, bool writeToDisk) {
    SaveHelper::SaveBool("ab57bnbn5511", available);
    if (writeToDisk) SaveHelper::WriteToDisc();
}
bool SecureSaveGameManager::getLocationAutumnAvailable() {
    return SaveHelper::LoadBool("ab57bnbn5511", false);
}

void SecureSaveGameManager::saveAuthenticatedToGoogleOnce(bool authenticated) {
    SaveHelper::SaveBool("1133dfvy6dzx", authenticated);
}
bool SecureSaveGameManager::getAuthenticatedToGoogleOnce() {
    return SaveHelper::LoadBool("1133dfvy6dzx", true);
}

void SecureSaveGameManager::saveGoogleGFXQuality(GfxQuality quality) {
    SaveHelper::SaveInt("aavve3vvh3hn", int32_t(quality));
}
GfxQuality SecureSaveGameManager::getGoogleGFXQuality() {
    const Host* host = SaveGameManager::binding().host;
    // Without a host, the height comes from a default-constructed ScreenInfo, so the fallback can
    // still be computed.
    const int height = host ? host->screen().height : ScreenInfo{}.height;
    // A height of 720 gives HIGH and 719 gives LOW. The fallback is worked out on every call and
    // never saved, so a player without a stored choice follows the current screen.
    const GfxQuality fallback = height > 719 ? GfxQuality::HIGH : GfxQuality::LOW;
    const int32_t stored = SaveHelper::LoadInt("aavve3vvh3hn", int32_t(fallback));
    // Only the two quality values mean anything; another number reads as the default.
    return stored == int32_t(GfxQuality::LOW) || stored == int32_t(GfxQuality::HIGH) ? GfxQuality(stored)
                                                                                     : fallback;
}

void SecureSaveGameManager::saveRatedApp(int rate) { SaveHelper::SaveInt("g56hh3djsvb1", rate); }
int SecureSaveGameManager::getRatedApp() { return SaveHelper::LoadInt("g56hh3djsvb1", 0); }
// The default is true, so the horn is on both for a player who never touched the switch and when
// the two stored copies disagree.
void SecureSaveGameManager::saveHornEnabled(bool enabled) { SaveHelper::SaveBool("aa345dfbs47w", enabled); }
bool SecureSaveGameManager::getHornEnabled() { return SaveHelper::LoadBool("aa345dfbs47w", true); }
void SecureSaveGameManager::saveSelektorEnabled(bool enabled) {
    SaveHelper::SaveBool("bb345dfbs47w", enabled);
}
bool SecureSaveGameManager::getSelektorEnabled() { return SaveHelper::LoadBool("bb345dfbs47w", true); }
void SecureSaveGameManager::saveLeftHandTrafficEnabled(bool enabled) {
    SaveHelper::SaveBool("645766g4gh34", enabled);
}
bool SecureSaveGameManager::getLeftHandTrafficEnabled() {
    return SaveHelper::LoadBool("645766g4gh34", false);
}
void SecureSaveGameManager::saveTrafficDensity(float density) {
    SaveHelper::SaveFloat("cccggfdta123", density);
}
float SecureSaveGameManager::getTrafficDensity() { return SaveHelper::LoadFloat("cccggfdta123", 0.3f); }
void SecureSaveGameManager::saveInstalledAfter19(bool has) { SaveHelper::SaveBool("hj555dfgz098", has); }
bool SecureSaveGameManager::getInstalledAfter19() { return SaveHelper::LoadBool("hj555dfgz098", false); }
void SecureSaveGameManager::saveInstalledAfter20(bool has) { SaveHelper::SaveBool("hj66634fdgvd", has); }
void SecureSaveGameManager::saveInstalledAfter222(bool has) { SaveHelper::SaveBool("hj98756fdgvd", has); }
void SecureSaveGameManager::saveCityHas2X(bool has) { SaveHelper::SaveBool("83ffdbcsss2q", has); }
bool SecureSaveGameManager::getCityHas2X() { return SaveHelper::LoadBool("83ffdbcsss2q", true); }

// The ID comes first and the suffix names the axis: car 12 uses "12thumbx" and "12thumby". The
// suffix starts with a letter, so different IDs cannot produce the same key.
std::string SecureSaveGameManager::customColorKeyX(int carID) { return std::to_string(carID) + "thumbx"; }
std::string SecureSaveGameManager::customColorKeyY(int carID) { return std::to_string(carID) + "thumby"; }

void SecureSaveGameManager::saveCarCustomColor(int carID, const Vec3& thumPos) {
    SaveHelper::SaveFloat(customColorKeyX(carID), thumPos.x);
    SaveHelper::SaveFloat(customColorKeyY(carID), thumPos.y);
}

// x and y are separate entries that fall back independently, so one may be a stored value while
// the other is the default.
Vec3 SecureSaveGameManager::getCarCustomColor(int carID) {
    return {SaveHelper::LoadFloat(customColorKeyX(carID), kDefaultThumbX),
            SaveHelper::LoadFloat(customColorKeyY(carID), kDefaultThumbY), 0.0f};
}

// Exact float comparison works for a car with nothing stored because getCarCustomColor returns
// these same constants. A difference on either axis is enough, and z is ignored.
bool SecureSaveGameManager::isCustomColor(const Vec3& thumbPos) {
    return thumbPos.x != kDefaultThumbX || thumbPos.y != kDefaultThumbY;
}

DateTime SecureSaveGameManager::trustedNow() {
    if (TrustedClock* clock = boundClock()) return clock->now();
    // One UTC reading serves for both the time and its offset, so they belong to the same instant.
    // At 10:00 UTC with an offset of two hours the result is 12:00.
    const int64_t utc = systemTime().utcNowTicks();
    return DateTime{utc}.addTicks(systemTime().utcOffsetTicks(utc));
}

void SecureSaveGameManager::saveDateTime(const std::string& id, DateTime local) {
    TrustedClock* clock = boundClock();
    // The offset is the one in force at the time of the call, even when local lies in the future,
    // as it does for the next daily date.
    const int64_t offset =
        clock ? clock->currentUtcOffsetTicks() : systemTime().utcOffsetTicks(systemTime().utcNowTicks());
    fgStorage::persistent().Set(id, ValueText::fromInt64(DateTimeWord::fromLocal(local, offset)), true);
}

std::optional<DateTime> SecureSaveGameManager::loadDateTime(const std::string& id) {
    const std::string text = fgStorage::persistent().GetString(id);
    // Empty and unparsable text both give nullopt, leaving each getter to choose its own fallback.
    if (text.empty()) return std::nullopt;
    const auto word = ValueText::toInt64(text);
    if (!word) return std::nullopt;
    TrustedClock* clock = boundClock();
    // The offset is requested for the UTC instant passed to the callback, not for the present
    // moment. The lambda captures the clock pointer by value and falls back to the system time
    // source when it is null.
    return DateTimeWord::toLocal(*word, [clock](int64_t utc) {
        return clock ? clock->utcOffsetTicksAt(utc) : systemTime().utcOffsetTicks(utc);
    });
}

// Counted from the moment of the call, not from the previous date: a call at 20:00 stores 08:00
// the next day.
void SecureSaveGameManager::saveNextDailyDate() { saveDateTime(kNextDailyDate, trustedNow().addHours(12)); }

DateTime SecureSaveGameManager::getNextDailyDate() {
    if (auto d = loadDateTime(kNextDailyDate)) return *d;
    const DateTime first = getFirstPlayedDate();
    // Reached only when no next date can be read. With a first-played time of 10:00 this gives
    // 10:30 if the installed-after-19 flag is set, else 10:00. If the first-played date is missing
    // too, the result is 1990-01-01 at 00:30 or 00:00.
    return getInstalledAfter19() ? first.addMinutes(30) : first;
}

void SecureSaveGameManager::saveFirstPlayedDate() { saveDateTime(kFirstPlayedDate, trustedNow()); }
DateTime SecureSaveGameManager::getFirstPlayedDate() {
    return loadDateTime(kFirstPlayedDate).value_or(neverStoredDate());
}
void SecureSaveGameManager::saveV20FirstPlayedDate() { saveDateTime(kV20FirstPlayedDate, trustedNow()); }
DateTime SecureSaveGameManager::getV20FirstPlayedDate() {
    return loadDateTime(kV20FirstPlayedDate).value_or(neverStoredDate());
}

}  // namespace cc
