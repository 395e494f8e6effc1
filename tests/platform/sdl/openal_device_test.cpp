// OpenAL Soft through its wave-file backend: what plays is written to the capture file.

#include "platform/sdl/openal_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/wav_file.h"
#include "support/test_world.h"

namespace cc {
namespace {

std::shared_ptr<AudioClip> tone(double seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = "tone";
    c->samples.resize(size_t(seconds * 44100));
    for (size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = int16_t(12000 * std::sin(6.2831853 * 440 * double(i) / 44100));
    return c;
}

TEST(OpenAlDevice, TheWaveBackendCapturesWhatPlays) {
    test::TempDir dir;
    const std::string wav = dir.path + "/openal.wav";
    {
        std::string error;
        auto device = OpenAlDevice::open(wav, error);
        if (!device) GTEST_SKIP() << "OpenAL unavailable: " << error;
        EXPECT_STREQ(device->name(), "openal-wave");
        EXPECT_GT(device->sourceCount(), 8);
        auto clip = tone(0.4);
        const VoiceId v = device->play(clip, {0.8f, 1, false, 0});
        ASSERT_NE(v, 0u);
        const VoiceId looped = device->play(clip, {0.3f, 1.5f, true, 0.1});
        ASSERT_NE(looped, 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        device->update(0.7);
        EXPECT_FALSE(device->active(v));     // ended and recycled
        EXPECT_TRUE(device->active(looped));
        device->stop(looped);
        EXPECT_FALSE(device->active(looped));
    }  // closing the device finishes the file
    WavData w;
    ASSERT_TRUE(readWav(wav, w));
    EXPECT_EQ(w.channels, 2);
    EXPECT_GT(w.seconds(), 0.5);
    EXPECT_LT(w.seconds(), 3.0);
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000);
    EXPECT_LT(peak, 32767);
}

}  // namespace
}  // namespace cc
