// End to end: the game binary plays the audio sandbox headless and writes what it mixed to a WAV,
// which sox measures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>

#include "mix_analysis.h"
#include "platform/audio/wav_file.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

double soxStat(const std::string& statText, const std::string& key) {
    std::smatch m;
    const std::regex re(key + R"(:\s+(-?[0-9.]+))");
    return std::regex_search(statText, m, re) ? std::stod(m[1]) : -1;
}

TEST(SoundCapture, AHeadlessRunWritesTheMixItPlayed) {
    test::TempDir dir;
    const std::string wav = dir.path + "/sandbox.wav";
    auto r = test::runProcess(test::gameBinary(), {"--headless", "--scene", "audio_sandbox", "--seconds", "6",
                                                   "--seed", "3", "--audio-capture", wav, "--data-dir", dir.path + "/data"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    WavData w;
    ASSERT_TRUE(readWav(wav, w));
    EXPECT_EQ(w.channels, 2);
    EXPECT_EQ(w.sampleRate, 44100);
    EXPECT_NEAR(w.seconds(), 6.0, 1.0 / 60);

    auto stat = test::runProcess("/usr/bin/sox", {wav, "-n", "stat"});  // sox comes with scripts/deps.sh
    ASSERT_EQ(stat.exitCode, 0) << stat.err;
    EXPECT_NEAR(soxStat(stat.err, "Length \\(seconds\\)"), 6.0, 1.0 / 60);
    const double peak = std::max(soxStat(stat.err, "Maximum amplitude"), -soxStat(stat.err, "Minimum amplitude"));
    EXPECT_LT(peak, 0.99);  // below 0 dBFS
    EXPECT_GT(soxStat(stat.err, "RMS     amplitude"), 0.03);  // engine, effects and music: far from silent

    // The sandbox's engine climbs through its gears: the strongest low frequency climbs with it.
    const std::vector<float> track = test::dominantTrack(w);
    ASSERT_GE(track.size(), 8u);
    EXPECT_GT(*std::max_element(track.begin(), track.begin() + 8) / track[0], 1.4f);

    // The same seed gives the same sound.
    const std::string again = dir.path + "/again.wav";
    ASSERT_EQ(test::runProcess(test::gameBinary(), {"--headless", "--scene", "audio_sandbox", "--seconds", "6",
                                                    "--seed", "3", "--audio-capture", again})
                  .exitCode,
              0);
    WavData w2;
    ASSERT_TRUE(readWav(again, w2));
    EXPECT_EQ(w.samples, w2.samples);
}

TEST(SoundCapture, TheCaptureFileMustBeAWav) {
    auto r = test::runProcess(test::gameBinary(), {"--headless", "--frames", "1", "--audio-capture", "out.mp3"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--audio-capture"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace cc
