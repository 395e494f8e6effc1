/*
 * Keeps two independent fades, one for the modal background and one for the title backdrop. The
 * calls that start a fade set its direction, and update() moves the alphas step by step until a
 * limit ends it. The widgets come in through bind(), and a missing one is skipped. The Simple
 * variants jump straight to the end state and drop a modal fade under way.
 */
#include "menus/menu_fades.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/widget.h"

namespace cc {

void MenuFades::bind(GameObject* modal, Widget* modalTexture, Widget* backdrop, Widget* white) {
    modal_ = modal;
    modalTexture_ = modalTexture;
    backdrop_ = backdrop;
    white_ = white;
}

bool MenuFades::modalShown() const { return modal_ && modal_->activeSelf(); }

void MenuFades::showModal() {
    escButtonReady_ = false;
    if (modal_) modal_->setActive(true);
    if (modalTexture_) modalTexture_->setAlpha(0);
    modalFade_ = Fade::In;
}

// Starts from whatever alpha is showing, so a fade-in cut short turns round without a jump; the
// panel stays active until update() reaches 0.
void MenuFades::hideModal() {
    escButtonReady_ = false;
    modalFade_ = Fade::Out;
}

void MenuFades::showModalSimple() {
    modalFade_ = Fade::None;
    escButtonReady_ = true;
    if (modal_) modal_->setActive(true);
    if (modalTexture_) modalTexture_->setAlpha(kModalAlpha);
}

void MenuFades::hideModalSimple() {
    modalFade_ = Fade::None;
    escButtonReady_ = true;
    if (modal_) modal_->setActive(false);
}

// time must be above 0: 0.4 s gives 0.8 / 0.4 = 2 alpha per second.
void MenuFades::fadeBackdropOut(float time) {
    backdropFade_ = Fade::Out;
    backdropRate_ = kBackdropAlpha / time;
    if (white_) white_->gameObject().setActive(true);
}

void MenuFades::fadeBackdropIn(float time) {
    backdropFade_ = Fade::In;
    backdropRate_ = kBackdropAlpha / time;
}

void MenuFades::update(float dt) {
    if (modalFade_ != Fade::None) {
        const float a = modalTexture_ ? modalTexture_->alpha() : 0;
        if (modalFade_ == Fade::In) {
            // Rising by dt / 0.41 up to 0.78 takes 0.78 * 0.41, about 0.32 s. Without a texture
            // the fade ends on its first step, otherwise the back key would go on waiting.
            const float next = std::min(a + dt / kModalTime, kModalAlpha);
            if (modalTexture_) modalTexture_->setAlpha(next);
            if (next >= kModalAlpha || !modalTexture_) {
                modalFade_ = Fade::None;
                escButtonReady_ = true;
            }
        } else {
            const float next = std::max(a - dt / kModalTime, 0.0f);
            if (modalTexture_) modalTexture_->setAlpha(next);
            if (next <= 0) {
                modalFade_ = Fade::None;
                if (modal_) modal_->setActive(false);
                escButtonReady_ = true;
            }
        }
    }
    if (backdropFade_ == Fade::None || !backdrop_) return;
    const float step = backdropRate_ * dt;
    if (backdropFade_ == Fade::Out) {
        backdrop_->setAlpha(std::max(backdrop_->alpha() - step, 0.0f));
        if (white_) white_->setAlpha(std::min(white_->alpha() + step / 1.9f, 1.0f));
        if (backdrop_->alpha() <= 0) backdropFade_ = Fade::None;
    } else {
        backdrop_->setAlpha(std::min(backdrop_->alpha() + step, kBackdropAlpha));
        if (white_) white_->setAlpha(std::max(white_->alpha() - step / 1.9f, 0.0f));
        // The white layer is still fading until the backdrop is fully back, so it is switched off
        // only here.
        if (backdrop_->alpha() >= kBackdropAlpha) {
            backdropFade_ = Fade::None;
            if (white_) white_->gameObject().setActive(false);
        }
    }
}

}  // namespace cc
