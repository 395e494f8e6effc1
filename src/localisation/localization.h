#pragma once
// The dictionary facility: the text resource "Localization" (CSV, a "KEY" column and one column per
// language), a current language and the text of a key in it. The game's language is Chinese: every
// request to select a language selects "Chinese". A missing key returns the key itself.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cc {

class Localization {
public:
    static constexpr const char* kResourceName = "Localization";
    static constexpr const char* kDefaultLanguage = "Chinese";

    // Replaces the dictionary with a CSV text; rows with too few cells keep "" for the missing ones.
    static void loadDictionary(std::string_view csv);
    static bool hasDictionary();
    // The current language; "Chinese" until one is selected.
    static const std::string& language();
    // Selects a language: whatever is asked for, Chinese becomes current (and is stored as "Language").
    static void setLanguage(std::string_view requested);
    static std::string get(std::string_view key);
    // Languages (columns) of the loaded dictionary, in order.
    static std::vector<std::string> languages();
    // Splits one CSV record (quotes, doubled quotes); exposed for tests.
    static std::vector<std::string> splitCsvLine(std::string_view line);
};

}  // namespace cc
