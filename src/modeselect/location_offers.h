#pragma once
// The locations as the game offers them: one offer per location entry (its recipe in
// content/locations/ hands the entries over), with everything named from the entry's rules: its
// --level name, its card's button and handler, the lock overlay, buy button and handler of the
// ones that are bought, the purchase tag, the stored unlock and the income badges. Nothing here
// names a location; a new location is a new recipe file.

#include <string>
#include <string_view>
#include <vector>

#include "core/location_entry.h"

namespace cc {

// The prices of the four locations sold from the start, which their recipes charge; a new location
// states its own price in its recipe.
inline constexpr int LOCATION_3_COST = 15000;      // SNOW
inline constexpr int LOCATION_4_COST = 50000;      // CITY_NIGHT
inline constexpr int LOCATION_RAINY_COST = 30000;  // RAINY
inline constexpr int LOCATION_AUTUMN_COST = 7500;  // AUTUMN

struct LocationOffer {
    const LocationEntry* entry = nullptr;
    Level level = Level::SUBURB;
    int price = 0;               // 0: open from the start
    std::string id;              // "CITY_NIGHT": --level, the run summary
    std::string nameKey;         // dictionary key of its name on the card ("label_location_city_night")
    std::string button;          // its card ("location4Button")
    std::string pressHandler;    // the card's handler ("location4Pressed")
    // Bought locations only (price > 0); the free ones leave these empty.
    std::string tag;             // curBuyingLocation while its confirmation is open ("LOCATION_4")
    std::string lock;            // the lock overlay over the card ("lvl4Lock")
    std::string buyButton;       // the overlay's buy button ("buyLocation4Button")
    std::string buyHandler;      // its handler ("buyLocation4Pressed")
    std::string unlockKey;       // "location4_Available", or the mirrored layer's key
    bool mirroredUnlock = false;
    // Income badges on the card (empty: none): its own ("sprite_plus_40", "+40%"), and the one
    // that takes its place while the income offer runs ("sprite_2x", "2X").
    std::string badge, badgeText, offerBadge, offerBadgeText;

    bool bought() const { return price > 0; }
    // The stored unlock (always true for a free location).
    bool available() const;
    void saveAvailable(bool available, bool writeToDisk) const;
    // What a race there pays, times the base.
    float incomeFactor(bool offerRuns) const;
};

// One per location entry (core/location_entry.h), in Level order; made again when the entries change.
const std::vector<LocationOffer>& locationOffers();
// The offer of a level, purchase tag or --level name; null when none matches.
const LocationOffer* offerForLevel(Level level);
const LocationOffer* offerForTag(std::string_view tag);
const LocationOffer* offerForId(std::string_view id);

}  // namespace cc
