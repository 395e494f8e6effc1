#pragma once
// The game's table of label texts: one operation per label, each naming its dictionary key and
// filling "%1" where the text takes a number. As a component (on the first scene) it settles the
// language at start-up: the interface is Chinese whatever the stored or system language says.

#include <string>

#include "platform/engine/component.h"

namespace cc {

class LocalizeAtlas : public Component {
public:
    void awake() override;  // reads the stored language, selects Chinese, sets Globals::isArabic

    // The set-up of awake, for a given system language (tests call it directly).
    static void setUp(const std::string& systemLanguage);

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

    // Replaces every "%1" of text with value.
    static std::string fill(std::string text, const std::string& value);
};

}  // namespace cc
