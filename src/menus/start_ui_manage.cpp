/*
 * Runs the consent form as a one-way step: an earlier or new agreement both end in
 * showSplashAndGo, which sets leaving_. From then on the two buttons and the back key do nothing,
 * so the scene load is scheduled only once.
 */
#include "menus/start_ui_manage.h"

#include "platform/engine/world.h"
#include "platform/store/preference_store.h"

namespace cc {

bool StartUiManage::hasAgreed(const PreferenceStore* prefs) {
    // A missing store counts as not agreed, so the form stays up.
    return prefs && prefs->getString(kAgreeKey) == "1";
}

void StartUiManage::awake() {
    form_ = world().find(consent_names::kPanelAgreement);
    splash_ = world().find(consent_names::kPanelSplash);
    refused_ = world().find(consent_names::kLabelRefused);
    if (splash_) splash_->setActive(false);
    if (refused_) refused_->setActive(false);
    bindHandler("agreePressed", [this] { agreePressed(); });
    bindHandler("refusePressed", [this] { refusePressed(); });
}

void StartUiManage::start() {
    if (hasAgreed(world().service<PreferenceStore>())) showSplashAndGo();
}

void StartUiManage::update() {
    if (!leaving_ && world().input().getKeyDown(Key::Back)) world().requestQuit();
}

void StartUiManage::agreePressed() {
    if (leaving_) return;
    if (PreferenceStore* prefs = world().service<PreferenceStore>()) {
        prefs->setString(kAgreeKey, "1");
        // Flushed at once so the agreement does not depend on a later save.
        prefs->flush();
    }
    showSplashAndGo();
}

void StartUiManage::refusePressed() {
    if (!leaving_ && refused_) refused_->setActive(true);
}

void StartUiManage::showSplashAndGo() {
    leaving_ = true;
    if (form_) form_->setActive(false);
    if (splash_) splash_->setActive(true);
    invoke([this] { world().scenes().loadScene(kStartSceneIndex); }, kSplashSeconds);
}

}  // namespace cc
