// Linked into every test executable that builds scenes with sounds: the clips go to the sound cache
// in the build tree that the end-to-end runs of the game share, so only the first process of a
// test run synthesises them. A test that checks the cache itself names a folder of its own.

#include <cstdlib>
#include <string>

#include "content/audio/audio_content.h"

namespace cc::test {
namespace {

const bool kSharedSoundCache = [] {
    const char* named = std::getenv("CC_SOUND_CACHE");
    setAudioCacheFolder(named && *named ? std::string(named) : std::string(CC_TEST_BINARY_DIR "/test-sound-cache"));
    return true;
}();

}  // namespace
}  // namespace cc::test
