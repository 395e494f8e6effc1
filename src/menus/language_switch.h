#pragma once
// The settings page's language switch. The interface is Chinese whatever is chosen: a request only
// decides which of the 16 flags is highlighted. The button moves to the name after the current
// language in the cycle Turkish → English → … → Chinese → Japanese → Korean → Turkish.

#include <array>
#include <string>
#include <string_view>

namespace cc {

class MainMenuOSDManager;

class LanguageSwitch {
public:
    static constexpr std::array<const char*, 16> kLanguages = {
        "Turkish", "English", "German",  "French",   "Italian", "Russian",  "Polish", "Spanish", "Hungarian",
        "Dutch",   "Brazilian_Portuguese", "Swedish", "Arabic", "Chinese", "Japanese", "Korean"};

    explicit LanguageSwitch(MainMenuOSDManager& menu) : menu_(menu) {}

    // The name after `current` in the cycle; "" for a name outside it.
    static std::string getNextLanguage(std::string_view current);
    // The name after the current language of the interface (always Chinese, so "Japanese").
    std::string getNextLanguage() const;
    void switchLanguageTo(std::string_view lang);
    void switchLanguagePressed();
    void switchFlagTo(std::string_view lang);
    void deactivateAllFlags();
    const std::string& highlighted() const { return highlighted_; }

private:
    MainMenuOSDManager& menu_;
    std::string highlighted_;
};

}  // namespace cc
