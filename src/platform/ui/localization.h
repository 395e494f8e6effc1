#pragma once
// The localisation facility: a dictionary of text keys with one column per language, read from the
// text resource "Localization" (CSV: the header row names the key column and then each language,
// every further row is a key and its texts; see csv_table.h). Get(key) returns the key's text in
// the current language, or the key itself when the key, the language or the text is missing. The
// dictionary is loaded on first use; a malformed or missing one is reported once and leaves the
// rows that could be read (or none), never an exception.
//
// The current language, when nothing set it yet, is the stored one (readStoredLanguage, e.g. the
// preference entry "Language") or defaultLanguage; setLanguage stores the choice through
// storeLanguage. Both hooks are wired by the game, which owns the preference store.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

class Resources;

class Localization {
public:
    static constexpr std::string_view kResourceName = "Localization";

    Localization() = default;
    Localization(const Localization&) = delete;  // whoever keeps a pointer to it is told when it goes
    Localization& operator=(const Localization&) = delete;
    ~Localization() {
        if (onDestroyed) onDestroyed(this);
    }

    void setResources(Resources* r) { resources_ = r; }
    // Replaces the dictionary with csv; false when the text had faults (reported once; the rows
    // that parsed are kept) or no language column.
    bool loadCsv(std::string_view csv);
    // Reads the resource again on next use.
    void reload() { loadAttempted_ = false; }

    const std::vector<std::string>& languages();
    bool hasLanguage(std::string_view name);
    const std::string& language();
    // Makes `name` current when the dictionary has that column (and stores it); false otherwise,
    // leaving the current language as it was.
    bool setLanguage(std::string_view name);

    std::string Get(std::string_view key);
    bool has(std::string_view key);  // the key has a text in the current language

    std::string defaultLanguage = "Chinese";
    std::function<std::string()> readStoredLanguage;             // "" = nothing stored
    std::function<void(const std::string&)> storeLanguage;
    std::function<void(Localization*)> onDestroyed;               // called from the destructor

private:
    void ensureLoaded();
    void report(const std::string& what);
    int columnOf(std::string_view language) const;  // -1 when absent

    Resources* resources_ = nullptr;
    bool loadAttempted_ = false;
    bool reported_ = false;
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> entries_;  // key → texts by column
    std::string current_;
    int currentColumn_ = -1;
};

}  // namespace cc
