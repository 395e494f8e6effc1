/*
 * Steps through a fixed table of language names and shows the flag that belongs to the chosen one.
 * A press finds the next name, passes it to the localisation layer, stores the interface language
 * and swaps the flags, then has the settings page refresh its labels. The flag objects are reached
 * by table index through MenuObj.
 */
#include "menus/language_switch.h"

#include "localisation/localize_atlas.h"
#include "menus/main_menu_osd_manager.h"
#include "menus/menu_settings_page.h"
#include "persistence/save_game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/localization.h"

namespace cc {

namespace {
// Index 2, German, lands on languageButtonGerman, because the flag entries of MenuObj follow the
// order of kLanguages.
MenuObj flagOf(size_t index) { return MenuObj(size_t(MenuObj::languageButtonTurkish) + index); }
}  // namespace

std::string LanguageSwitch::getNextLanguage(std::string_view current) {
    // The modulo closes the cycle: Korean at 15 gives 16 % 16 = 0, Turkish.
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (current == kLanguages[i]) return kLanguages[(i + 1) % kLanguages.size()];
    return "";
}

std::string LanguageSwitch::getNextLanguage() const {
    Localization* l = LocalizeAtlas::facility();
    return getNextLanguage(l ? std::string_view(l->language()) : std::string_view(LocalizeAtlas::kLanguage));
}

void LanguageSwitch::switchLanguageTo(std::string_view lang) {
    debugReport(std::string(lang) + ": language switched (the interface stays Chinese)");
    LocalizeAtlas::selectLanguage(lang);
    // Stores the interface's own language, not the requested one.
    SaveGameManager::saveLanguage(LocalizeAtlas::kLanguage);
    switchFlagTo(lang);
}

void LanguageSwitch::switchLanguagePressed() {
    switchLanguageTo(getNextLanguage());
    menu_.settings().refreshLabels();
}

void LanguageSwitch::deactivateAllFlags() {
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (GameObject* f = menu_.object(flagOf(i))) f->setActive(false);
}

void LanguageSwitch::switchFlagTo(std::string_view lang) {
    deactivateAllFlags();
    // A name outside the table leaves every flag off and highlighted_ empty.
    highlighted_.clear();
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (lang == kLanguages[i]) {
            highlighted_ = kLanguages[i];
            if (GameObject* f = menu_.object(flagOf(i))) f->setActive(true);
        }
}

}  // namespace cc
