// A window without a sound device: the sound libraries print nothing of their own, and the game
// says at most once that it plays silently. OpenAL Soft is pointed at a back end that cannot open
// ("alsa" with ALSA configured to a device that does not exist), so the check holds on any machine.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(QuietAudio, NoSoundDeviceMeansOneLineAtMostAndNothingFromTheLibraries) {
    test::TempDir dir;
    const std::string alsa = dir.path + "/asound.conf";
    std::ofstream(alsa) << "pcm.!default { type hw card 99 }\nctl.!default { type hw card 99 }\n";
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "LP_NUM_THREADS=2", "MESA_SHADER_CACHE_DISABLE=true",
                                          "ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=" + alsa};
    for (const bool verbose : {false, true}) {
        std::vector<std::string> args = {"--scene", "sandbox", "--frames", "3", "--size", "160x120", "--data-dir", dir.path};
        if (verbose) args.push_back("--verbose");
        const auto r = test::runProcess(test::gameBinary(), args, env);
        if (r.exitCode == 1 && r.err.find("window") != std::string::npos) GTEST_SKIP() << r.err;
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(count(r.err, "ALSA lib"), 0) << r.err;
        EXPECT_EQ(count(r.err, "AL lib"), 0) << r.err;
        EXPECT_EQ(count(r.err, "[ALSOFT]"), 0) << r.err;
        EXPECT_LE(count(r.err, "plays silently"), 1) << r.err;
        if (verbose) {
            EXPECT_EQ(count(r.err, "plays silently"), 1) << r.err;
        }
    }
}

}  // namespace
}  // namespace cc
