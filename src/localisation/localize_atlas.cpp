/*
 * Start-up and label lookup meet in the bound facility: settle() finds it in the world, connects
 * it to the preference store, binds it and, once per process, runs setUp() to choose the language.
 * Each label operation then passes its key through text(), and those with a number put it in with
 * fill(). Until a facility is bound, labels come out as their keys.
 */
#include "localisation/localize_atlas.h"

#include "core/globals.h"
#include "platform/engine/world.h"
#include "platform/store/preference_store.h"
#include "platform/ui/localization.h"
#include "platform/ui/number_format.h"
#include "platform/ui/ui_system.h"
#include "persistence/save_game_manager.h"
#include "persistence/secure_save_game_manager.h"

namespace cc {

void LocalizeAtlas::awake() { settle(world()); }

// Order matters: the interface is ensured before its facility is requested, and the facility is
// bound before setUp(), because selectLanguage does nothing without a binding.
void LocalizeAtlas::settle(World& world) {
    UiSystem::ensure(world);
    Localization* l = world.service<Localization>();
    // The facility keeps its language in the preference entry "Language".
    if (PreferenceStore* prefs = world.service<PreferenceStore>(); l && prefs) {
        // The hooks keep a plain pointer to the preference store, so the store must live as long
        // as they can be called.
        l->readStoredLanguage = [prefs] { return prefs->getString("Language"); };
        l->storeLanguage = [prefs](const std::string& lang) { prefs->setString("Language", lang); };
    }
    bind(l);
    // Once: a second setUp would read back the "Chinese" the first one stored and forget that this
    // first launch runs on an Arabic device.
    if (settled_) return;
    settled_ = true;
    setUp(world.host().systemLanguage());
}

void LocalizeAtlas::restoreInitialValues() {
    bind(nullptr);
    settled_ = false;
}

void LocalizeAtlas::bind(Localization* facility) {
    facility_ = facility;
    if (facility)
        facility->onDestroyed = [](Localization* gone) {
            // A facility destroyed after another was bound must not clear the newer binding, hence
            // the comparison.
            if (facility_ == gone) facility_ = nullptr;
        };
}

// Asks for the current language first, so setLanguage is called only when there is something to
// change.
void LocalizeAtlas::selectLanguage(std::string_view) {
    if (facility_ && facility_->language() != kLanguage) facility_->setLanguage(kLanguage);
}

// The first-launch branch only raises isArabic and otherwise leaves it as it was, while the other
// branch assigns it either way. The stored value is read before saveLanguage writes one, since its
// absence is what marks a first launch.
void LocalizeAtlas::setUp(const std::string& systemLanguage) {
    const std::string stored = SaveGameManager::getLanguage();
    if (stored.empty()) {
        if (systemLanguage == "Arabic") Globals::isArabic = true;
        selectLanguage(systemLanguage);
        SaveGameManager::saveLanguage(kLanguage);
    } else {
        Globals::isArabic = stored == "Arabic";
        selectLanguage(stored);
    }
}

std::string LocalizeAtlas::text(std::string_view key) { return facility_ ? facility_->Get(key) : std::string(key); }

// With value "500", "Pay %1" becomes "Pay 500". The search resumes behind the inserted value, so a
// value that itself contains "%1" is not expanded again and the loop ends.
std::string LocalizeAtlas::fill(std::string text, const std::string& value) {
    for (size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + value.size()))
        text.replace(at, 2, value);
    return text;
}

std::string LocalizeAtlas::getGoLabel() { return text("label_go"); }
std::string LocalizeAtlas::getWatchLabel() { return text("label_watch"); }
std::string LocalizeAtlas::getWaitingLabel() { return text("label_waiting"); }
std::string LocalizeAtlas::getTiltLabel() { return text("label_tilt"); }
std::string LocalizeAtlas::getTouchLabel() { return text("label_touch"); }
std::string LocalizeAtlas::getWheelLabel() { return text("label_analog"); }
std::string LocalizeAtlas::getManualLabel() { return text("label_manual"); }
std::string LocalizeAtlas::getAutoLabel() { return text("label_auto"); }
std::string LocalizeAtlas::getQualityLabel(int quality) {
    return text(quality != 0 ? "label_high" : "label_normal");
}
std::string LocalizeAtlas::getBestLocalLabel() { return text("label_best_local"); }
std::string LocalizeAtlas::getBestGCLabel() { return text("label_best_gc"); }
std::string LocalizeAtlas::getNeedMoreCashLabel(int amount) {
    return fill(text("label_need_cash"), formatGrouped(int64_t(amount)));
}
std::string LocalizeAtlas::getAreYouSureBuyCarLabel(int amount) {
    return fill(text("label_buy_car"), formatGrouped(int64_t(amount)));
}
std::string LocalizeAtlas::getAreYouSureBuyLocationLabel(int amount) {
    return fill(text("label_buy_location"), formatGrouped(int64_t(amount)));
}
std::string LocalizeAtlas::getCongratsLabel() { return text("label_congrats"); }
std::string LocalizeAtlas::getRewardLabel(int reward) {
    return fill(text("label_reward"), std::to_string(reward));
}
std::string LocalizeAtlas::getVideoNoRewardLabel() { return text("label_video_no_reward"); }
std::string LocalizeAtlas::getSuspectEscapedLabel() { return text("label_suspect_escaped"); }
std::string LocalizeAtlas::getLoadingLabel() { return text("label_loading"); }
// The dictionary is asked only while Turkish is current. With "Chinese" current, or no facility,
// the fixed English sentence is returned.
std::string LocalizeAtlas::getTypeMessageLabel() {
    if (facility_ && facility_->language() == "Turkish") return text("label_type_message");
    return "Type your message here in English please";
}
// Follows the same rule as getTypeMessageLabel.
std::string LocalizeAtlas::getMailSubjectLabel() {
    if (facility_ && facility_->language() == "Turkish") return text("label_mail_subject");
    return "Suggestion/Bug Report from user:";
}

}  // namespace cc
