#pragma once
// What the whole game knows of a location besides its scenery: its level, its name, its price and
// income, and the rules that name everything else from those (the --level name, the race scene,
// the location page's buttons and handlers, the stored unlock). Every location's recipe
// (content/locations/) is one; the mode-select screen's offers are made from them.

#include <string>
#include <vector>

#include "core/game_enums.h"

namespace cc {

struct LocationEntry {
    Level level;         // its number, from 0; the first six have their names in Level
    const char* name;    // "city_night": meshes, materials, pictures; in upper case its --level name
    int price = 0;       // the cash that unlocks it; 0: open from the start
    // What its buttons, handlers and stored unlock are named after ("Rainy": locationRainyButton,
    // lvlRainyLock, buyLocationRainyPressed, LOCATION_RAINY); empty: its level number counted from 1
    // ("3": location3Button, lvl3Lock, "location3_Available").
    const char* nameSuffix = "";
    // Where its unlock is kept: the mirrored layer under this key, or (empty) the unit
    // "persistent" under "location<suffix>_Available".
    const char* mirroredUnlockKey = "";
    // Its name on the location card in English and Chinese ("HARBOUR,港口"), added to the
    // dictionary as "label_location_<name>"; empty: the dictionary has the entry already.
    const char* title = "";
    // The weather and the night, which the race scene's builder and, during the race, the cars,
    // the traffic and the sound follow: snow sprays from the wheels, rain (its sound, and its spray
    // and flares at high quality), a night of lit traffic, light pools and parked cars.
    bool snowOn = false, rainOn = false, isNight = false;
    float incomeFactor = 1;       // what a race there pays, times the base
    float offerIncomeFactor = 0;  // in place of incomeFactor while the income offer runs (0: none)
};

// The locations' entries, in Level order: content/locations/ hands its recipes over when the program
// starts and whenever its list changes (the version counts the changes).
void setLocationEntries(std::vector<const LocationEntry*> entries);
const std::vector<const LocationEntry*>& locationEntries();
int locationEntriesVersion();
// The entry of a level; null when no location has that level.
const LocationEntry* locationEntry(Level level);

// "CITY_NIGHT": the name in upper case.
std::string locationId(const LocationEntry& entry);
// "Rainy", or the level number counted from 1.
std::string locationNameSuffix(const LocationEntry& entry);
// "LOCATION_RAINY", "LOCATION_3": the purchase in progress, "LOCATION_" and the suffix in upper case.
std::string locationPurchaseTag(const LocationEntry& entry);
// The level's race scene, "lvl<number from 1>_yeni" ("lvl1_yeni" for a negative level).
std::string levelSceneName(Level level);

}  // namespace cc
