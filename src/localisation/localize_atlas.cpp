#include "localisation/localize_atlas.h"

#include "core/globals.h"
#include "localisation/localization.h"
#include "platform/engine/world.h"
#include "race/number_format.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"

namespace cc {

void LocalizeAtlas::awake() { setUp(world().host().systemLanguage()); }

void LocalizeAtlas::setUp(const std::string& systemLanguage) {
    const std::string stored = SaveGameManager::getLanguage();
    if (stored.empty()) {
        if (systemLanguage == "Arabic") Globals::isArabic = true;
        Localization::setLanguage(systemLanguage);
        SaveGameManager::saveLanguage(Localization::language());
    } else {
        Globals::isArabic = stored == "Arabic";
        Localization::setLanguage(stored);
    }
}

std::string LocalizeAtlas::fill(std::string text, const std::string& value) {
    for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + value.size()))
        text.replace(at, 2, value);
    return text;
}

std::string LocalizeAtlas::getGoLabel() { return Localization::get("label_go"); }
std::string LocalizeAtlas::getWatchLabel() { return Localization::get("label_watch"); }
std::string LocalizeAtlas::getWaitingLabel() { return Localization::get("label_waiting"); }
std::string LocalizeAtlas::getTiltLabel() { return Localization::get("label_tilt"); }
std::string LocalizeAtlas::getTouchLabel() { return Localization::get("label_touch"); }
std::string LocalizeAtlas::getWheelLabel() { return Localization::get("label_analog"); }
std::string LocalizeAtlas::getManualLabel() { return Localization::get("label_manual"); }
std::string LocalizeAtlas::getAutoLabel() { return Localization::get("label_auto"); }
std::string LocalizeAtlas::getQualityLabel(int quality) {
    return Localization::get(quality != 0 ? "label_high" : "label_normal");
}
std::string LocalizeAtlas::getBestLocalLabel() { return Localization::get("label_best_local"); }
std::string LocalizeAtlas::getBestGCLabel() { return Localization::get("label_best_gc"); }
std::string LocalizeAtlas::getNeedMoreCashLabel(int amount) {
    return fill(Localization::get("label_need_cash"), formatGrouped(amount));
}
std::string LocalizeAtlas::getAreYouSureBuyCarLabel(int amount) {
    return fill(Localization::get("label_buy_car"), formatGrouped(amount));
}
std::string LocalizeAtlas::getAreYouSureBuyLocationLabel(int amount) {
    return fill(Localization::get("label_buy_location"), formatGrouped(amount));
}
std::string LocalizeAtlas::getCongratsLabel() { return Localization::get("label_congrats"); }
std::string LocalizeAtlas::getRewardLabel(int reward) {
    return fill(Localization::get("label_reward"), std::to_string(reward));
}
std::string LocalizeAtlas::getVideoNoRewardLabel() { return Localization::get("label_video_no_reward"); }
std::string LocalizeAtlas::getSuspectEscapedLabel() { return Localization::get("label_suspect_escaped"); }
std::string LocalizeAtlas::getLoadingLabel() { return Localization::get("label_loading"); }
std::string LocalizeAtlas::getTypeMessageLabel() {
    if (Localization::language() == "Turkish") return Localization::get("label_type_message");
    return "Type your message here in English please";
}
std::string LocalizeAtlas::getMailSubjectLabel() {
    if (Localization::language() == "Turkish") return Localization::get("label_mail_subject");
    return "Suggestion/Bug Report from user:";
}

}  // namespace cc
