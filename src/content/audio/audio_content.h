#pragma once
// The game's sounds and music as clip resources. Paths:
//   "music/menu1", "music/1" .. "music/7"
//   "sfx/engine/1" .. "sfx/engine/6"           engine loops (see EngineClass)
//   "sfx/horn/player/1" .. "sfx/horn/player/4"  the player's horns (loop while held)
//   "sfx/siren/police", "sfx/siren/ambulance", "sfx/rain"          loops
//   "sfx/gui/swoosh", "sfx/gui/coin" (loop), "sfx/gui/purchase", "sfx/sandbox" (the sandbox's chime)
//   and the lists of SoundManager, each "<list>/1" .. "<list>/N" (see kSoundLists).
// Clips are synthesised on first use and kept for the whole process (every World shares them).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio_clip.h"

namespace cc {

class World;

struct SoundListInfo {
    const char* name;    // the SoundManager field it fills
    const char* prefix;  // clip paths are prefix + "/" + 1..count
    int count;
};
extern const SoundListInfo kSoundLists[11];

void registerAudioContent(World& world);

// The clips of one list (by SoundManager field name, e.g. "crashSounds"), in order; empty if unknown.
std::vector<std::shared_ptr<const AudioClip>> soundList(World& world, std::string_view listName);

// Every clip path the game has, lists included.
std::vector<std::string> allAudioPaths();
// The clip of a path, synthesised now if it was not yet (thread-safe); null for an unknown path.
std::shared_ptr<AudioClip> generateAudio(std::string_view path);
// Synthesises the clip of a path afresh, bypassing the cache (the benchmark); null if unknown.
std::shared_ptr<AudioClip> synthesiseAudio(std::string_view path);
// Synthesises every clip on `threads` threads (the benchmark, and a warm-up); returns wall seconds.
double generateAllAudio(int threads);

// Keeps the sound cache in folder/<content version>/ (the game uses DATA/cache/sounds; empty: no
// disk cache, every clip stays in memory). Set it before the first clip is asked for.
void setAudioCacheFolder(const std::string& folder);
// Hands every clip brought into memory for playing from now on, and those in memory already, to
// handover before anything plays it: the window's sound device takes the samples into buffers of
// its own, a silent window drops them (see AudioClip::releaseSamples). Null stops handing over.
void handAudioClipsTo(std::function<void(const std::shared_ptr<AudioClip>&)> handover);
// Makes every path ready to play at once (effects in memory, music in memory or on disk), on worker
// threads; returns when done. Scene builders call it before they hand out clips.
void prepareAudio(const std::vector<std::string>& paths);
// True when asking for the clip now would not synthesise it.
bool audioReady(std::string_view path);
// What a scene may play: a race every effect (its music track is drawn when it starts and read
// from the cache, or made, on a worker then); the menus their interface sounds, the menu music and
// the engine loops and horns of the car they show.
std::vector<std::string> sceneAudioPaths(bool race);
// Clips synthesised on the calling thread so far (cache reads not counted).
int audioSynthesisedOnThisThread();
// Threads that share synthesis work: one less than the machine's cores, 1 to 4.
int audioWorkerThreads();

// Makes every clip on background threads (music first) so the cache is whole; a clip asked for
// meanwhile is waited for, never made twice. On later launches it only checks the cache's files.
void startAudioWarmUp();
// Stops the warm-up after the clips it is making and waits for it (before the process exits).
void stopAudioWarmUp();

// Engine loop path of an engine class 1..6 ("sfx/engine/N"); out-of-range classes get class 1.
std::string engineSoundPath(int engineClass);

}  // namespace cc
