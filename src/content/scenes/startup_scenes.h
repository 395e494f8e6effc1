#pragma once
// The scenes the game opens with: the consent scene "consent" (build index 0), the logo scene
// "primes" (1) and the start scene "start" (2).

namespace cc {

class World;

inline constexpr int kConsentSceneIndex = 0;
inline constexpr int kLogoSceneIndex = 1;
inline constexpr int kStartSceneIndex = 2;

void registerStartupScenes(World& world);
// The diagnostic frame-rate label in the top-left corner, kept over every scene change.
void showFrameRateLabel(World& world);

}  // namespace cc
