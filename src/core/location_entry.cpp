#include "core/location_entry.h"

namespace cc {

namespace {

std::string upperCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

}  // namespace

std::string locationId(const LocationEntry& entry) { return upperCase(entry.name ? entry.name : ""); }

std::string locationNameSuffix(const LocationEntry& entry) {
    if (entry.nameSuffix && *entry.nameSuffix) return entry.nameSuffix;
    return std::to_string(int(entry.level) + 1);
}

std::string locationPurchaseTag(const LocationEntry& entry) { return "LOCATION_" + upperCase(locationNameSuffix(entry)); }

std::string levelSceneName(Level level) {
    return "lvl" + std::to_string(int(level) < 0 ? 1 : int(level) + 1) + "_yeni";
}

}  // namespace cc
