#pragma once
// The game's table of label texts: one operation per label, each naming its dictionary key and
// filling "%1" where the text takes a number. The texts come from the interface toolkit's
// localisation facility. As a component (on the first scene) it settles the language at start-up:
// the interface is Chinese whatever the stored or system language says.

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace cc {

class Localization;
class World;

class LocalizeAtlas : public Component {
public:
    static constexpr const char* kLanguage = "Chinese";  // the one interface language

    void awake() override;  // settle(world): a no-op when start-up settled the language already

    // The language set-up every start runs once per process, whatever scene it opens with: wires
    // the facility to its preference entry "Language", binds it, then setUp with the system
    // language. Later calls only re-bind (a test's or a new world's facility).
    static void settle(World& world);
    // A fresh process: the next settle sets the language up again.
    static void restoreInitialValues();

    // The facility the label operations read; null makes every label its key. The binding is
    // cleared when the facility is destroyed (its owner, the interface root, goes with its world).
    static void bind(Localization* facility);
    static Localization* facility() { return facility_; }
    // Start-up: reads the stored language, selects Chinese, stores it on a first launch, and sets
    // Globals::isArabic (true only on a first launch on an Arabic system, or when "Arabic" is stored).
    static void setUp(const std::string& systemLanguage);
    // Whatever is asked for, Chinese becomes current; the request only picks a flag in the menus.
    static void selectLanguage(std::string_view requested);

    static std::string getGoLabel();
    static std::string getWatchLabel();
    static std::string getWaitingLabel();
    static std::string getTiltLabel();
    static std::string getTouchLabel();
    static std::string getWheelLabel();
    static std::string getManualLabel();
    static std::string getAutoLabel();
    static std::string getQualityLabel(int quality);   // "label_high" when quality != 0
    static std::string getBestLocalLabel();
    static std::string getBestGCLabel();
    static std::string getNeedMoreCashLabel(int amount);            // %1 in the cash format
    static std::string getAreYouSureBuyCarLabel(int amount);
    static std::string getAreYouSureBuyLocationLabel(int amount);
    static std::string getCongratsLabel();
    static std::string getRewardLabel(int reward);                  // %1 as plain digits
    static std::string getVideoNoRewardLabel();                     // "label_video_no_reward"
    static std::string getSuspectEscapedLabel();
    static std::string getLoadingLabel();
    static std::string getTypeMessageLabel();
    static std::string getMailSubjectLabel();

    // The text of a key in the current language (the key itself without a facility or text).
    static std::string text(std::string_view key);
    // Replaces every "%1" of text with value.
    static std::string fill(std::string text, const std::string& value);

private:
    static inline Localization* facility_ = nullptr;
    static inline bool settled_ = false;
};

}  // namespace cc
