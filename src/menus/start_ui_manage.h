#pragma once
// The consent scene's controller. The privacy text (ConstantData::AgreeString) is shown with an
// agree and a refuse button until the player agrees once; the agreement is stored as "Agree" in the
// preference store. Once agreed (now or on an earlier launch) the splash shows and the start scene
// (build index 2) loads 3 s later. Refusing leaves the form up; the back key on the form leaves the
// game, as on any phone's first screen, with nothing stored.

#include "platform/engine/component.h"

namespace cc {

class PreferenceStore;

// Scene-object names of the consent scene.
namespace consent_names {
inline constexpr const char* kPanelAgreement = "panel_agreement";
inline constexpr const char* kLabelAgreeText = "label_agree_text";
inline constexpr const char* kButtonAgree = "button_agree";
inline constexpr const char* kButtonRefuse = "button_refuse";
inline constexpr const char* kLabelRefused = "label_refused";
inline constexpr const char* kPanelSplash = "panel_splash";
}  // namespace consent_names

class StartUiManage : public Component {
public:
    static constexpr const char* kAgreeKey = "Agree";
    static constexpr int kStartSceneIndex = 2;
    static constexpr double kSplashSeconds = 3;

    static bool hasAgreed(const PreferenceStore* prefs);

    void awake() override;  // binds "agreePressed" and "refusePressed"
    void start() override;  // an earlier agreement goes straight to the splash
    void update() override;  // the back key on the form

    void agreePressed();
    void refusePressed();
    bool leaving() const { return leaving_; }

private:
    void showSplashAndGo();

    GameObject* form_ = nullptr;
    GameObject* splash_ = nullptr;
    GameObject* refused_ = nullptr;
    bool leaving_ = false;
};

}  // namespace cc
