#pragma once
// The six locations as the mode-select screen offers them: one row each with its button, its price
// and stored unlock (the four that are bought), its lock overlay and the income badge it carries.
// A new location is one more row here (and its recipe in content/locations/).

#include <array>
#include <string_view>

#include "core/game_enums.h"
#include "modeselect/game_mode_object_names.h"

namespace cc {

// Prices of the locations that are bought (the free ones cost 0).
inline constexpr int LOCATION_3_COST = 15000;      // SNOW
inline constexpr int LOCATION_4_COST = 50000;      // CITY_NIGHT
inline constexpr int LOCATION_RAINY_COST = 30000;  // RAINY
inline constexpr int LOCATION_AUTUMN_COST = 7500;  // AUTUMN

struct LocationOffer {
    Level level;
    const char* nameKey;        // dictionary key of its name on the button
    ModeObj button;             // the location's button
    const char* pressHandler;   // the button's handler ("location3Pressed")
    // Bought locations only (price > 0); the free ones leave these empty.
    int price;
    const char* tag;            // curBuyingLocation while its confirmation is open ("LOCATION_3")
    ModeObj lock;               // the lock overlay over the button
    ModeObj buyButton;          // the overlay's buy button
    const char* buyHandler;     // its handler ("buyLocation3Pressed")
    bool (*available)();        // the stored unlock
    void (*saveAvailable)(bool available, bool writeToDisk);
    ModeObj badge;              // the income badge on the button (ModeObj::Count: none)
};

inline constexpr size_t kLocationCount = 6;

// In Level order.
const std::array<LocationOffer, kLocationCount>& locationOffers();
// The row of a level, or of a purchase tag; null when none matches.
const LocationOffer* offerForLevel(Level level);
const LocationOffer* offerForTag(std::string_view tag);

}  // namespace cc
