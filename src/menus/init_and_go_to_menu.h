#pragma once
// The logo scene "primes": settles the stored values and hands them to the game (GameStartup),
// then fades the Close Call logo in and out — a value from -90 to 90 over 2.3 s after 0.2 s, the
// logo white with alpha |cos(value°)| — and loads "menu" when the fade ends.

#include "platform/engine/component.h"

namespace cc {

class UiSprite;

namespace logo_names {
inline constexpr const char* kSpriteLogo = "Sprite_Logo";
}

class InitAndGoToMenu : public Component {
public:
    static constexpr float kFadeSeconds = 2.3f;
    static constexpr float kFadeDelay = 0.2f;

    void awake() override;
    void start() override;
    // The logo's alpha at a fade value in degrees.
    static float logoAlpha(float degrees);

private:
    void setLogoAlpha(float degrees);
    UiSprite* logo_ = nullptr;
};

}  // namespace cc
