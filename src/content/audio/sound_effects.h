#pragma once
// The game's synthesised sound effects. Each function renders one clip (mono, 44.1 kHz) at the peak
// level of its kind; `variant` picks one of the distinct versions of a list (1-based). Loops carry
// their loop points and repeat without a seam.

#include <memory>

#include "platform/engine/audio_clip.h"

namespace cc::synth {

// Engine loops of the car classes, recorded at the revolutions that pitch 1 stands for; they keep
// sounding like an engine when played 1 to 2 times faster.
enum class EngineClass { HATCH = 1, TURBO_FOUR, V6, V8, V12, FLAT_SIX };
constexpr int kEngineClassCount = 6;
std::shared_ptr<AudioClip> engineLoop(EngineClass kind);

std::shared_ptr<AudioClip> blowOff(int variant);        // 1..3
std::shared_ptr<AudioClip> backfire(int variant);       // 1..3
std::shared_ptr<AudioClip> trafficHorn(int kind, int variant);  // kind 1 car (1..3), 2 minibus (1..2), 3 truck (1..2)
std::shared_ptr<AudioClip> playerHorn(int variant);     // 1..4, looping while held
std::shared_ptr<AudioClip> policeSiren();               // loop
std::shared_ptr<AudioClip> ambulanceSiren();            // loop
std::shared_ptr<AudioClip> crash(int variant);          // 1..4
std::shared_ptr<AudioClip> hit(int variant);            // 1..4
std::shared_ptr<AudioClip> skid(int variant);           // 1..2 launch wheelspin, 3..4 braking and sliding
std::shared_ptr<AudioClip> trafficPass(int variant);    // 1..4
std::shared_ptr<AudioClip> policeRadio(int variant);    // 1..5
std::shared_ptr<AudioClip> thunder(int variant);        // 1..3
std::shared_ptr<AudioClip> rainLoop();                  // loop
std::shared_ptr<AudioClip> uiSwoosh();
std::shared_ptr<AudioClip> uiCoin();                    // loop of counting ticks
std::shared_ptr<AudioClip> uiPurchase();

// Peak levels (fraction of full scale) of each kind, set so that the sources' weighted sum leaves
// headroom in a busy race and the music sits under the effects.
namespace level {
constexpr float ENGINE = 0.4f;
constexpr float CRASH = 0.5f;
constexpr float HIT = 0.4f;
constexpr float SKID = 0.28f;
constexpr float HORN = 0.32f;
constexpr float SIREN = 0.26f;
constexpr float PASS = 0.3f;
constexpr float RADIO = 0.26f;
constexpr float THUNDER = 0.45f;
constexpr float RAIN = 0.2f;
constexpr float BACKFIRE = 0.45f;
constexpr float BLOW_OFF = 0.45f;
constexpr float UI = 0.5f;
constexpr float MUSIC = 0.89f;
}  // namespace level

}  // namespace cc::synth
