#pragma once
// The main menu's two fades, stepped once per frame on real time:
// - the modal background: shown, its dimming texture's alpha rising by frame time / 0.41 to 0.78
//   (or falling to 0, then hidden); the back key waits (escButtonReady) while it fades;
// - the title backdrop: out (its alpha falls by 0.8 / time per second while the white layer under
//   it rises at 1/1.9 of that rate) for the settings page, and in again for the title page.

namespace cc {

class GameObject;
class Widget;

class MenuFades {
public:
    static constexpr float kModalTime = 0.41f;
    static constexpr float kModalAlpha = 0.78f;
    static constexpr float kBackdropAlpha = 0.8f;

    void bind(GameObject* modal, Widget* modalTexture, Widget* backdrop, Widget* white);

    void showModal();
    void hideModal();
    void showModalSimple();
    void hideModalSimple();
    void fadeBackdropOut(float time);
    void fadeBackdropIn(float time);
    void update(float realDelta);

    bool escButtonReady() const { return escButtonReady_; }
    bool modalShown() const;

private:
    enum class Fade { None, In, Out };
    GameObject* modal_ = nullptr;
    Widget* modalTexture_ = nullptr;
    Widget* backdrop_ = nullptr;
    Widget* white_ = nullptr;
    Fade modalFade_ = Fade::None;
    Fade backdropFade_ = Fade::None;
    float backdropRate_ = 0;  // alpha per second
    bool escButtonReady_ = true;
};

}  // namespace cc
