#pragma once
// "audio_sandbox": a developer scene that plays the game's sounds on a script (an engine running up
// and down through the gears with blow-offs, horns, passes, a skid, a crash) over the race music,
// for listening and for WAV captures (closecall --headless --scene audio_sandbox --seconds 12
// --audio-capture out.wav).

namespace cc {

class World;

constexpr int kAudioSandboxBuildIndex = 90;
void registerAudioSandboxScene(World& world);

}  // namespace cc
