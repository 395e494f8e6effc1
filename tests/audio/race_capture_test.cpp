// A headless race with the bot, captured to a WAV: engine, passes, crash and music. By hand: closecall --headless --race --mode SPRINT --level SUBURB --bot
// --seconds 25 --seed 7 --audio-capture race.wav, then sox race.wav -n stat / spectrogram.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "mix_analysis.h"
#include "platform/audio/wav_file.h"
#include "support/process.h"
#include "support/test_world.h"

namespace cc {
namespace {

TEST(RaceCapture, TheBotsRaceSoundsWithTheEngineFollowingTheGears) {
    test::TempDir dir;
    const std::string wav = dir.path + "/race.wav";
    auto r = test::runProcess(test::gameBinary(), {"--headless", "--race", "--mode", "SPRINT", "--level", "SUBURB", "--bot",
                                                   "--seconds", "25", "--seed", "7", "--data-dir", dir.path,
                                                   "--audio-capture", wav, "--summary", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::printf("summary: %s\n", r.out.c_str());
    WavData w;
    ASSERT_TRUE(readWav(wav, w));
    // The capture runs on real time: 25 s of racing plus whatever the race spent paused (hints).
    const size_t at = r.out.find("\"frames\": ");
    ASSERT_NE(at, std::string::npos);
    const double realSeconds = std::stod(r.out.substr(at + 10)) / 60.0;
    EXPECT_GE(realSeconds, 25 - 0.05);
    EXPECT_NEAR(w.seconds(), realSeconds, 0.1);
    int peak = 0;
    double sum = 0;
    for (int16_t s : w.samples) {
        peak = std::max(peak, std::abs(int(s)));
        sum += double(s) * s;
    }
    const double rms = std::sqrt(sum / double(w.samples.size())) / 32768;
    EXPECT_LT(peak, 32767);
    EXPECT_GT(rms, 0.01);
    const std::vector<float> track = test::dominantTrack(w);
    std::printf("dominant Hz per half second:");
    for (float hz : track) std::printf(" %.0f", hz);
    std::printf("\n");
    const auto [lo, hi] = std::minmax_element(track.begin() + 2, track.end());
    EXPECT_GT(*hi / *lo, 1.4f) << "the engine's pitch should rise and fall with the gears";
}

}  // namespace
}  // namespace cc
