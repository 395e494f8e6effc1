/*
 * Builds one offer per location entry, with names, price and badges derived from the entry, and
 * caches the list. The cache is remade when locationEntriesVersion() changes, which is checked on
 * each access to the list. The lookups scan it and return pointers into it, so a pointer kept
 * across a change of the entries is left dangling. Stored unlocks go through SaveGameManager under
 * the key worked out here.
 */
#include "modeselect/location_offers.h"

#include <cmath>
#include <cstdio>

#include "persistence/save_game_manager.h"

namespace cc {

namespace {

LocationOffer offerOf(const LocationEntry& e) {
    const std::string n = locationNameSuffix(e);
    LocationOffer o;
    o.entry = &e;
    o.level = e.level;
    o.price = e.price > 0 ? e.price : 0;
    o.id = locationId(e);
    o.nameKey = "label_location_" + std::string(e.name ? e.name : "");
    o.button = "location" + n + "Button";
    o.pressHandler = "location" + n + "Pressed";
    if (o.bought()) {
        o.tag = locationPurchaseTag(e);
        o.lock = "lvl" + n + "Lock";
        o.buyButton = "buyLocation" + n + "Button";
        o.buyHandler = "buyLocation" + n + "Pressed";
        o.mirroredUnlock = e.mirroredUnlockKey && *e.mirroredUnlockKey;
        // An entry with its own mirrored key is stored under that key; otherwise the suffix "4"
        // gives "location4_Available".
        o.unlockKey = o.mirroredUnlock ? e.mirroredUnlockKey : "location" + n + "_Available";
    }
    // Rounding matters: 1.4 held as a float can give slightly less than 40, and cutting it off
    // would name a badge for 39. A factor of 1 or less gets no badge.
    const long percent = std::lround((e.incomeFactor - 1) * 100);
    if (percent > 0) {
        o.badge = "sprite_plus_" + std::to_string(percent);
        o.badgeText = "+" + std::to_string(percent) + "%";
    }
    if (e.offerIncomeFactor > 0) {
        char times[16];
        // %g drops trailing zeros, so 2.0 gives "sprite_2x" and "2X", and 1.5 gives "sprite_1.5x".
        std::snprintf(times, sizeof times, "%g", double(e.offerIncomeFactor));
        o.offerBadge = std::string("sprite_") + times + "x";
        o.offerBadgeText = std::string(times) + "X";
    }
    return o;
}

const std::vector<LocationOffer>& offers() {
    static std::vector<LocationOffer> all;
    static int made = -1;
    if (made != locationEntriesVersion()) {
        made = locationEntriesVersion();
        all.clear();
        for (const LocationEntry* e : locationEntries())
            if (e) all.push_back(offerOf(*e));
    }
    return all;
}

}  // namespace

bool LocationOffer::available() const {
    return !bought() || SaveGameManager::getLocationAvailable(unlockKey, mirroredUnlock);
}

void LocationOffer::saveAvailable(bool available, bool writeToDisk) const {
    if (bought()) SaveGameManager::saveLocationAvailable(unlockKey, mirroredUnlock, available, writeToDisk);
}

float LocationOffer::incomeFactor(bool offerRuns) const {
    return offerRuns && entry->offerIncomeFactor > 0 ? entry->offerIncomeFactor : entry->incomeFactor;
}

const std::vector<LocationOffer>& locationOffers() { return offers(); }

const LocationOffer* offerForLevel(Level level) {
    for (const LocationOffer& o : offers())
        if (o.level == level) return &o;
    return nullptr;
}

const LocationOffer* offerForTag(std::string_view tag) {
    // Free locations have an empty tag, so an empty search would otherwise return the first of
    // them.
    if (tag.empty()) return nullptr;
    for (const LocationOffer& o : offers())
        if (tag == o.tag) return &o;
    return nullptr;
}

const LocationOffer* offerForId(std::string_view id) {
    for (const LocationOffer& o : offers())
        if (id == o.id) return &o;
    return nullptr;
}

}  // namespace cc
