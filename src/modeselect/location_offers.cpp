#include "modeselect/location_offers.h"

#include "persistence/save_game_manager.h"

namespace cc {

namespace {

bool alwaysOpen() { return true; }

}  // namespace

const std::array<LocationOffer, kLocationCount>& locationOffers() {
    using M = ModeObj;
    static const std::array<LocationOffer, kLocationCount> offers{{
        {Level::SUBURB, "label_location_suburb", M::location1Button, "location1Pressed", 0, "", M::Count, M::Count, "",
         alwaysOpen, nullptr, M::Count},
        {Level::DESERT, "label_location_desert", M::location2Button, "location2Pressed", 0, "", M::Count, M::Count, "",
         alwaysOpen, nullptr, M::Count},
        {Level::SNOW, "label_location_snow", M::location3Button, "location3Pressed", LOCATION_3_COST, "LOCATION_3",
         M::lvl3Lock, M::buyLocation3Button, "buyLocation3Pressed", SaveGameManager::getLocation3Available,
         SaveGameManager::saveLocation3Available, M::sprite_plus_10},
        {Level::CITY_NIGHT, "label_location_city_night", M::location4Button, "location4Pressed", LOCATION_4_COST,
         "LOCATION_4", M::lvl4Lock, M::buyLocation4Button, "buyLocation4Pressed", SaveGameManager::getLocation4Available,
         SaveGameManager::saveLocation4Available, M::sprite_plus_40},
        {Level::RAINY, "label_location_rainy", M::locationRainyButton, "locationRainyPressed", LOCATION_RAINY_COST,
         "LOCATION_RAINY", M::lvlRainyLock, M::buyLocationRainyButton, "buyLocationRainyPressed",
         SaveGameManager::getLocationRainyAvailable, SaveGameManager::saveLocationRainyAvailable, M::sprite_plus_20},
        {Level::AUTUMN, "label_location_autumn", M::locationAutumnButton, "locationAutumnPressed", LOCATION_AUTUMN_COST,
         "LOCATION_AUTUMN", M::lvlAutumnLock, M::buyLocationAutumnButton, "buyLocationAutumnPressed",
         SaveGameManager::getLocationAutumnAvailable, SaveGameManager::saveLocationAutumnAvailable, M::Count},
    }};
    return offers;
}

const LocationOffer* offerForLevel(Level level) {
    for (const LocationOffer& o : locationOffers())
        if (o.level == level) return &o;
    return nullptr;
}

const LocationOffer* offerForTag(std::string_view tag) {
    if (tag.empty()) return nullptr;
    for (const LocationOffer& o : locationOffers())
        if (tag == o.tag) return &o;
    return nullptr;
}

}  // namespace cc
