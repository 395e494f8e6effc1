// OpenAL Soft through its wave-file backend: what plays is written to the capture file.

#include "platform/sdl/openal_device.h"

#include <gtest/gtest.h>

#include "support/missing_facility.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/audio/audio_source.h"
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
        if (!device) CC_MISSING("audio", "OpenAL unavailable: " << error);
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

// A scene's source playing through OpenAL, the world stepped in real time.
TEST(OpenAlDevice, ASceneSoundReachesTheCapture) {
    test::TempDir dir;
    const std::string wav = dir.path + "/scene.wav";
    {
        std::string error;
        auto device = OpenAlDevice::open(wav, error);
        if (!device) CC_MISSING("audio", "OpenAL unavailable: " << error);
        test::TestWorld tw;
        installAudioDevice(tw.world, *device);
        auto* src = tw.world.createObject("speaker")->addComponent<AudioSource>();
        src->clip = tone(0.25);
        src->loop = true;
        src->setVolume(0.5f);
        src->play();
        for (int i = 0; i < 36; ++i) {  // 0.6 s
            tw.frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(16667));
        }
        EXPECT_TRUE(src->isPlaying());
        tw.world.destroy(&src->gameObject());
        tw.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    WavData w;
    ASSERT_TRUE(readWav(wav, w));
    // Sound while the source played, silence after its object was destroyed.
    const size_t frames = w.samples.size() / 2;
    ASSERT_GT(frames, size_t(0.7 * 44100));
    auto peakIn = [&](double from, double to) {
        int p = 0;
        for (size_t i = size_t(from * 44100); i < std::min(frames, size_t(to * 44100)); ++i)
            p = std::max(p, std::abs(int(w.samples[2 * i])));
        return p;
    };
    EXPECT_GT(peakIn(0.1, 0.5), 2000);
    EXPECT_LT(peakIn(w.seconds() - 0.1, w.seconds()), 50);
}

// A clip handed to the device ahead of play lives on in OpenAL's buffer alone: it keeps its length,
// a source times it as before, and it still sounds in the capture.
TEST(OpenAlDevice, AnAdoptedClipKeepsItsLengthAndStillPlays) {
    test::TempDir dir;
    const std::string wav = dir.path + "/adopted.wav";
    {
        std::string error;
        auto device = OpenAlDevice::open(wav, error);
        if (!device) CC_MISSING("audio", "OpenAL unavailable: " << error);
        auto clip = tone(0.3);
        const size_t frames = clip->frames();
        ASSERT_TRUE(device->adopt(clip));
        EXPECT_FALSE(clip->hasSamples());
        EXPECT_EQ(clip->frames(), frames);
        EXPECT_FALSE(device->adopt(clip)) << "nothing left to adopt";
        EXPECT_EQ(device->bufferCount(), 1);
        EXPECT_FALSE(device->adopt(nullptr));

        test::TestWorld tw;
        installAudioDevice(tw.world, *device);
        auto* src = tw.world.createObject("speaker")->addComponent<AudioSource>();
        src->clip = clip;
        src->setVolume(0.8f);
        src->play();
        EXPECT_EQ(device->bufferCount(), 1) << "the adopted buffer is the one played";
        tw.frames(1);
        EXPECT_TRUE(src->isPlaying());
        tw.frames(15);  // 0.27 s
        EXPECT_TRUE(src->isPlaying());
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        tw.frames(6);   // 0.37 s
        EXPECT_FALSE(src->isPlaying()) << "over after the clip's 0.3 s";

        // A clip released elsewhere, with no buffer here, stays silent instead of reading nothing.
        auto bare = tone(0.2);
        bare->releaseSamples();
        EXPECT_EQ(device->play(bare, {1, 1, false, 0}), 0u);
    }
    WavData w;
    ASSERT_TRUE(readWav(wav, w));
    int peak = 0;
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000);
}

}  // namespace
}  // namespace cc
