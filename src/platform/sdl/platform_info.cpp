/*
 * Answers questions about the machine by asking SDL, the kernel and two files under /sys, and
 * turns the raw replies into plain text. Locale codes are lowercased and looked up in a fixed
 * table. Where a source gives nothing usable the functions fall through to the next one, and the
 * language and model lookups end in a fixed word rather than an error.
 */
#include "platform/sdl/platform_info.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace cc {

namespace {

struct LanguageName {
    const char* code;
    const char* name;
};

// The sixteen languages the menus know first, then other common ones by their English names.
constexpr LanguageName kLanguages[] = {
    {"tr", "Turkish"},     {"en", "English"},      {"de", "German"},     {"fr", "French"},
    {"it", "Italian"},     {"ru", "Russian"},      {"pl", "Polish"},     {"es", "Spanish"},
    {"hu", "Hungarian"},   {"nl", "Dutch"},        {"pt", "Portuguese"}, {"sv", "Swedish"},
    {"ar", "Arabic"},      {"zh", "Chinese"},      {"ja", "Japanese"},   {"ko", "Korean"},
    {"af", "Afrikaans"},   {"eu", "Basque"},       {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},     {"cs", "Czech"},        {"da", "Danish"},     {"et", "Estonian"},
    {"fo", "Faroese"},     {"fi", "Finnish"},      {"el", "Greek"},      {"he", "Hebrew"},
    {"is", "Icelandic"},   {"id", "Indonesian"},   {"lv", "Latvian"},    {"lt", "Lithuanian"},
    {"nb", "Norwegian"},   {"nn", "Norwegian"},    {"no", "Norwegian"},  {"ro", "Romanian"},
    {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},  {"sl", "Slovenian"},
    {"th", "Thai"},        {"uk", "Ukrainian"},    {"vi", "Vietnamese"},
};

std::string lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::string trimmed(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return s.substr(i);
}

}  // namespace

std::string languageNameForLocale(std::string_view language, std::string_view country) {
    const std::string code = lower(language);
    // Tested before the table, whose "pt" entry would otherwise answer for every country: "PT"
    // with "BR" gives Brazilian_Portuguese, with "PT" Portuguese.
    if (code == "pt" && lower(country) == "br") return "Brazilian_Portuguese";
    for (const LanguageName& l : kLanguages)
        if (code == l.code) return l.name;
    return "Unknown";
}

std::string systemLanguageName() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return "Unknown";
    std::string name = "Unknown";
    // SDL lists locales in order of preference and ends the list with a null language. The first
    // one with a known name wins, so an unlisted first choice gives way to the second. The country
    // may be null.
    for (SDL_Locale* l = locales; l->language; ++l) {
        name = languageNameForLocale(l->language, l->country ? l->country : "");
        if (name != "Unknown") break;
    }
    SDL_free(locales);
    return name;
}

std::string deviceModelName() {
    for (const char* path : {"/sys/devices/virtual/dmi/id/product_name", "/sys/firmware/devicetree/base/model"}) {
        std::ifstream f(path);
        std::string line;
        if (f && std::getline(f, line)) {
            // Device tree strings end in a NUL byte, which getline keeps. It goes before trimming,
            // since isspace does not count it as a space and it would shield any blanks before it.
            line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());
            line = trimmed(line);
            if (!line.empty()) return line;
        }
    }
    return "Desktop";
}

std::string operatingSystemName() {
    std::string os = SDL_GetPlatform();
    utsname u{};
    // If uname fails, the platform name stands alone.
    if (uname(&u) == 0) os += std::string(" ") + u.release;
    return os;
}

}  // namespace cc
