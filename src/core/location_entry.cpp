/*
 * Keeps the process-wide list of location entries and derives names from an entry or a level.
 * Setting a list replaces the old one whole and raises the version, so a reader that remembers the
 * number can tell that what it built is stale.
 */
#include "core/location_entry.h"

namespace cc {

namespace {

std::string upperCase(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

struct Entries {
    std::vector<const LocationEntry*> list;
    int version = 0;
};
// Built on first use, so a list may be handed over even during static initialisation.
Entries& entries() {
    static Entries e;
    return e;
}

}  // namespace

void setLocationEntries(std::vector<const LocationEntry*> list) {
    entries().list = std::move(list);
    ++entries().version;
}

const std::vector<const LocationEntry*>& locationEntries() { return entries().list; }

int locationEntriesVersion() { return entries().version; }

const LocationEntry* locationEntry(Level level) {
    // Null entries are skipped, and of two entries with the same level the first wins.
    for (const LocationEntry* e : entries().list)
        if (e && e->level == level) return e;
    return nullptr;
}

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
